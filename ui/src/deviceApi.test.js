import assert from 'node:assert/strict';
import { beforeEach, test } from 'node:test';
import * as api from './deviceApi.js';
import { disconnectSession, isOfflineDirty, onOfflineWrite, openSession, startOffline } from './session.js';
import { lastModelInfo } from './statusCache.js';
import { bridge, holdReplies, turnUntil } from './fakeBridge.js';

const { calls } = bridge;
console.debug = () => {};

const sessions = {
  tcp: { kind: 'tcp', host: '10.0.0.7', token: 'tok' },
  bt: { kind: 'bt', address: 'AA:BB' },
  mqtt: { kind: 'mqtt', host: 'broker', port: 1883, topic: 't', format: 0 },
  thingsboard: { kind: 'thingsboard', serverUrl: 'https://tb', deviceId: 'dev', jwt: 'j' },
  serialport: { kind: 'serialport', port: '/dev/ttyS0' },
};

beforeEach(async () => {
  await disconnectSession();
  calls.length = 0;
  bridge.reply = () => null;
});

const open = (kind) => openSession({ ...sessions[kind] });
const result = (promise) => promise.then((value) => ({ value }), (error) => ({ error: error.message }));
const ht = { host: '10.0.0.7', token: 'tok' };
const tb = { server: 'https://tb', deviceId: 'dev', jwt: 'j' };

// [call, TCP/IP command and arguments, RPC method and params, ThingsBoard command, time-out]
const operationTable = [
  [['getIoStatus'], ['rtu_get_io_status', ht], ['getIoStatus', null], 'tb_rpc_twoway'],
  [['getSlaves'], ['rtu_get_slaves', ht], ['getSlaves', null], 'tb_rpc_twoway'],
  [['getConfig', 'wifi'], ['rtu_get_config', { ...ht, module: 'wifi' }], ['getConfig', 'wifi'], 'tb_rpc_twoway'],
  [['getConfig', 'script'], ['rtu_get_config', { ...ht, module: 'script' }], ['getConfig', 'script'], 'tb_rpc_twoway', 30000],
  [['setConfig', 'io', { io: { red_led: 1 } }], ['rtu_set_config', { ...ht, module: 'io', data: { io: { red_led: 1 } } }],
    ['setConfig', { io: { red_led: 1 } }], 'tb_rpc_twoway'],
  [['setConfig', 'script', { script: {} }], ['rtu_set_config', { ...ht, module: 'script', data: { script: {} } }],
    ['setConfig', { script: {} }], 'tb_rpc_twoway', 30000],
  [['setDout', 3, 1], ['rtu_set_dout', { ...ht, number: 3, state: 1 }], ['setDout', { number: 3, state: 1 }], 'tb_rpc_twoway'],
  [['scriptStop'], ['rtu_script_stop', ht], ['scriptStop', {}], 'tb_rpc_oneway'],
  [['scriptResume'], ['rtu_script_resume', ht], ['scriptResume', {}], 'tb_rpc_oneway'],
  [['changePassword', 'a', 'b'], ['rtu_change_password', { ...ht, actual: 'a', next: 'b' }],
    ['changePassword', { actual: 'a', next: 'b' }], 'tb_rpc_twoway'],
  [['getLogStatus'], ['rtu_log_status', ht], ['getLogStatus', null], 'tb_rpc_twoway'],
  [['getLogRange', 5, 10], ['rtu_get_log', { ...ht, from: 5, count: 10 }], ['getLogRange', { from: 5, count: 10 }], 'tb_rpc_twoway'],
  [['clearLog'], ['rtu_log_clear', ht], ['clearLog', null], 'tb_rpc_twoway'],
  [['getCrashLogStatus'], ['rtu_get_crash_log_status', ht], ['getCrashLogStatus', null], 'tb_rpc_twoway'],
  [['getCrashLogRange', 0, 4], ['rtu_get_crash_log', { ...ht, from: 0, count: 4 }], ['getCrashLogRange', { from: 0, count: 4 }], 'tb_rpc_twoway'],
  [['debugVariables', [1, 2]], ['rtu_debug_variables', { ...ht, vars: [1, 2] }], ['debugVariables', [1, 2]], 'tb_rpc_twoway'],
  [['debugWriteVariable', 10, 2, 7], ['rtu_debug_write_variable', { ...ht, address: 10, varType: 2, value: 7, bit: null }],
    ['debugWriteVariable', { address: 10, varType: 2, value: 7 }], 'tb_rpc_twoway'],
  [['debugWriteVariable', 10, 2, 1, 3], ['rtu_debug_write_variable', { ...ht, address: 10, varType: 2, value: 1, bit: 3 }],
    ['debugWriteVariable', { address: 10, varType: 2, value: 1, bit: 3 }], 'tb_rpc_twoway'],
  [['getDebugLog', 9], ['rtu_get_debug_log', { ...ht, from: 9 }], ['getDebugLog', { from: 9 }], 'tb_rpc_twoway'],
  [['debugCommand', 'x'], ['rtu_debug_command', { ...ht, cmd: 'x' }], ['debugCommand', { cmd: 'x' }], 'tb_rpc_twoway'],
  [['startOta', 'http://u'], ['rtu_ota_from_url', { ...ht, url: 'http://u' }], ['startOta', { url: 'http://u' }], 'tb_rpc_oneway'],
  [['getOtaStatus'], ['rtu_get_ota_status', ht], ['getOtaStatus', {}], 'tb_rpc_twoway'],
];

