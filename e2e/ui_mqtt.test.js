// An MQTT login through the real window: a mosquitto broker and the
// simulated device answering JSON-RPC through it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ownLoopback, startApp, startSim } from './harness.js';
import {
  acceptedLogin, dashboardShows, fillLogin, invalidFields, refusedLogin, peerGoesAway, switchOutputOn,
} from './login_steps.js';
import { progressSeen, recordProgress } from './firmware_steps.js';
import { simState, startBroker } from './peers.js';

const PORT = 1883;
// Nothing listens on 8081: the firmware URL of a server the device cannot reach.
const ADDRESS = await ownLoopback([80, 502, PORT, 8081]);
const TOPIC = 'halvin/e2e';

let broker;
let sim;
let app;

before(async () => {
  broker = await startBroker(ADDRESS, PORT);
  sim = await startSim(ADDRESS, ['--mqtt', `${ADDRESS}:${PORT}`, '--topic', TOPIC]);
  app = await startApp();
});
after(async () => {
  await app?.quit();
  await sim?.stop();
  await broker?.stop();
});

test('an incomplete form, a broker that is not there and a wrong device password are refused', async () => {
  await app.click('#login-form .tab[data-kind="mqtt"]');
  assert.equal(await app.execute('return document.getElementById("mqtt-port").value;'), String(PORT));
  await fillLogin(app, 'mqtt', { 'mqtt-host': ADDRESS, 'mqtt-port': ' ', 'mqtt-topic': '' });
  assert.equal(await refusedLogin(app), 'Completá URL del broker, puerto y tópico de RPC');
  assert.deepEqual(await invalidFields(app), ['mqtt-port', 'mqtt-topic']);

  // Nothing listens on the next port.
  await fillLogin(app, 'mqtt', { 'mqtt-port': String(PORT + 1), 'mqtt-topic': TOPIC, 'mqtt-rtu-pass': 'equivocada' });
  assert.deepEqual(await invalidFields(app), []);
  assert.equal(await refusedLogin(app), 'La URL no es correcta.');

  await fillLogin(app, 'mqtt', { 'mqtt-port': String(PORT) });
  assert.equal(await refusedLogin(app), 'Contraseña incorrecta');
  assert.deepEqual(await app.invoke('mqtt_rpc', { method: 'getStatus', params: null }),
    { error: 'No hay sesión MQTT directa activa' });
});

test('an MQTT login shows the Dashboard with the device data and is remembered', async () => {
  await fillLogin(app, 'mqtt', { 'mqtt-rtu-pass': 'admin' });
  await acceptedLogin(app, 'CONECTADO · MQTT');
  await dashboardShows(app, 'MQTT', ADDRESS);
  assert.deepEqual(JSON.parse(await app.execute('return localStorage.getItem("tamvik_last_mqtt");')),
    { host: ADDRESS, port: String(PORT), topic: TOPIC, user: '', pass: '', rtuPass: 'admin', format: '0' });
});

test('switching an output on the I/O page switches the device output', async () => {
  await switchOutputOn(app, 2);
  assert.equal((await simState(sim)).dout[2], 1);
});

test('a firmware URL the device cannot download shows the device\'s text within seconds', async (t) => {
  await app.click('#nav [data-page="maintenance"]');
  await app.click('#content .tabs .tab:nth-child(2)');
  await app.waitFor("return document.getElementById('content').textContent.includes('Desde URL');");
  await app.type('#content input[type=url]', `http://${ADDRESS}:8081/rtu.bin`);
  await recordProgress(app);
  await app.execute("document.querySelector('#content .card:nth-child(2) .btn.primary').click();");
  // Status polls through MQTT come every 5 s.
  const done = await app.waitFor("return !document.querySelector('#content .card:nth-child(2) .btn.primary').disabled;", 15_000)
    .catch(() => false);
  const seen = await progressSeen(app);
  t.diagnostic(JSON.stringify(seen));
  assert.ok(done, JSON.stringify(seen));
  const error = `No se pudo conectar a ${ADDRESS}:8081`;
  assert.equal(seen.at(-1)[3], `!${error}`);
  assert.deepEqual((await simState(sim)).ota, { active: false, written: 0, total: 0, error });
});

test('a broker that goes away sends the user back to the login screen', async () => {
  await peerGoesAway(app, () => broker.stop());
});
