// Device refusals over MQTT and Bluetooth LE, through the real window: a
// reply carrying `error` is shown as a failure, and the device keeps its state.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ownLoopback, startApp, startSim } from './harness.js';
import { acceptedLogin, fillLogin, text, waitText } from './login_steps.js';
import { simState, startBroker, startFakeBluez } from './peers.js';

const ADDRESS = await ownLoopback([80, 502, 1883]);
const PORT = 1883;
const TOPIC = 'halvin/refusals';
const BT_DEVICE = '24:6F:28:00:00:1C';

let broker;
let sim;
let bluez;
let app;

const refuseNext = (method, error) => sim.control('/__sim/rpc_refuse', { method, error });
const contentHas = (wanted, ms) => app.waitFor(
  `return document.getElementById('content').textContent.includes(${JSON.stringify(wanted)});`, ms);
const redStatus = (wanted) => app.waitFor(`return [...document.querySelectorAll('#content .state-off')]
  .some((e) => e.textContent === ${JSON.stringify(wanted)});`);
const clickButton = (label) => app.execute(`[...document.querySelectorAll('#content button')]
  .find((x) => x.textContent === arguments[0]).click();`, label);

before(async () => {
  broker = await startBroker(ADDRESS, PORT);
  sim = await startSim(ADDRESS, ['--mqtt', `${ADDRESS}:${PORT}`, '--topic', TOPIC]);
  bluez = await startFakeBluez();
  bluez.control('AddAdapter', 'hci0', 'tamvik-test');
  bluez.control('AddHalvin', 'hci0', BT_DEVICE, JSON.stringify({ name: 'Halvin Refusals' }));
  app = await startApp({ env: { DBUS_SYSTEM_BUS_ADDRESS: bluez.address } });
});
after(async () => {
  await app?.quit();
  await sim?.stop();
  await broker?.stop();
  await bluez?.stop();
});

test('MQTT: a refused output switch, log clear and clock sync show the device text, and nothing changed', async () => {
  await fillLogin(app, 'mqtt', { 'mqtt-host': ADDRESS, 'mqtt-port': String(PORT), 'mqtt-topic': TOPIC, 'mqtt-rtu-pass': 'admin' });
  await acceptedLogin(app, 'CONECTADO · MQTT');

  // setDout: the switch goes back and the text is the device's.
  await app.click('#nav [data-page="io"]');
  const output = 'label.switch[data-out="2"]';
  await app.waitFor(`return document.querySelector('${output}')?.closest('.io-row').hidden === false;`);
  await app.waitFor("return document.querySelector('#content .pill')?.textContent === 'ON';");
  await refuseNext('setDout', 'Salida bloqueada por el script');
  await app.execute(`document.querySelector('${output}').scrollIntoView({ block: 'center' });`);
  await app.click(output);
  await redStatus('Salida bloqueada por el script');
  assert.equal(await contentHas('OUT2 encendida', 500).catch(() => false), false);
  assert.equal(await app.execute(`return document.querySelector('${output} input').checked;`), false);
  assert.equal((await simState(sim)).dout[2], 0);
  // Words made only of zero-width characters, bidi controls or marks without a base are no words.
  // Each after a refusal in words, so that the status line changes.
  for (const [n, words] of ['\u200b\u2060', '\u200f\u202a\u2066\u061c', '\u0301\u20dd\u05b4'].entries()) {
    await refuseNext('setDout', `Salida bloqueada ${n}`);
    await app.click(output);
    await redStatus(`Salida bloqueada ${n}`);
    await refuseNext('setDout', words);
    await app.click(output);
    await redStatus('El equipo rechazó el pedido');
    assert.equal((await simState(sim)).dout[2], 0, JSON.stringify(words));
  }

  // clearLog: the entries stay in the table and on the device.
  await app.click('#nav [data-page="log"]');
  await contentHas('3 registros');
  await refuseNext('clearLog', 'Log en uso');
  await clickButton('Borrar');
  await app.waitFor('return document.getElementById("confirm-modal-continue") !== null;');
  await app.click('#confirm-modal-continue');
  await redStatus('Log en uso');
  assert.ok(!(await text(app, 'content')).includes('Borrado'));
  assert.equal(await app.execute("return document.querySelectorAll('#content tbody tr').length;"), 3);
  assert.equal((await simState(sim)).log.length, 3);

  // syncTime: the footer error line says so; the device clock stays unsynchronised.
  await app.click('#nav [data-page="dashboard"]');
  await contentHas('Sin sincronización horaria');
  await refuseNext('syncTime', 'Reloj no disponible');
  await clickButton('Sincronizar fecha y hora');
  await app.waitFor("const e = document.getElementById('footer-error'); return !e.hidden && e.textContent === 'Reloj no disponible';");
  assert.ok((await text(app, 'content')).includes('Sin sincronización horaria'));
  assert.equal((await simState(sim)).synced, 0);
});

test('Bluetooth: a password change with a wrong current password keeps the modal open with the device text', async () => {
  await app.click('#disconnect-btn');
  await app.waitFor("return !document.getElementById('login').hidden;");
  await fillLogin(app, 'bt', { 'bt-pass': 'admin' });
  await app.click('#bt-scan');
  await waitText(app, 'bt-scan', 'Escanear', 15_000);
  await app.click(`#bt-device option[value="${BT_DEVICE}"]`);
  await acceptedLogin(app, 'CONECTADO · Bluetooth');

  await app.click('#open-password');
  for (const [id, value] of [['pwd-actual', 'equivocada'], ['pwd-new', 'nueva-clave'], ['pwd-new2', 'nueva-clave']]) {
    await app.type(`#${id}`, value);
  }
  await app.click('#pwd-save');
  await app.waitFor("const e = document.getElementById('pwd-error'); return !e.hidden && e.textContent === 'Contraseña actual incorrecta';");
  assert.deepEqual(await app.execute(`return [document.getElementById('passwordModal').hidden,
    ...['pwd-actual', 'pwd-new', 'pwd-new2'].map((id) => document.getElementById(id).value)];`),
  [false, 'equivocada', 'nueva-clave', 'nueva-clave']);
  const requests = JSON.parse(bluez.control('Requests', BT_DEVICE));
  assert.deepEqual(requests.at(-1), { method: 'changePassword', params: { actual: 'equivocada', next: 'nueva-clave' } });
  assert.equal(JSON.parse(bluez.control('State', BT_DEVICE)).password, 'admin');
  await app.click('#pwd-close');
});
