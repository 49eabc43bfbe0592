import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readStoredLogin, storeLogin } from './storedLogins.js';

test('stored logins read back; a bare TCP/IP host is still a host', () => {
  const store = new Map();
  globalThis.localStorage = { getItem: (k) => store.get(k) ?? null, setItem: (k, v) => store.set(k, String(v)) };
  storeLogin('tamvik_last_mqtt', { host: 'b', port: '1883', format: '1' });
  assert.deepEqual(readStoredLogin('tamvik_last_mqtt'), { host: 'b', port: '1883', format: '1' });
  const cases = [
    ['tamvik_last_host', '10.0.0.7', { host: '10.0.0.7' }],
    ['tamvik_last_host', '"10.0.0.8"', { host: '10.0.0.8' }],
    ['tamvik_last_host', '{"host":"h","pass":"p"}', { host: 'h', pass: 'p' }],
    ['tamvik_last_tb', 'no es json', null],
    ['tamvik_last_bt', '42', null],
  ];
  for (const [key, text, expected] of cases) {
    store.set(key, text);
    assert.deepEqual(readStoredLogin(key), expected, text);
  }
  assert.equal(readStoredLogin('tamvik_last_unknown'), null);
  delete globalThis.localStorage;
});