test('each operation is the right command or RPC for each session kind', async () => {
  for (const [[name, ...args], rest, [method, params], tbCommand, timeoutMs] of operationTable) {
    for (const kind of ['tcp', 'bt', 'mqtt', 'thingsboard']) {
      open(kind);
      calls.length = 0;
      await api[name](...args);
      const rpcArgs = { bt: { method, params }, mqtt: { method, params } };
      const tbArgs = { ...tb, method, params, ...(timeoutMs ? { timeoutMs } : {}) };
      const expected = {
        tcp: rest, bt: ['bt_rpc', rpcArgs.bt], mqtt: ['mqtt_rpc', rpcArgs.mqtt], thingsboard: [tbCommand, tbArgs],
      }[kind];
      assert.deepEqual(calls, [expected], `${name} over ${kind}`);
    }
  }
});

test('over Bluetooth, MQTT and ThingsBoard a reply carrying `error` fails every operation with the device text', async () => {
  const ops = [[['getStatus']], ...operationTable, [['resendLog', 2], null, null, 'tb_rpc_twoway'], [['syncTime']]];
  for (const [[name, ...args], , , tbCommand] of ops) {
    for (const kind of ['bt', 'mqtt', 'thingsboard']) {
      if (kind === 'thingsboard' && tbCommand === 'tb_rpc_oneway') continue; // no reply to read
      open(kind);
      bridge.reply = () => ({ error: 'Módulo ocupado' });
      assert.deepEqual(await result(api[name](...args)), { error: 'Módulo ocupado' }, `${name} over ${kind}`);
    }
  }
});

test('a refusal without a text reads as a refusal; replies without `error`, and TCP/IP data, pass', async () => {
  open('mqtt');
  for (const answer of [{ error: '' }, { error: ' ' }, { error: '\u00a0\u3000' }, { error: '\u200b\ufeff\u2060' },
    { error: '\u200e\u200f\u202b\u2067\u061c' }, { error: '\u0301\u20dd \u05b4\ufe0f' }, { error: null },
    { error: 0 }, { error: { code: 7 } }]) {
    bridge.reply = () => answer;
    assert.deepEqual(await result(api.setDout(1, 1)), { error: 'El equipo rechazó el pedido' }, JSON.stringify(answer));
  }
  for (const answer of [null, { reply: 'OK' }, [{ iface: 1, error: true }], 'OK']) {
    bridge.reply = () => answer;
    assert.deepEqual(await result(api.getSlaves()), { value: answer });
  }
  open('tcp');
  bridge.reply = () => ({ error: 'x', enabled: 1 });
  assert.deepEqual(await result(api.getConfig('bt')), { value: { error: 'x', enabled: 1 } });
});

