import assert from 'node:assert/strict';
import { beforeEach, test } from 'node:test';
import { bridge } from './fakeBridge.js';
import { exportConfiguration, saveConfigurationFile } from './configExport.js';
import { isExporting } from './exportState.js';
import { disconnectSession, offlineConfig, openSession, startOffline } from './session.js';
import { setConfig } from './deviceApi.js';

const { calls } = bridge;
console.debug = () => {};
console.error = () => {};

let alerts;
let dialogAnswer;
globalThis.alert = (text) => alerts.push(text);
globalThis.__TAMVIK__.saveDialog = async (options) => {
  calls.push(['saveDialog', options]);
  return dialogAnswer;
};

beforeEach(async () => {
  await disconnectSession();
  calls.length = 0;
  alerts = [];
  dialogAnswer = '/tmp/rtu-config.json';
  openSession({ kind: 'tcp', host: 'h', token: 't' });
});

const replyByModule = (replies) => (command, args) => {
  const reply = replies[args.module];
  if (reply instanceof Error) throw reply.message;
  return reply ?? { module: args.module };
};

test('an export reads the twelve modules in order, then the certificate, with progress and the export flag', async () => {
  const seen = [];
  bridge.reply = (command, args) => {
    seen.push([args.module, isExporting()]);
    return replyByModule({ wifi: { wifi_ap: { a: 1 }, wifi_sta: { s: 1 } }, mqtt_cert: { certificate: 'PEM' } })(command, args);
  };
  const progress = [];
  const document = await exportConfiguration((...step) => progress.push(step));
  assert.deepEqual(seen.map(([module]) => module),
    ['wifi', 'lora', 'modem', 'mqtt', 'ntp', 'serial', 'modbus', 'sms', 'bt', 'io', 'script', 'info', 'mqtt_cert']);
  assert.ok(seen.every(([, exporting]) => exporting));
  assert.equal(isExporting(), false);
  assert.deepEqual(progress[0], ['Wi-Fi', 1, 12]);
  assert.deepEqual(progress[9], ['Entradas/salidas', 10, 12]);
  assert.deepEqual(progress.at(-1), ['Información', 12, 12]);
  assert.deepEqual(document.mqtt, { module: 'mqtt', certificate: 'PEM' });
  assert.deepEqual(document.bluetooth, { module: 'bt' });
  assert.deepEqual(Object.keys(document).slice(0, 3), ['wifi_ap', 'wifi_sta', 'lora']);
});

test('a failing certificate read still exports; a failing module read stops the export and clears the flag', async () => {
  bridge.reply = replyByModule({ mqtt_cert: new Error('timeout') });
  assert.deepEqual((await exportConfiguration(() => {})).mqtt, { module: 'mqtt' });

  calls.length = 0;
  bridge.reply = replyByModule({ modem: new Error('error sending request for url (http://h/api/v1/config/modem)') });
  await assert.rejects(exportConfiguration(() => {}), { message: 'error sending request for url (http://h/api/v1/config/modem)' });
  assert.equal(isExporting(), false);
  assert.deepEqual(calls.map(([, args]) => args.module), ['wifi', 'lora', 'modem']);
});

test('an offline export saves the document as held, _source included, and keeps the unsaved mark', async () => {
  startOffline();
  await setConfig('script', { script: { _source: 'x = 1;' } });
  await saveConfigurationFile();
  assert.deepEqual(calls[0], ['saveDialog', { defaultPath: 'rtu-config.json', filters: [{ name: 'JSON', extensions: ['json'] }] }]);
  const [command, { path, contents }] = calls[1];
  assert.deepEqual([command, path], ['write_text_file', '/tmp/rtu-config.json']);
  assert.equal(contents, JSON.stringify(offlineConfig(), null, 2));
  assert.equal(JSON.parse(contents).script._source, 'x = 1;');
  assert.deepEqual(alerts, []);
});

test('a cancelled dialog writes nothing; a failed write goes to the alert box', async () => {
  startOffline();
  dialogAnswer = null;
  await saveConfigurationFile();
  assert.deepEqual(calls.map(([command]) => command), ['saveDialog']);
  assert.deepEqual(alerts, []);

  dialogAnswer = '/nope/x.json';
  bridge.reply = () => { throw 'No such file or directory (os error 2)'; };
  await saveConfigurationFile();
  assert.deepEqual(alerts, ['No such file or directory (os error 2)']);
});

test('over MQTT a module the device refuses fails the export: the alert, no dialog, no file', async () => {
  const stub = () => ({ style: {}, dataset: {}, append() {}, remove() {}, addEventListener() {}, setAttribute() {} });
  globalThis.document = { createElement: stub, body: stub() };
  openSession({ kind: 'mqtt', host: 'broker', port: 1883, topic: 't', format: 0 });
  bridge.reply = (command, { params }) => (params === 'wifi' ? { error: 'Módulo ocupado' } : {});
  await saveConfigurationFile();
  assert.deepEqual(alerts, ['Módulo ocupado']);
  assert.deepEqual(calls.map(([command, args]) => [command, args.params]), [['mqtt_rpc', 'wifi']]);
  assert.equal(isExporting(), false);
  delete globalThis.document;
});
