import assert from 'node:assert/strict';
import { beforeEach, test } from 'node:test';
import { connectBluetooth, connectMqtt, connectTcp, connectThingsBoard } from './connect.js';
import { getStatus } from './deviceApi.js';
import { currentSession, disconnectSession, onNewSession, onScriptCrc, sessionKey, startOffline } from './session.js';
import { lastWanModuleType, nextWanModuleType } from './statusCache.js';
import { bridge, holdReplies, turnUntil } from './fakeBridge.js';

const { calls } = bridge;
const errors = [];
console.debug = () => {};
console.error = (...line) => errors.push(line.join(' '));

const status = (extra = {}) => ({ model: 2, module: { ext0: 15, ext1: 15 }, ...extra });
const result = (promise) => promise.then((value) => ({ value }), (error) => ({ error: error.message }));
let notified = 0;
onNewSession(() => { notified += 1; });

beforeEach(async () => {
  await disconnectSession();
  calls.length = 0;
  errors.length = 0;
  notified = 0;
  bridge.reply = () => null;
});

test('each kind opens its session under its key', async () => {
  bridge.reply = (command) => ({ rtu_auth: 'tok', tb_login: 'jwt', mqtt_rpc: { ok: true }, bt_rpc: 'hola', tb_rpc_twoway: status() })[command];
  const cases = [
    [() => connectTcp('10.0.0.5', 'pw'), 'tcp:10.0.0.5', [['rtu_auth', { host: '10.0.0.5', password: 'pw' }]]],
    [() => connectThingsBoard('https://tb.example//', 'u', 'p', 'dev'), 'tb:https://tb.example/:dev', [
      ['tb_login', { server: 'https://tb.example/', username: 'u', password: 'p' }],
      ['tb_rpc_twoway', { server: 'https://tb.example/', deviceId: 'dev', jwt: 'jwt', method: 'getStatus', params: null }]]],
    [() => connectMqtt('broker', 1883, 'halvin/comando', 1, 'bu', 'bp', 'rtu'), 'mqtt:broker:1883:halvin/comando', [
      ['mqtt_connect', { host: 'broker', port: 1883, topic: 'halvin/comando', username: 'bu', password: 'bp' }],
      ['mqtt_rpc', { method: 'login', params: 'rtu' }]]],
    [() => connectBluetooth('AA:BB', 'rtu'), 'bt:AA:BB', [['bt_connect', { address: 'AA:BB' }], ['bt_rpc', { method: 'login', params: 'rtu' }]]],
  ];
  for (const [connect, key, sent] of cases) {
    await disconnectSession();
    calls.length = 0;
    notified = 0;
    await connect();
    assert.equal(sessionKey(), key);
    assert.deepEqual(calls, sent, key);
    assert.equal(notified, 1, key);
  }
  startOffline();
  assert.equal(sessionKey(), 'offline');
  await disconnectSession();
  assert.equal(sessionKey(), 'none');
});

test('failed logins leave no session; RPC logins are closed again', async () => {
  const cases = [
    [(command) => { if (command === 'rtu_auth') throw 'Contraseña incorrecta'; }, () => connectTcp('h', 'x'), 'Contraseña incorrecta', []],
    [(command) => (command === 'tb_login' ? 'jwt' : { error: 'timeout' }), () => connectThingsBoard('s', 'u', 'p', 'd'),
      'timeout', []],
    [(command) => (command === 'mqtt_rpc' ? { error: 'bad password' } : null),
      () => connectMqtt('b', 1, 't', 0, '', '', 'x'), 'Contraseña incorrecta', ['mqtt_disconnect']],
    [(command) => { if (command === 'bt_rpc') throw 'BLE write error: x'; }, () => connectBluetooth('A', 'x'), 'BLE write error: x', ['bt_disconnect']],
    // Any `error` member is a refusal, whatever its value.
    ...['', null, 0, false, { code: 3 }].map((error) => [(command) => (command === 'bt_rpc' ? { error } : null),
      () => connectBluetooth('A', 'x'), 'Contraseña incorrecta', ['bt_disconnect']]),
  ];
  for (const [answer, connect, text, closing] of cases) {
    calls.length = 0;
    bridge.reply = answer;
    assert.deepEqual(await result(connect()), { error: text });
    assert.equal(currentSession(), null);
    assert.equal(notified, 0);
    assert.deepEqual(calls.map(([c]) => c).filter((c) => c.endsWith('disconnect')), closing);
  }
});

