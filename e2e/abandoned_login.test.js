// A login the user abandoned for "Modo Offline" through the real window: its
// slow peer answers after the user worked offline, and nothing of it may
// reach the user's offline work, the device, the login screen or the link.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  abandonedLogin, BT_DEVICE, loginKinds, NEXT_SERVER, OFFLINE_SERVER, SCRIPT, scanBluetooth, TOPIC,
} from './abandoned_login_steps.js';
import { ownLoopback, startApp, startSim } from './harness.js';
import { acceptedLogin } from './login_steps.js';
import { startBroker, startFakeBluez } from './peers.js';

const ADDRESS = await ownLoopback([80, 502, 1883, 8080]);

let broker;
let sim;
let bluez;
let app;
let kinds;

// The offline pages are loaded once before, as a user who has been there:
// the MQTT broker is held less than the 5 s the program waits for it.
async function visitOfflinePages() {
  await app.click('#login-offline');
  await app.click('#nav [data-page="communications"]');
  await app.waitFor(`const tab = [...document.querySelectorAll('#content .tabs .tab')].find((t) => t.textContent === 'Bluetooth / NTP');
    tab?.click();
    return !!tab;`);
  await app.waitFor("return !!document.querySelector('[data-field=\"ntpServer\"]');");
  await app.click('#nav [data-page="script"]');
  await app.waitFor("return !!document.querySelector('#sc-editor-card .cm-content');");
  await app.click('#disconnect-btn');
  await app.waitFor("return !document.getElementById('login').hidden;");
}

before(async () => {
  broker = await startBroker(ADDRESS, 1883);
  sim = await startSim(ADDRESS, ['--mqtt', `${ADDRESS}:1883`, '--topic', TOPIC, '--thingsboard', `${ADDRESS}:8080`]);
  bluez = await startFakeBluez();
  bluez.control('AddAdapter', 'hci0', 'tamvik-test');
  bluez.control('AddHalvin', 'hci0', BT_DEVICE, JSON.stringify({ name: 'Halvin Pozo 2' }));
  app = await startApp({ env: { DBUS_SYSTEM_BUS_ADDRESS: bluez.address } });
  kinds = loginKinds({ sim, broker, bluez, address: ADDRESS });
  await scanBluetooth(app);
  await visitOfflinePages();
});
after(async () => {
  await app?.quit();
  await bluez?.stop();
  await sim?.stop();
  await broker?.stop();
});

// The MQTT connect fails on its own after 5 s: a run whose broker was held
// near that long may have shown nothing for that reason alone and proves
// nothing, as when a shared machine stalled meanwhile. Such a run is made
// again, a bounded number of times.
const HELD_AT_MOST_MS = 4_000;
const RUNS = 3;

test('a first login step answered after an NTP server was applied offline leaves the offline work and the device alone', async () => {
  for (const name of ['tcp', 'mqtt']) {
    let seen = await abandonedLogin(app, kinds[name], 'first', 1);
    for (let run = 1; name === 'mqtt' && seen.releasedAfterMs >= HELD_AT_MOST_MS && run < RUNS; run += 1) {
      seen = await abandonedLogin(app, kinds[name], 'first', 1);
    }
    assert.deepEqual(seen.seen, { screen: 'frame', page: 'Comunicaciones', status: 'OFFLINE *' }, `${name}: the window stays`);
    assert.equal(seen.ntpShown, OFFLINE_SERVER, `${name}: the offline edit is kept`);
    assert.equal(seen.statusAfterApply, 'OFFLINE *', `${name}: the next "Aplicar" goes to the offline copy`);
    assert.notEqual(seen.deviceNtp.before, NEXT_SERVER);
    assert.equal(seen.deviceNtp.after, seen.deviceNtp.before, `${name}: the device's NTP server is untouched`);
    if (name === 'mqtt') {
      assert.ok(seen.releasedAfterMs < HELD_AT_MOST_MS, `the broker was held ${seen.releasedAfterMs} ms in each of ${RUNS} runs`);
      assert.equal(seen.linkClosed, true, 'mqtt: the abandoned link is closed');
      assert.equal(seen.linkCall, 'refused: No hay sesión MQTT directa activa');
    }
  }
});

test('a verification answered after a script was typed offline moves no page and keeps the editor', async () => {
  const seen = await abandonedLogin(app, kinds.thingsboard, 'verification', 2);
  assert.deepEqual(seen.seen, { screen: 'frame', page: 'Script', status: 'OFFLINE' });
  assert.equal(seen.stayed, true);
  assert.equal(seen.editor, SCRIPT);
});

const ready = { screen: 'login', error: '', button: 'Conectar', enabled: true };

test('after "Salir" the login screen shows no failure of the abandoned login', async () => {
  const refuse = () => sim.control('/__sim/behaviour', { password: 'otra' });
  try {
    const seen = await abandonedLogin(app, kinds.tcp, 'first', 3, { beforeAnswer: refuse });
    assert.deepEqual(seen.afterSalir, ready);
    assert.deepEqual(seen.seen, ready);
  } finally {
    await sim.control('/__sim/behaviour', { password: 'admin' });
  }
});

test('after "Salir" the login screen is ready at once and stays so when the abandoned verification answers', async () => {
  const seen = await abandonedLogin(app, kinds.bt, 'verification', 3);
  assert.deepEqual(seen.afterSalir, ready);
  assert.deepEqual(seen.seen, ready);
  assert.equal(seen.linkClosed, true, 'the abandoned link is closed');
  assert.equal(seen.linkCall, 'refused: No hay conexión BT activa');
  // A new login starts at once and is not touched by the old one.
  await acceptedLogin(app, 'CONECTADO · Bluetooth');
});
