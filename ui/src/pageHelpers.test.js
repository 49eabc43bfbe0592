import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pushFieldHistory, readFieldHistory } from './fieldHistory.js';
import { renderOptions } from './pageHelpers.js';

test('renderOptions escapes values and labels and selects strictly', () => {
  const options = [{ v: 1, l: 'Uno' }, { v: '1', l: '<b>"x"</b> & y' }];
  assert.equal(renderOptions(options, '1'),
    '<option value="1">Uno</option><option value="1" selected>&lt;b&gt;&quot;x&quot;&lt;/b&gt; &amp; y</option>');
  assert.equal(renderOptions(options, 1), '<option value="1" selected>Uno</option><option value="1">&lt;b&gt;&quot;x&quot;&lt;/b&gt; &amp; y</option>');
});

test('the field history keeps eight distinct values, newest first', () => {
  const store = new Map();
  globalThis.localStorage = { getItem: (k) => store.get(k) ?? null, setItem: (k, v) => store.set(k, String(v)) };
  pushFieldHistory('modem_apn', '   ');
  assert.equal(store.size, 0);
  for (const value of ['a', 'b', 'c']) pushFieldHistory('modem_apn', value);
  pushFieldHistory('modem_apn', 'a');
  assert.deepEqual(readFieldHistory('modem_apn'), ['a', 'c', 'b']);
  for (const value of ['d', 'e', 'f', 'g', 'h', 'i']) pushFieldHistory('modem_apn', value);
  assert.deepEqual(readFieldHistory('modem_apn'), ['i', 'h', 'g', 'f', 'e', 'd', 'a', 'c']);
  store.set('rtu_field_hist_modem_apn', 'no es json');
  assert.deepEqual(readFieldHistory('modem_apn'), []);
  delete globalThis.localStorage;
});
