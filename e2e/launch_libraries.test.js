// The network libraries are opened by the first connection that needs them,
// not at launch: each library linked into the program cost every launch its
// symbol lookups before the window could show.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { ownLoopback, startApp, startSim } from './harness.js';
import { fillLogin, refusedLogin, waitText } from './login_steps.js';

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

test('with a library the loader cannot open, every login that needs it names it; its reason is printed once', async () => {
  // Found first on the library path, as a broken install leaves them: empty files under the versioned names.
  const broken = mkdtempSync(join(tmpdir(), 'tamvik-broken-'));
  for (const name of ['libcurl.so.4', 'libmosquitto.so.1']) writeFileSync(join(broken, name), '');
  const brokenApp = await startApp({ env: { LD_LIBRARY_PATH: broken } });
  try {
    const missing = (library, soname) => `Falta la biblioteca ${library} (${soname}): reinstalá el programa.`;
    const logins = [
      ['tcp', { 'tcp-host': sim.host, 'tcp-pass': 'admin' }, missing('libcurl', 'libcurl.so.4')],
      ['tcp', {}, missing('libcurl', 'libcurl.so.4')],
      ['thingsboard', { 'tb-server': `http://${ADDRESS}:8080`, 'tb-user': 'tecnico', 'tb-pass': 'clave', 'tb-device': 'halvin-1' },
        missing('libcurl', 'libcurl.so.4')],
      ['mqtt', { 'mqtt-host': ADDRESS, 'mqtt-port': '1883', 'mqtt-topic': 'halvin/1', 'mqtt-rtu-pass': 'admin' },
        missing('libmosquitto', 'libmosquitto.so.1')],
      ['mqtt', {}, missing('libmosquitto', 'libmosquitto.so.1')],
    ];
    for (const [kind, fields, error] of logins) {
      await fillLogin(brokenApp, kind, fields);
      assert.equal(await refusedLogin(brokenApp), error, kind);
    }
    for (const soname of ['libcurl.so.4', 'libmosquitto.so.1']) {
      assert.equal(brokenApp.log.split(`cannot open ${soname}: `).length - 1, 1, soname);
    }
  } finally {
    await brokenApp.quit();
    rmSync(broken, { recursive: true, force: true });
  }
});
