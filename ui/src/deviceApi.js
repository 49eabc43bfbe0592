// One function per device operation. Each is sent as a REST command in a
// TCP/IP session, as a JSON-RPC call over Bluetooth, MQTT or ThingsBoard, or
// applied to the offline document; other kinds get the operation's mode text.
// A call belongs to its session (the current one, or the one `sessionCalls()`
// was bound to) and is refused once that session has ended.
import { isBlank } from './blankText.js';
import { invoke } from './bridge.js';
import { errorText, SessionEnded } from './invokeQueue.js';
import { readOfflineModule, writeOfflineModule } from './offlineConfig.js';
import {
  btRpc, currentSession, invokeQueued, invokeWithoutSlot, isCurrent, markOfflineWrite, mqttRpc, notifyScriptCrc, tbRpcOneWay,
  tbRpcTwoWay,
} from './session.js';
import { recordStatus } from './statusCache.js';

const NO_SESSION = 'No hay sesión activa';
const NOT_TCP = 'Not in TCP mode';
const SERIAL_CONFIG = 'Configuración no disponible todavía por Serial (solo login en esta etapa)';
const SCRIPT_TIMEOUT_MS = 30000;
const REFUSED = 'El equipo rechazó el pedido';
const EMPTY_IMAGE = 'El archivo de firmware está vacío';

// Fields of an operation:
//   rest, restArgs(...)  TCP/IP command and its extra arguments
//   method, params(...)  JSON-RPC method and params (none: TCP/IP only)
//   oneWay               ThingsBoard one-way RPC instead of two-way
//   tbTimeout(...)       ThingsBoard two-way time-out, when not the default
//   rpcReply(reply)      check of an RPC reply
//   rpcAnswers(reply)    true for an RPC reply that is the operation's answer
//                        even though it carries `error`
//   offline(doc, ...)    the offline session's answer
//   mode, serial         failure text for the kinds not served
//   tcpOnly              also the failure text without a session
//   withoutSlot          takes no slot of the command queue (it may last minutes)
const noArgs = () => ({});
const none = () => null;
const empty = () => ({});
const range = (from, count) => ({ from, count });
const scriptTimeout = (module) => (module === 'script' ? SCRIPT_TIMEOUT_MS : undefined);

// An empty image is refused before anything reaches the device.
function imageBytes(fileBytes) {
  if (!fileBytes?.length) throw new Error(EMPTY_IMAGE);
  return Array.from(fileBytes);
}

