// Opening a session of each kind. The ThingsBoard, MQTT and Bluetooth
// sessions exist during their verification step so that the RPC senders can
// use them; listeners hear of a session only once it is verified.
import { getStatus, isRefusal } from './deviceApi.js';
import {
  btRpc, closeFailedLogin, dropSession, invokeQueued, mqttRpc, notifyNewSession, openSession,
} from './session.js';

export async function connectTcp(host, password) {
  const token = await invokeQueued('rtu_auth', { host, password });
  openSession({ kind: 'tcp', host, token });
  notifyNewSession();
}

export async function connectThingsBoard(server, username, password, deviceId) {
  const serverUrl = server.endsWith('/') ? server.slice(0, -1) : server;
  const jwt = await invokeQueued('tb_login', { server: serverUrl, username, password });
  const opened = openSession({ kind: 'thingsboard', serverUrl, deviceId, jwt });
  try {
    await getStatus();
  } catch (error) {
    dropSession(opened);
    throw error;
  }
  notifyNewSession();
}

// A reply carrying `error` means the device refused the password.
async function rpcLogin(opened, send, devicePassword) {
  try {
    const reply = await send('login', devicePassword);
    if (isRefusal(reply)) throw new Error('Contraseña incorrecta');
  } catch (error) {
    await closeFailedLogin(opened);
    throw error;
  }
  notifyNewSession();
}

export async function connectMqtt(host, port, topic, format, username, password, devicePassword) {
  await invokeQueued('mqtt_connect', { host, port, topic, username, password });
  const opened = openSession({ kind: 'mqtt', host, port, topic, format });
  await rpcLogin(opened, mqttRpc, devicePassword);
}

export async function connectBluetooth(address, devicePassword) {
  await invokeQueued('bt_connect', { address });
  const opened = openSession({ kind: 'bt', address });
  await rpcLogin(opened, btRpc, devicePassword);
}

export const scanBluetooth = () => invokeQueued('list_bt_devices', {});
