// The one device session of the interface and the RPC senders of each kind.
import { invoke } from './bridge.js';
import { InvokeQueue } from './invokeQueue.js';
import { defaultOfflineConfig } from './offlineConfig.js';
import { forgetLastStatus, resetStatusCache } from './statusCache.js';

const queue = new InvokeQueue(invoke);

let session = null;
let epoch = 0;
const newSessionListeners = new Set();
const scriptCrcListeners = new Set();
const offlineWriteListeners = new Set();

export const invokeQueued = (command, args) => queue.call(command, args);
export const invokeWithoutSlot = (command, args) => queue.callWithoutSlot(command, args);

export const currentSession = () => session;
export const hasSession = () => session !== null;
export const sessionKind = () => session?.kind ?? null;

const sessionKeys = {
  offline: () => 'offline',
  tcp: (s) => `tcp:${s.host}`,
  thingsboard: (s) => `tb:${s.serverUrl}:${s.deviceId}`,
  bt: (s) => `bt:${s.address}`,
  mqtt: (s) => `mqtt:${s.host}:${s.port}:${s.topic}`,
  serialport: (s) => `serial:${s.port}`,
};

export const sessionKey = () => (session ? sessionKeys[session.kind](session) : 'none');

const fieldOfKind = (kind, field) => () => (session?.kind === kind ? session[field] : null);
export const tcpHost = fieldOfKind('tcp', 'host');
export const thingsBoardServer = fieldOfKind('thingsboard', 'serverUrl');
export const btAddress = fieldOfKind('bt', 'address');
export const mqttHost = fieldOfKind('mqtt', 'host');

function addListener(set, listener) {
  set.add(listener);
  return () => set.delete(listener);
}

export const onNewSession = (listener) => addListener(newSessionListeners, listener);
export const onScriptCrc = (listener) => addListener(scriptCrcListeners, listener);
// Heard after every write to the offline document, so that its unsaved mark shows at once.
export const onOfflineWrite = (listener) => addListener(offlineWriteListeners, listener);

function notify(set, label, ...args) {
  for (const listener of [...set]) {
    try {
      listener(...args);
    } catch (error) {
      console.error(`[api] ${label} listener`, error);
    }
  }
}

export const notifyNewSession = () => notify(newSessionListeners, 'onNewSession');
export const notifyScriptCrc = (crc) => notify(scriptCrcListeners, 'onScriptCrc', crc);

// Every new session starts from a clean status cache.
export function openSession(fields) {
  resetStatusCache();
  session = fields;
  return session;
}

function requireKind(kind, text) {
  return () => {
    if (session?.kind !== kind) throw new Error(text);
    return session;
  };
}

export const requireTcp = requireKind('tcp', 'Not in TCP mode');
export const requireThingsBoard = requireKind('thingsboard', 'Not in ThingsBoard mode');
export const requireBt = requireKind('bt', 'Not in BT mode');
export const requireMqtt = requireKind('mqtt', 'Not in MQTT mode');

export async function btRpc(method, params) {
  requireBt();
  return invokeQueued('bt_rpc', { method, params });
}

export async function mqttRpc(method, params) {
  requireMqtt();
  return invokeQueued('mqtt_rpc', { method, params });
}

export async function tbRpcTwoWay(method, params, timeoutMs) {
  const { serverUrl: server, deviceId, jwt } = requireThingsBoard();
  const args = { server, deviceId, jwt, method, params };
  if (timeoutMs !== undefined) args.timeoutMs = timeoutMs;
  return queue.throughTbGate(() => invokeQueued('tb_rpc_twoway', args));
}

export async function tbRpcOneWay(method, params) {
  const { serverUrl: server, deviceId, jwt } = requireThingsBoard();
  await invokeQueued('tb_rpc_oneway', { server, deviceId, jwt, method, params });
}

export const notAConfiguration = 'El archivo no contiene una configuración válida';

// The offline document must be an object of sections: later writes add to it,
// and anything else would lose them or fail half-way.
export function startOffline(document) {
  if (document != null && (typeof document !== 'object' || Array.isArray(document))) {
    throw new Error(notAConfiguration);
  }
  epoch += 1;
  openSession({ kind: 'offline', config: document ?? defaultOfflineConfig(), dirty: false });
  notifyNewSession();
}

export function offlineConfig() {
  if (session?.kind !== 'offline') throw new Error('Not in offline mode');
  return session.config;
}

export const isOfflineDirty = () => session?.kind === 'offline' && session.dirty;

export function markOfflineWrite(offline) {
  offline.dirty = true;
  notify(offlineWriteListeners, 'onOfflineWrite');
}
export const offlineEpoch = () => epoch;

const disconnectCommands = { mqtt: 'mqtt_disconnect', serialport: 'serial_disconnect', bt: 'bt_disconnect' };

// Ends once the native link is closed, so that no new login races its closing.
async function closeLink(kind) {
  const command = disconnectCommands[kind];
  if (command) await invokeQueued(command, {}).catch(() => {});
}

// Forgets `closed`, sending nothing, unless a newer session (offline mode)
// replaced it while it closed or verified.
export function dropSession(closed) {
  if (session !== closed) return;
  session = null;
  forgetLastStatus();
}

export async function disconnectSession() {
  const closing = session;
  queue.rejectWaiting();
  await closeLink(closing?.kind);
  dropSession(closing);
}

// Closes a session whose login failed; a newer one the user opened meanwhile
// stays, and only the failed session's link is closed.
export async function closeFailedLogin(opened) {
  if (session === opened) await disconnectSession();
  else await closeLink(opened.kind);
}