const operations = {
  getStatus: { rest: 'rtu_get_status', method: 'getStatus', params: none, mode: 'Estado no disponible en este modo' },
  getIoStatus: { rest: 'rtu_get_io_status', method: 'getIoStatus', params: none, mode: 'Estado de I/O no disponible en este modo' },
  getSlaves: { rest: 'rtu_get_slaves', method: 'getSlaves', params: none, mode: 'Mapa de esclavos no disponible en este modo' },
  getConfig: {
    rest: 'rtu_get_config', restArgs: (module) => ({ module }),
    method: 'getConfig', params: (module) => module, tbTimeout: scriptTimeout,
    offline: (s, module) => readOfflineModule(module, s.config), serial: SERIAL_CONFIG,
  },
  setConfig: {
    rest: 'rtu_set_config', restArgs: (module, data) => ({ module, data }),
    method: 'setConfig', params: (module, data) => data, tbTimeout: scriptTimeout,
    offline: (s, module, data) => {
      writeOfflineModule(module, data, s.config);
      markOfflineWrite(s);
    },
    serial: SERIAL_CONFIG,
  },
  setDout: {
    rest: 'rtu_set_dout', restArgs: (number, state) => ({ number, state }),
    method: 'setDout', params: (number, state) => ({ number, state }),
    mode: 'Salidas digitales no disponibles en este modo',
  },
  scriptStop: { rest: 'rtu_script_stop', method: 'scriptStop', params: empty, oneWay: true, mode: 'No disponible en este modo' },
  scriptResume: { rest: 'rtu_script_resume', method: 'scriptResume', params: empty, oneWay: true, mode: 'No disponible en este modo' },
  changePassword: {
    rest: 'rtu_change_password', restArgs: (actual, next) => ({ actual, next }),
    method: 'changePassword', params: (actual, next) => ({ actual, next }), mode: 'No disponible en este modo',
  },
  getLogStatus: { rest: 'rtu_log_status', method: 'getLogStatus', params: none, mode: 'Log no disponible en este modo' },
  getLogRange: { rest: 'rtu_get_log', restArgs: range, method: 'getLogRange', params: range, mode: 'Log no disponible en este modo' },
  clearLog: { rest: 'rtu_log_clear', method: 'clearLog', params: none, mode: 'Log no disponible en este modo' },
  resendLog: {
    rest: 'rtu_resend_log', restArgs: (count) => ({ count }),
    method: 'resend_log', params: (count) => count, mode: 'No disponible en este modo',
    rpcReply: (reply) => {
      if (reply?.reply !== 'OK') throw new Error(REFUSED);
    },
  },
  importLog: {
    rest: 'rtu_log_import', restArgs: (reset, entries) => ({ reset, entries }),
    mode: 'Solo disponible en modo TCP/IP', tcpOnly: true,
  },
  getCrashLogStatus: {
    rest: 'rtu_get_crash_log_status', method: 'getCrashLogStatus', params: none, mode: 'Crash log no disponible en este modo',
  },
  getCrashLogRange: {
    rest: 'rtu_get_crash_log', restArgs: range, method: 'getCrashLogRange', params: range,
    mode: 'Crash log no disponible en este modo',
  },
  syncTime: { rest: 'rtu_sync_time', restArgs: (time) => time, method: 'syncTime', params: (time) => time, mode: 'No disponible en este modo' },
  debugVariables: {
    rest: 'rtu_debug_variables', restArgs: (vars) => ({ vars }),
    method: 'debugVariables', params: (vars) => vars, mode: 'debugVariables no disponible en este modo',
  },
  debugWriteVariable: {
    rest: 'rtu_debug_write_variable',
    restArgs: (address, varType, value, bit) => ({ address, varType, value, bit: bit ?? null }),
    method: 'debugWriteVariable',
    params: (address, varType, value, bit) => (bit === undefined ? { address, varType, value } : { address, varType, value, bit }),
    mode: 'writeDebugVariable no disponible en este modo',
  },
  getDebugLog: { rest: 'rtu_get_debug_log', restArgs: (from) => ({ from }), method: 'getDebugLog', params: (from) => ({ from }), mode: NOT_TCP },
  debugCommand: { rest: 'rtu_debug_command', restArgs: (cmd) => ({ cmd }), method: 'debugCommand', params: (cmd) => ({ cmd }), mode: NOT_TCP },
  otaFromFile: {
    rest: 'rtu_ota_from_file', restArgs: (fileBytes, fileName) => ({ fileBytes: imageBytes(fileBytes), fileName }),
    mode: NOT_TCP, tcpOnly: true, withoutSlot: true,
  },
  startOta: { rest: 'rtu_ota_from_url', restArgs: (url) => ({ url }), method: 'startOta', params: (url) => ({ url }), oneWay: true, mode: 'OTA no disponible en este modo' },
  // A status names the download's failure in its `error`: only a reply
  // without `active` is a refusal.
  getOtaStatus: {
    rest: 'rtu_get_ota_status', method: 'getOtaStatus', params: empty, mode: 'getOtaStatus no disponible en este modo',
    rpcAnswers: (reply) => 'active' in reply,
  },
};

// Bluetooth, MQTT and ThingsBoard hand over the device's reply as it came:
// an object carrying `error` is the device's refusal, unless the operation
// reads it as its answer.
export const isRefusal = (reply) => reply !== null && typeof reply === 'object' && !Array.isArray(reply) && 'error' in reply;

// A refusal without a text of its own still reads as one.
function deviceReply(op, reply) {
  if (!isRefusal(reply) || op.rpcAnswers?.(reply)) return reply;
  throw new Error(typeof reply.error === 'string' && !isBlank(reply.error) ? reply.error : REFUSED);
}

