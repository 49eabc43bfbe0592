// The one device session of the interface and the RPC senders of each kind.
import { invoke } from './bridge.js';
import { InvokeQueue } from './invokeQueue.js';
import { abandonLogin } from './loginAttempt.js';
import { defaultOfflineConfig } from './offlineConfig.js';
import { forgetLastStatus, resetStatusCache } from './statusCache.js';

const queue = new InvokeQueue(invoke);

let session = null;
let epoch = 0;
const newSessionListeners = new Set();
const scriptCrcListeners = new Set();
const offlineWriteListeners = new Set();

// A call belongs to `owner`, by default the session current when it is made.
export const invokeQueued = (command, args, owner = session) => queue.call(command, args, { owner });
export const invokeWithoutSlot = (command, args) => queue.callWithoutSlot(command, args);

export const currentSession = () => session;
// False once `owner` has been replaced, dropped or disconnected.
export const isCurrent = (owner) => owner !== null && owner === session && !queue.hasEnded(owner);

// The calls of a login under way end when it is abandoned. `answered`
// settles once the native command has, even after the abandon.
const endingWithLogin = new WeakSet();
export function sendForLogin(attempt, command, args) {
  if (!endingWithLogin.has(attempt)) {
    endingWithLogin.add(attempt);
    attempt.onAbandon(() => queue.end(attempt));
  }
  return queue.send(command, args, { owner: attempt });
}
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

// The session replaced ends: nothing more of it is sent, and its calls give
// their slots back.
function replaceSession(next) {
  const ended = session;
  session = next;
  if (ended && ended !== next) queue.end(ended);
}

// Every new session is an object of its own, and starts from a clean status cache.
export function openSession(fields) {
  resetStatusCache();
  replaceSession({ ...fields });
  return session;
}

function requireKind(kind, text) {
  return (owner = session) => {
    if (owner?.kind !== kind) throw new Error(text);
    return owner;
  };
}

export const requireTcp = requireKind('tcp', 'Not in TCP mode');
export const requireThingsBoard = requireKind('thingsboard', 'Not in ThingsBoard mode');
export const requireBt = requireKind('bt', 'Not in BT mode');
export const requireMqtt = requireKind('mqtt', 'Not in MQTT mode');

// Each sender speaks for `owner`, by default the session current now.
export async function btRpc(method, params, owner = session) {
  return invokeQueued('bt_rpc', { method, params }, requireBt(owner));
}

export async function mqttRpc(method, params, owner = session) {
  return invokeQueued('mqtt_rpc', { method, params }, requireMqtt(owner));
}

export async function tbRpcTwoWay(method, params, timeoutMs, owner = session) {
  const { serverUrl: server, deviceId, jwt } = requireThingsBoard(owner);
  const args = { server, deviceId, jwt, method, params };
  if (timeoutMs !== undefined) args.timeoutMs = timeoutMs;
  return queue.call('tb_rpc_twoway', args, { owner, gate: true });
}

export async function tbRpcOneWay(method, params, owner = session) {
  const { serverUrl: server, deviceId, jwt } = requireThingsBoard(owner);
  await invokeQueued('tb_rpc_oneway', { server, deviceId, jwt, method, params }, owner);
}

export const notAConfiguration = 'El archivo no contiene una configuración válida';

// The offline document must be an object of sections: later writes add to it,
// and anything else would lose them or fail half-way. Offline mode is the
// user's latest choice: a login still under way is abandoned.
export function startOffline(document) {
  if (document != null && (typeof document !== 'object' || Array.isArray(document))) {
    throw new Error(notAConfiguration);
  }
  abandonLogin();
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
// The native side keeps one link of each kind: kind -> the last close of it still running.
const closingLinks = new Map();

// Ends once the native link is closed. It is closed after `opening` (a connect
// still on its way, which would open it again) and after any earlier close of
// the kind; a connect of the kind waits for it in turn (`linkClosed`). The
// close takes no slot: it ends the calls over the link that may hold them,
// and nothing the user does next may cancel it.
export function closeLink(kind, opening) {
  const command = disconnectCommands[kind];
  if (!command) return Promise.resolve();
  const before = [closingLinks.get(kind), opening].filter(Boolean);
  const send = () => invokeWithoutSlot(command, {}).catch(() => {});
  const closed = before.length ? Promise.allSettled(before).then(send) : send();
  closingLinks.set(kind, closed);
  closed.then(() => { if (closingLinks.get(kind) === closed) closingLinks.delete(kind); });
  return closed;
}

export const linkClosed = (kind) => closingLinks.get(kind) ?? Promise.resolve();

// Forgets `closed`, sending nothing, unless a newer session (offline mode)
// replaced it while it closed or verified.
export function dropSession(closed) {
  if (session !== closed) return;
  replaceSession(null);
  forgetLastStatus();
}

// The session ends and is forgotten at once, whatever its link's close does:
// the close goes on behind it, and a connect of the kind waits for it
// (`linkClosed`). Settles once the link has closed.
export async function disconnectSession() {
  const closing = session;
  if (closing) queue.end(closing);
  const closed = closeLink(closing?.kind);
  dropSession(closing);
  await closed;
}