test('a download status over Bluetooth, MQTT and ThingsBoard is a status even when it names a failure', async () => {
  const failed = { active: false, written: 0, total: 0, error: 'No se pudo conectar a 10.0.0.9:8081' };
  for (const kind of ['bt', 'mqtt', 'thingsboard']) {
    open(kind);
    bridge.reply = () => failed;
    assert.deepEqual(await result(api.getOtaStatus()), { value: failed }, kind);
    // Without `active` it is the device refusing the query.
    bridge.reply = () => ({ error: 'Método desconocido: getOtaStatus' });
    assert.deepEqual(await result(api.getOtaStatus()), { error: 'Método desconocido: getOtaStatus' }, kind);
    // Only the status reads a reply this way.
    bridge.reply = () => failed;
    assert.deepEqual(await result(api.getLogStatus()), { error: failed.error }, kind);
  }
});

test('syncTime sends the computer clock in UTC', async () => {
  const time = { hour: 23, minute: 5, second: 9, day: 31, month: 12, year: 2026 };
  open('tcp');
  await api.syncTime(new Date(Date.UTC(2026, 11, 31, 23, 5, 9)));
  open('mqtt');
  await api.syncTime(new Date(Date.UTC(2026, 11, 31, 23, 5, 9)));
  assert.deepEqual(calls, [['rtu_sync_time', { ...ht, ...time }], ['mqtt_rpc', { method: 'syncTime', params: time }]]);
});

// [call, text without a session, offline, serialport]
const refusalTable = [
  [['getStatus'], 'No hay sesión activa', 'Estado no disponible en este modo', 'Estado no disponible en este modo'],
  [['getIoStatus'], 'No hay sesión activa', 'Estado de I/O no disponible en este modo', 'Estado de I/O no disponible en este modo'],
  [['getSlaves'], 'No hay sesión activa', 'Mapa de esclavos no disponible en este modo', 'Mapa de esclavos no disponible en este modo'],
  [['getConfig', 'io'], 'No hay sesión activa', null, 'Configuración no disponible todavía por Serial (solo login en esta etapa)'],
  [['setDout', 0, 1], 'No hay sesión activa', 'Salidas digitales no disponibles en este modo', 'Salidas digitales no disponibles en este modo'],
  [['scriptStop'], 'No hay sesión activa', 'No disponible en este modo', 'No disponible en este modo'],
  [['changePassword', 'a', 'b'], 'No hay sesión activa', 'No disponible en este modo', 'No disponible en este modo'],
  [['getLogRange', 0, 1], 'No hay sesión activa', 'Log no disponible en este modo', 'Log no disponible en este modo'],
  [['resendLog', 1], 'No hay sesión activa', 'No disponible en este modo', 'No disponible en este modo'],
  [['importLog', true, []], 'Solo disponible en modo TCP/IP', 'Solo disponible en modo TCP/IP', 'Solo disponible en modo TCP/IP'],
  [['getCrashLogStatus'], 'No hay sesión activa', 'Crash log no disponible en este modo', 'Crash log no disponible en este modo'],
  [['syncTime'], 'No hay sesión activa', 'No disponible en este modo', 'No disponible en este modo'],
  [['debugVariables', []], 'No hay sesión activa', 'debugVariables no disponible en este modo', 'debugVariables no disponible en este modo'],
  [['debugWriteVariable', 1, 1, 1], 'No hay sesión activa', 'writeDebugVariable no disponible en este modo', 'writeDebugVariable no disponible en este modo'],
  [['getDebugLog', 0], 'No hay sesión activa', 'Not in TCP mode', 'Not in TCP mode'],
  [['debugCommand', 'x'], 'No hay sesión activa', 'Not in TCP mode', 'Not in TCP mode'],
  [['otaFromFile', [1], 'a.bin'], 'Not in TCP mode', 'Not in TCP mode', 'Not in TCP mode'],
  [['startOta', 'u'], 'No hay sesión activa', 'OTA no disponible en este modo', 'OTA no disponible en este modo'],
  [['getOtaStatus'], 'No hay sesión activa', 'getOtaStatus no disponible en este modo', 'getOtaStatus no disponible en este modo'],
];

