import assert from 'node:assert/strict';
import { test } from 'node:test';
import { bridge } from '../fakeBridge.js';
import { saveTextFile } from './saveTextFile.js';

test('the file is written where the user chose, and not at all when the dialog is cancelled', async () => {
  const dialogs = [];
  let chosen = '/tmp/elegido.csv';
  globalThis.__TAMVIK__.saveDialog = async (options) => {
    dialogs.push(options);
    return chosen;
  };
  assert.equal(await saveTextFile('rtu-log.csv', { name: 'CSV', extensions: ['csv'] }, 'a;b'), true);
  assert.deepEqual(dialogs, [{ defaultPath: 'rtu-log.csv', filters: [{ name: 'CSV', extensions: ['csv'] }] }]);
  assert.deepEqual(bridge.calls, [['write_text_file', { path: '/tmp/elegido.csv', contents: 'a;b' }]]);

  bridge.reset();
  chosen = null;
  assert.equal(await saveTextFile('rtu-log.csv', { name: 'CSV', extensions: ['csv'] }, 'a;b'), false);
  assert.deepEqual(bridge.calls, []);

  chosen = '/ro/x.csv';
  bridge.reply = () => { throw 'Permission denied (os error 13)'; };
  await assert.rejects(saveTextFile('x.csv', {}, ''), (error) => error === 'Permission denied (os error 13)');
});
