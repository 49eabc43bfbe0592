// The network libraries are opened by the first connection that needs them,
// not at launch: each library linked into the program cost every launch its
// symbol lookups before the window could show.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { ownLoopback, startApp, startSim } from './harness.js';
import { fillLogin, waitText } from './login_steps.js';

// As the maps name them: the files behind the sonames (libmosquitto.so.1 is libmosquitto.so.2.0.11).
const NETWORK_LIBRARIES = ['libcurl.so', 'libmosquitto.so'];
const ADDRESS = await ownLoopback();

let app;
let sim;
before(async () => {
  sim = await startSim(ADDRESS);
  app = await startApp();
});
after(async () => {
  await app?.quit();
  await sim?.stop();
});

const loaded = (pid) => {
  const maps = readFileSync(`/proc/${pid}/maps`, 'utf8');
  return NETWORK_LIBRARIES.filter((library) => maps.includes(`/${library}`));
};

test('the window opens without the network libraries; a TCP/IP login opens libcurl alone', async () => {
  const { pid } = app.program();
  assert.deepEqual(loaded(pid), []);
  await fillLogin(app, 'tcp', { 'tcp-host': sim.host, 'tcp-pass': 'admin' });
  await app.click('#login-connect');
  await waitText(app, 'side-status', 'CONECTADO · TCP/IP', 20_000);
  assert.deepEqual(loaded(pid), ['libcurl.so']);
});