async function sendRpc(op, send, args) {
  const reply = deviceReply(op, await send(op.method, op.params(...args)));
  op.rpcReply?.(reply);
  return reply;
}

const restArgs = (op, s, args) => ({ host: s.host, token: s.token, ...(op.restArgs ?? noArgs)(...args) });

const invokeFor = (op) => (op.withoutSlot ? invokeWithoutSlot : invokeQueued);

const transports = {
  tcp: (op, s, args) => invokeFor(op)(op.rest, restArgs(op, s, args), s),
  bt: (op, s, args) => sendRpc(op, (method, params) => btRpc(method, params, s), args),
  mqtt: (op, s, args) => sendRpc(op, (method, params) => mqttRpc(method, params, s), args),
  thingsboard: (op, s, args) => (op.oneWay
    ? tbRpcOneWay(op.method, op.params(...args), s)
    : sendRpc(op, (method, params) => tbRpcTwoWay(method, params, op.tbTimeout?.(...args), s), args)),
  offline: (op, s, args) => op.offline(s, ...args),
};

function served(op, kind) {
  if (kind === 'tcp') return true;
  if (kind === 'offline') return Boolean(op.offline);
  if (kind === 'serialport') return false;
  return Boolean(op.method);
}

// `owner` undefined: the session current now.
async function runAs(owner, name, args) {
  const op = operations[name];
  const s = owner === undefined ? currentSession() : owner;
  if (!s) throw new Error(op.tcpOnly ? op.mode : NO_SESSION);
  if (!isCurrent(s)) throw new SessionEnded();
  if (!served(op, s.kind)) throw new Error((s.kind === 'serialport' && op.serial) || op.mode);
  return transports[s.kind](op, s, args);
}

export const runOperation = (name, ...args) => runAs(undefined, name, args);

// What a status read in session `started` tells, noted once it has arrived:
// the model and modules in the cache, and the script's crc to the listeners
// while `started` is still the session.
export function noteStatus(status, started) {
  recordStatus(status);
  if (typeof status.script_crc === 'number' && currentSession() === started) notifyScriptCrc(status.script_crc);
  return status;
}

// The operations of `owner` (undefined: of the session current at each call).
function callsOf(owner) {
  const calls = Object.fromEntries(Object.keys(operations).map((name) => [name, (...args) => runAs(owner, name, args)]));
  calls.getStatus = async () => {
    const started = owner === undefined ? currentSession() : owner;
    return noteStatus(await runAs(owner, 'getStatus', []), started);
  };
  // The computer's clock in UTC, read before the session kind is examined.
  calls.syncTime = (now = new Date()) => runAs(owner, 'syncTime', [{
    hour: now.getUTCHours(), minute: now.getUTCMinutes(), second: now.getUTCSeconds(),
    day: now.getUTCDate(), month: now.getUTCMonth() + 1, year: now.getUTCFullYear(),
  }]);
  return calls;
}

// For a flow that waits on the user or a timer between its calls: they all
// belong to `session` (the one current now unless given), and none is sent
// once it has ended.
export const sessionCalls = (session = currentSession()) => callsOf(session);

export const {
  getStatus, syncTime, getIoStatus, getSlaves, getConfig, setConfig, setDout, scriptStop, scriptResume, changePassword,
  getLogStatus, getLogRange, clearLog, resendLog, importLog, getCrashLogStatus, getCrashLogRange, debugVariables,
  debugWriteVariable, getDebugLog, debugCommand, otaFromFile, startOta, getOtaStatus,
} = callsOf(undefined);

// Without a token and whatever the session: the device is not logged in.
export const otaLegacy = async (host, fileBytes) => invokeWithoutSlot('rtu_ota_legacy', { host, fileBytes: imageBytes(fileBytes) });

// Straight to the bridge: these two are not queued and not logged.
async function direct(command, args) {
  try {
    return await invoke(command, args);
  } catch (error) {
    throw new Error(errorText(error));
  }
}

export const checkLegacyVersion = (host) => direct('rtu_check_legacy_version', { host });
export const readBundledFirmware = () => direct('rtu_read_build_bin', {});
export const endOtaServing = () => direct('rtu_ota_end_serving', {});