test('operations refuse the kinds they do not serve with their own text', async () => {
  for (const [[name, ...args], none, offline, serial] of refusalTable) {
    await disconnectSession();
    assert.deepEqual(await result(api[name](...args)), { error: none }, `${name} without a session`);
    startOffline();
    if (offline) assert.deepEqual(await result(api[name](...args)), { error: offline }, `${name} offline`);
    open('serialport');
    assert.deepEqual(await result(api[name](...args)), { error: serial }, `${name} over serial`);
  }
  for (const kind of ['bt', 'mqtt', 'thingsboard']) {
    open(kind);
    assert.deepEqual(await result(api.importLog(false, [])), { error: 'Solo disponible en modo TCP/IP' });
    assert.deepEqual(await result(api.otaFromFile([1], 'x')), { error: 'Not in TCP mode' });
  }
  assert.deepEqual(calls.filter(([c]) => !c.endsWith('disconnect')), [], 'a refused operation sends nothing');
});

test('an empty firmware image is refused before anything is sent', async () => {
  open('tcp');
  for (const empty of [new Uint8Array(0), []]) {
    assert.deepEqual(await result(api.otaFromFile(empty, 'rtu.bin')), { error: 'El archivo de firmware está vacío' });
    assert.deepEqual(await result(api.otaLegacy('10.0.0.9', empty)), { error: 'El archivo de firmware está vacío' });
  }
  assert.deepEqual(calls, []);
});

test('TCP-only operations send their files as arrays of byte values', async () => {
  open('tcp');
  await api.otaFromFile(new Uint8Array([1, 255]), 'rtu.bin');
  await api.importLog(true, [{ ts: 1 }]);
  assert.deepEqual(calls, [
    ['rtu_ota_from_file', { ...ht, fileBytes: [1, 255], fileName: 'rtu.bin' }],
    ['rtu_log_import', { ...ht, reset: true, entries: [{ ts: 1 }] }],
  ]);
});

// The two general slots of the command queue go to calls that end within
// seconds; an update's serving lasts as long as the device downloads.
test('firmware servings take no slot of the command queue: the other pages\' calls keep running beside them', async () => {
  open('tcp');
  const servings = ['rtu_ota_from_file', 'rtu_ota_legacy'];
  const held = holdReplies(servings, () => ({ ok: true }));
  const serving = [result(api.otaFromFile([1], 'rtu.bin')), result(api.otaLegacy('10.0.0.9', [1]))];
  assert.ok(await turnUntil(() => servings.every((command) => held.has(command))), 'both servings running');
  const reads = [api.getIoStatus(), api.getIoStatus(), api.getSlaves(), api.getLogStatus()].map(result);
  let answers = [];
  Promise.all(reads).then((all) => { answers = all; });
  const answered = await turnUntil(() => answers.length === reads.length);
  for (const command of servings) held.get(command).resolve(null);
  assert.equal(answered, true, 'the other calls were answered while both servings ran');
  assert.deepEqual(answers, reads.map(() => ({ value: { ok: true } })));
  assert.deepEqual(await Promise.all(serving), [{ value: null }, { value: null }]);
});

test('the offline session reads and writes its document; each write is announced as it happens', async () => {
  const heard = [];
  const stop = onOfflineWrite(() => heard.push(isOfflineDirty()));
  startOffline();
  assert.deepEqual(await api.getConfig('info'), {});
  assert.equal(isOfflineDirty(), false);
  assert.deepEqual(heard, []);
  await api.setConfig('io', { io: { green_led: 2 } });
  assert.equal(isOfflineDirty(), true);
  await api.setConfig('script', { script: { run: 0 } });
  assert.deepEqual(heard, [true, true]);
  stop();
  assert.deepEqual(await api.getConfig('io'), { green_led: 2 });
  assert.deepEqual(await api.getConfig('mqtt_cert'), { certificate: '' });
  assert.deepEqual(calls, []);
});

