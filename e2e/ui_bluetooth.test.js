// A Bluetooth LE login through the real window: the program's system bus is
// a private D-Bus daemon with a simulated BlueZ and one simulated Halvin.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { startApp } from './harness.js';
import {
  acceptedLogin, dashboardShows, fillLogin, refusedLogin, peerGoesAway, switchOutputOn, text, waitText,
} from './login_steps.js';
import { startFakeBluez } from './peers.js';

const DEVICE = '24:6F:28:00:00:0B';
// Listed before DEVICE, and advertising no name.
const OTHER = '24:6F:28:00:00:0A';

let bluez;
let app;
const deviceState = () => JSON.parse(bluez.control('State', DEVICE));
const options = async () => (await app.execute(
  'return [...document.getElementById("bt-device").options].map((o) => [o.value, o.textContent]);')).sort();
const selected = () => app.execute('return document.getElementById("bt-device").value;');

async function scan() {
  await app.click('#bt-scan');
  assert.equal(await text(app, 'bt-scan'), 'Escaneando…');
  await waitText(app, 'bt-scan', 'Escanear', 15_000);
}

before(async () => {
  bluez = await startFakeBluez();
  bluez.control('AddAdapter', 'hci0', 'tamvik-test');
  bluez.control('AddHalvin', 'hci0', OTHER, JSON.stringify({ name: null }));
  bluez.control('AddHalvin', 'hci0', DEVICE, JSON.stringify({ name: 'Halvin Bomba 3' }));
  app = await startApp({ env: { DBUS_SYSTEM_BUS_ADDRESS: bluez.address } });
});
after(async () => {
  await app?.quit();
  await bluez?.stop();
});

test('a login needs a scan; the scan lists the simulated Halvins; a wrong device password is refused', async () => {
  await fillLogin(app, 'bt', { 'bt-pass': 'equivocada' });
  assert.deepEqual(await options(), []);
  assert.equal(await refusedLogin(app), 'Escaneá y seleccioná un equipo Bluetooth');

  await scan();
  assert.deepEqual(await options(), [[OTHER, `Halvin (${OTHER})`], [DEVICE, `Halvin Bomba 3 (${DEVICE})`]]);
  await app.click(`#bt-device option[value="${DEVICE}"]`);
  assert.equal(await selected(), DEVICE);
  assert.equal(await refusedLogin(app), 'Contraseña incorrecta');
  assert.deepEqual(await app.invoke('bt_rpc', { method: 'getStatus', params: null }), { error: 'No hay conexión BT activa' });
});

test('a Bluetooth login shows the Dashboard with the device data', async () => {
  await fillLogin(app, 'bt', { 'bt-pass': 'admin' });
  await acceptedLogin(app, 'CONECTADO · Bluetooth');
  await dashboardShows(app, 'Bluetooth', DEVICE);
});

test('switching an output on the I/O page switches the device output', async () => {
  await switchOutputOn(app, 2);
  assert.equal(deviceState().dout[2], 1);
});

test('a device that drops the link sends the user back to the login screen', async () => {
  const dropLink = () => bluez.control('SetReplyBehaviour', DEVICE, JSON.stringify({ pieces: 0, then: 'disconnect' }));
  await peerGoesAway(app, dropLink);
});

test('after a restart the stored device is chosen from a new scan, and the login works again', async () => {
  bluez.control('SetReplyBehaviour', DEVICE, '{}');
  await app.restart();
  await app.click('#login-form .tab[data-kind="bt"]');
  assert.equal(await app.execute('return document.getElementById("bt-pass").value;'), 'admin');
  await scan();
  assert.equal(await selected(), DEVICE);
  await acceptedLogin(app, 'CONECTADO · Bluetooth');
});
