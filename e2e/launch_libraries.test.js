// The network libraries are opened by the first connection that needs them,
// not at launch: each library linked into the program cost every launch its
// symbol lookups before the window could show.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { buildDir, ownLoopback, startApp, startSim } from './harness.js';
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

// Broken installs, found first on the library path: each login that needs the
// library names it, the program goes on, and the reason is printed once.
const STUBS = join(buildDir, 'app', 'stub-libraries');
const BROKEN_INSTALLS = [
  ['empty files under the versioned names', (dir) => {
    for (const name of ['libcurl.so.4', 'libmosquitto.so.1']) writeFileSync(join(dir, name), '');
    return dir;
  }, ['cannot open libcurl.so.4: ', 'cannot open libmosquitto.so.1: ']],
  // Opened lazily, these would load, and their first call would end the program.
  ['the libraries present but a library they need lacking a function they call', () => `${STUBS}-older:${STUBS}`,
    ['libcurl.so.4: undefined symbol: tamvik_stub_dependency', 'libmosquitto.so.1: undefined symbol: tamvik_stub_dependency']],
  ['the libraries present but their init failing', () => STUBS, ['curl_global_init failed', 'mosquitto_lib_init failed']],
];

for (const [what, libraryPath, reasons] of BROKEN_INSTALLS) {
  test(`with ${what}, every login that needs a library names it; its reason is printed once`, async () => {
    const dir = mkdtempSync(join(tmpdir(), 'tamvik-broken-'));
    const brokenApp = await startApp({ env: { LD_LIBRARY_PATH: libraryPath(dir) } });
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
      for (const reason of reasons) assert.equal(brokenApp.log.split(reason).length - 1, 1, reason);
    } finally {
      await brokenApp.quit();
      rmSync(dir, { recursive: true, force: true });
    }
  });
}