test('resendLog over RPC needs the exact reply {reply: "OK"}', async () => {
  for (const [answer, expected] of [[{ reply: 'OK' }, { value: { reply: 'OK' } }], [{ reply: 'ok' }, { error: 'El equipo rechazó el pedido' }],
    [null, { error: 'El equipo rechazó el pedido' }], [{ reply: 'OK', error: 'Log vacío' }, { error: 'Log vacío' }]]) {
    bridge.reply = () => answer;
    open('bt');
    assert.deepEqual(await result(api.resendLog(3)), expected);
  }
  open('tcp');
  bridge.reply = () => null;
  assert.deepEqual(await result(api.resendLog(3)), { value: null });
  assert.deepEqual(calls.at(-1), ['rtu_resend_log', { ...ht, count: 3 }]);
});

test('getStatus caches the model and refuses a reply without modules', async () => {
  open('bt');
  bridge.reply = () => ({ model: 4, module: { ext0: 7, ext1: 15 }, version: 5003 });
  await api.getStatus();
  assert.deepEqual(lastModelInfo(), { model: 4, ext0: 7, ext1: 15 });
  bridge.reply = () => ({ error: 'sin permiso' });
  assert.deepEqual(await result(api.getStatus()), { error: 'sin permiso' });
  assert.deepEqual(lastModelInfo(), { model: 4, ext0: 7, ext1: 15 });
  await disconnectSession();
  assert.equal(lastModelInfo(), null);
});

test('direct commands bypass the session and turn rejections into errors', async () => {
  bridge.reply = (command) => {
    if (command === 'rtu_check_legacy_version') throw 'Timeout Modbus TCP (5 s)';
    return 4201;
  };
  assert.deepEqual(await result(api.checkLegacyVersion('10.0.0.9')), { error: 'Timeout Modbus TCP (5 s)' });
  assert.deepEqual(await result(api.otaLegacy('10.0.0.9', new Uint8Array([7]))), { value: 4201 });
  assert.deepEqual(calls, [['rtu_check_legacy_version', { host: '10.0.0.9' }], ['rtu_ota_legacy', { host: '10.0.0.9', fileBytes: [7] }]]);
});

// Calls bound with sessionCalls() belong to the session of that moment, of
// whatever kind: once it is replaced they are refused before anything is sent
// or written, also when the next session is of the same kind.
test('calls bound to a session are refused once it has ended, offline writes included', async () => {
  const sessionsAfter = {
    offline: () => startOffline(),
    tcp: () => open('tcp'),
    bt: () => open('bt'),
    thingsboard: () => open('thingsboard'),
  };
  for (const [from, to] of [['offline', 'offline'], ['offline', 'tcp'], ['tcp', 'tcp'], ['bt', 'offline'], ['thingsboard', 'thingsboard']]) {
    await disconnectSession();
    sessionsAfter[from]();
    const bound = api.sessionCalls();
    await disconnectSession();
    sessionsAfter[to]();
    calls.length = 0;
    assert.deepEqual(await result(bound.setConfig('ntp', { ntp: { server: 'meant.for.the.first' } })), { error: 'Sesión desconectada' },
      `${from} then ${to}`);
    assert.deepEqual(await result(bound.getStatus()), { error: 'Sesión desconectada' });
    assert.deepEqual(calls, [], `${from} then ${to}: nothing sent`);
    if (to === 'offline') assert.equal(isOfflineDirty(), false, 'the offline document untouched');
  }
  // Bound to the session now current, they go through as any call.
  startOffline();
  await api.sessionCalls().setConfig('ntp', { ntp: { server: 'x' } });
  assert.equal(isOfflineDirty(), true);
});
