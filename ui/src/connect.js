// Opening a session of each kind. The ThingsBoard, MQTT and Bluetooth
// sessions exist during their verification step so that the RPC senders can
// use them; listeners hear of a session only once it is verified. Each login
// is an attempt (loginAttempt.js): once the user has chosen something else,
// no answer of it opens a session or tells anyone, its calls give back their
// slots at once, and its own native link is closed.
import { isRefusal, noteStatus, runOperation } from './deviceApi.js';
import { beginLogin } from './loginAttempt.js';
import {
  btRpc, closeLink, disconnectSession, dropSession, invokeQueued, linkClosed, mqttRpc, notifyNewSession, openSession, sendForLogin,
} from './session.js';

export async function connectTcp(host, password, attempt = beginLogin()) {
  const token = await attempt.step(sendForLogin(attempt, 'rtu_auth', { host, password }).answer);
  openSession({ kind: 'tcp', host, token });
  notifyNewSession();
}

// The status is noted only once the login is known to be still wanted.
export async function connectThingsBoard(server, username, password, deviceId, attempt = beginLogin()) {
  const serverUrl = server.endsWith('/') ? server.slice(0, -1) : server;
  const jwt = await attempt.step(sendForLogin(attempt, 'tb_login', { server: serverUrl, username, password }).answer);
  const opened = openSession({ kind: 'thingsboard', serverUrl, deviceId, jwt });
  try {
    noteStatus(await attempt.step(runOperation('getStatus')), opened);
  } catch (error) {
    dropSession(opened);
    throw error;
  }
  notifyNewSession();
}

// Sends the native connect of `kind` once an earlier link of the kind has
// closed. Until the link is taken (by its verified session, or by the failure
// that closes it), abandoning the login closes it as soon as its native
// connect has answered. Answers the function that takes it.
async function openLink(attempt, kind, command, args) {
  await attempt.step(linkClosed(kind));
  const { answer: connecting, answered } = sendForLogin(attempt, command, args);
  const takeLink = attempt.onAbandon(() => closeLink(kind, answered));
  try {
    await attempt.step(connecting);
  } catch (error) {
    // A connect that failed left no link behind.
    if (!attempt.abandoned) takeLink();
    throw error;
  }
  return takeLink;
}

// A reply carrying `error` means the device refused the password. A failed
// login closes its session; an abandoned one's link is closed already.
async function rpcLogin(attempt, takeLink, send, devicePassword) {
  try {
    const reply = await attempt.step(send('login', devicePassword));
    if (isRefusal(reply)) throw new Error('Contraseña incorrecta');
  } catch (error) {
    if (!attempt.abandoned) {
      takeLink();
      await disconnectSession();
    }
    throw error;
  }
  takeLink();
  notifyNewSession();
}

export async function connectMqtt(host, port, topic, format, username, password, devicePassword, attempt = beginLogin()) {
  const takeLink = await openLink(attempt, 'mqtt', 'mqtt_connect', { host, port, topic, username, password });
  openSession({ kind: 'mqtt', host, port, topic, format });
  await rpcLogin(attempt, takeLink, mqttRpc, devicePassword);
}

export async function connectBluetooth(address, devicePassword, attempt = beginLogin()) {
  const takeLink = await openLink(attempt, 'bt', 'bt_connect', { address });
  openSession({ kind: 'bt', address });
  await rpcLogin(attempt, takeLink, btRpc, devicePassword);
}

export const scanBluetooth = () => invokeQueued('list_bt_devices', {});
