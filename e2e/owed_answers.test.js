// A device whose answers take seconds to reach the program, through the real
// window: over MQTT a weak uplink (a relay in front of the broker delays what
// the device sends), over Bluetooth LE the stand-in's own reply delay. An
// answer the device still owes an ended session or an abandoned login is
// never taken by the next login's request; "Desconectar" shows the login
// screen at once, whatever the link's close does.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { BT_DEVICE, scanBluetooth } from './abandoned_login_steps.js';
import { ownLoopback, startApp, startSim } from './harness.js';
import {
  abandonedThenLogin, dashboardThenWrongLogin, desconectarFromHungPeer, ntpRefreshThenLogin, RIGHT, slowKinds, WRONG,
} from './owed_answer_steps.js';
import { simState, startBroker, startFakeBluez, startSlowUplink } from './peers.js';

const TOPIC = 'halvin/lento';
const ADDRESS = await ownLoopback([80, 502, 1883, 1884]);
const UPLINK_DELAY_MS = 3_000;
const BT_REPLY_DELAY_MS = 2_000;

let broker;
let uplink;
let sim;
let bluez;
let app;
let kinds;

before(async () => {
  broker = await startBroker(ADDRESS, 1883);
  uplink = await startSlowUplink(ADDRESS, 1884, 1883, UPLINK_DELAY_MS);
  sim = await startSim(ADDRESS, ['--mqtt', `${ADDRESS}:1884`, '--topic', TOPIC]);
  bluez = await startFakeBluez();
  bluez.control('AddAdapter', 'hci0', 'tamvik-test');
  bluez.control('AddHalvin', 'hci0', BT_DEVICE, JSON.stringify({ name: 'Halvin Pozo 4' }));
  app = await startApp({ env: { DBUS_SYSTEM_BUS_ADDRESS: bluez.address } });
  kinds = slowKinds({ address: ADDRESS, topic: TOPIC, uplink, bluez, btDevice: BT_DEVICE });
  await scanBluetooth(app);
});
after(async () => {
  await app?.quit();
  await bluez?.stop();
  await sim?.stop();
  await uplink?.stop();
  await broker?.stop();
});

const slowBluetooth = (delayMs) => bluez.control('SetReplyBehaviour', BT_DEVICE, JSON.stringify(delayMs ? { delay_ms: delayMs } : {}));

// [kind, first password, second password, what the second login ends in]
const abandonedCases = [
  ['mqtt', RIGHT, WRONG, { error: 'Contraseña incorrecta' }],
  ['mqtt', WRONG, RIGHT, { status: 'CONECTADO · MQTT' }],
  ['bt', RIGHT, WRONG, { error: 'Contraseña incorrecta' }],
  ['bt', WRONG, RIGHT, { status: 'CONECTADO · Bluetooth' }],
];

test('a login abandoned while its answer is on its way: the next login to the same device gets its own answer', async (t) => {
  slowBluetooth(BT_REPLY_DELAY_MS);
  const outcomes = [];
  for (const [kind, first, second] of abandonedCases) {
    const { ms, ...outcome } = await abandonedThenLogin(app, kinds[kind], first, second);
    t.diagnostic(`${kind} ${first} then ${second}: ${JSON.stringify(outcome)} after ${ms} ms`);
    outcomes.push([kind, first, second, outcome]);
  }
  assert.deepEqual(outcomes, abandonedCases);
});

test('MQTT: "Desconectar" while the Dashboard\'s reads are answered, then a wrong password: refused', async (t) => {
  const { ms, ...outcome } = await dashboardThenWrongLogin(app, kinds.mqtt);
  t.diagnostic(`${JSON.stringify(outcome)} after ${ms} ms`);
  assert.deepEqual(outcome, { error: 'Contraseña incorrecta' });
});

test('MQTT: "Desconectar" while the NTP tab\'s reads are answered, the same login again: each answer its own', async (t) => {
  const seen = await ntpRefreshThenLogin(app, kinds.mqtt);
  t.diagnostic(JSON.stringify(seen));
  const device = (await simState(sim)).sections.ntp;
  assert.equal(seen.outcome.status, 'CONECTADO · MQTT');
  assert.equal(seen.timezone, `Huso horario: GMT ${device.timezone}`);
  assert.equal(seen.ntpServer, device.server);
  assert.deepEqual(seen.status, { status: 'CONECTADO · MQTT' }, 'the session is still open');
});

test('Bluetooth LE: the daemon stops answering, "Desconectar" shows the login screen at once; the next login waits for the close', async (t) => {
  slowBluetooth(0);
  const seen = await desconectarFromHungPeer(app, kinds.bt, bluez);
  t.diagnostic(JSON.stringify(seen));
  assert.equal(seen.shownWhileHung, true, 'the login screen showed while the daemon answered nothing');
  assert.equal(seen.next.status, 'CONECTADO · Bluetooth');
});