// The login screen stays usable while a login verifies: the user may enter
// offline mode meanwhile, before the verification fails or while the failed
// session's link closes. That newer session stays; the failed one's link closes.
test('a login that fails after the user entered offline mode leaves the offline session open', async (t) => {
  const refuse = (held) => held.resolve({ error: 'bad password' });
  const fail = (text) => (held) => held.reject(text);
  // [login, its verification, how that fails, the failure, the command closing its link]
  const cases = [
    [() => connectThingsBoard('s', 'u', 'p', 'd'), 'tb_rpc_twoway', fail('timeout'), 'timeout', null],
    [() => connectMqtt('b', 1, 't', 0, '', '', 'x'), 'mqtt_rpc', refuse, 'Contraseña incorrecta', 'mqtt_disconnect'],
    [() => connectBluetooth('A', 'x'), 'bt_rpc', fail('BLE write error: x'), 'BLE write error: x', 'bt_disconnect'],
  ];
  for (const [login, verification, settle, text, closing] of cases) {
    for (const offlineDuring of [verification, closing].filter(Boolean)) {
      await t.test(`offline mode entered during ${offlineDuring}`, async (step) => {
        await disconnectSession();
        calls.length = 0;
        const held = holdReplies([verification, closing], (command) => (command === 'tb_login' ? 'jwt' : null));
        step.after(() => { for (const call of held.values()) call.resolve(null); });
        const outcome = result(login());
        let offline = null;
        const enterOffline = async (command) => {
          assert.ok(await turnUntil(() => held.has(command)), `${command} sent`);
          if (command === offlineDuring) {
            startOffline();
            offline = currentSession();
          }
        };
        await enterOffline(verification);
        settle(held.get(verification));
        if (closing) {
          await enterOffline(closing);
          held.get(closing).resolve(null);
        }
        // Entered during the verification, offline mode drops its answer: the login ends as abandoned.
        assert.deepEqual(await outcome, { error: offlineDuring === verification ? 'login abandoned' : text });
        assert.equal(currentSession()?.kind, 'offline', 'the offline session is still open');
        assert.equal(currentSession(), offline);
        assert.equal(calls.filter(([command]) => command === closing).length, closing ? 1 : 0);
      });
    }
  }
});

test('login replies without an error member open the session', async () => {
  for (const reply of [null, 'error', ['error'], {}, { reply: 'OK' }, { errors: 1 }]) {
    await disconnectSession();
    bridge.reply = (command) => (command === 'mqtt_rpc' ? reply : null);
    assert.deepEqual(await result(connectMqtt('b', 1, 't', 0, '', '', 'x')), { value: undefined }, JSON.stringify(reply));
    assert.equal(sessionKey(), 'mqtt:b:1:t');
  }
});

test('listeners that fail are logged and do not stop the others', async () => {
  const heard = [];
  const removeBad = onNewSession(() => { throw new Error('x'); });
  const removeCrc = onScriptCrc((crc) => heard.push(crc));
  const removeBadCrc = onScriptCrc(() => { throw new Error('y'); });
  bridge.reply = (command) => (command === 'rtu_auth' ? 'tok' : status({ script_crc: 77 }));
  await connectTcp('h', 'p');
  await getStatus();
  assert.equal(notified, 1);
  assert.deepEqual(heard, [77]);
  assert.deepEqual(errors.map((line) => line.split(' Error')[0]), ['[api] onNewSession listener', '[api] onScriptCrc listener']);
  removeBad();
  removeBadCrc();

  // A status that arrives after the session changed is dropped and notifies nobody.
  let answer;
  bridge.reply = () => new Promise((resolve) => { answer = resolve; });
  const late = getStatus();
  await new Promise((r) => setImmediate(r));
  startOffline();
  answer(status({ script_crc: 78 }));
  await assert.rejects(late, { message: 'Sesión desconectada' });
  assert.deepEqual(heard, [77]);
  removeCrc();
});

test('the WAN module type cache keeps a known type against unknown reports', () => {
  const sequence = [8, 2, 8, -1, 4];
  const seen = [];
  let cached = null;
  for (const reported of sequence) seen.push(cached = nextWanModuleType(cached, reported));
  assert.deepEqual(seen, [8, 2, 2, 2, 4]);
});

test('a new session starts with an empty WAN type cache', async () => {
  bridge.reply = (command) => (command === 'rtu_auth' ? 'tok' : status({ info_modem: { module_type: 2 } }));
  await connectTcp('a', 'p');
  await getStatus();
  assert.equal(lastWanModuleType(), 2);
  await disconnectSession();
  assert.equal(lastWanModuleType(), 2);
  await connectTcp('b', 'p');
  assert.equal(lastWanModuleType(), null);
});

test('an offline document must be an object of sections', () => {
  for (const document of [[], 5, 'text', true]) {
    assert.throws(() => startOffline(document), { message: 'El archivo no contiene una configuración válida' });
  }
  startOffline(null);
  assert.equal(currentSession().kind, 'offline');
  startOffline({ wifi_ap: {} });
  assert.deepEqual(currentSession().config, { wifi_ap: {} });
});

// "Desconectar" with a Bluetooth daemon that does not answer: the session is
// gone at once, a TCP/IP login starts at once, a Bluetooth login only once
// the earlier link has closed.
test('a disconnect forgets the session while its link closes; only a login of its kind waits for the close', async () => {
  const pending = holdReplies(['bt_disconnect'], (command) => ({ rtu_auth: 'tok', bt_rpc: { reply: 'OK' } })[command] ?? null);
  await connectBluetooth('AA:BB', 'rtu');
  calls.length = 0;
  const closed = disconnectSession();
  assert.equal(sessionKey(), 'none', 'forgotten while bt_disconnect runs');
  await connectTcp('10.0.0.5', 'pw');
  assert.equal(sessionKey(), 'tcp:10.0.0.5');
  disconnectSession();
  const bt = connectBluetooth('AA:BB', 'rtu');
  await turnUntil(() => false, 20);
  assert.deepEqual(calls.map(([command]) => command), ['bt_disconnect', 'rtu_auth'], 'bt_connect waits for the close');
  pending.get('bt_disconnect').resolve(null);
  await closed;
  await bt;
  assert.deepEqual(calls.map(([command]) => command), ['bt_disconnect', 'rtu_auth', 'bt_connect', 'bt_rpc']);
  assert.equal(sessionKey(), 'bt:AA:BB');
});
