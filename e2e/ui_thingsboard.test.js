// A ThingsBoard ("Varnel+") login through the real window: the simulated
// device behind its ThingsBoard-like server.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ownLoopback, startApp, startSim } from './harness.js';
import {
  acceptedLogin, dashboardShows, fillLogin, invalidFields, refusedLogin, peerGoesAway, switchOutputOn,
} from './login_steps.js';
import { simState } from './peers.js';

const ADDRESS = await ownLoopback([80, 502, 8080]);
const TB = `${ADDRESS}:8080`;
const SERVER = `http://${TB}`;
const UNKNOWN_DEVICE = 'El dispositivo no existe o el identificador no es correcto.';
const LOGIN = { 'tb-server': `${SERVER}/`, 'tb-user': 'tecnico@halvin.local', 'tb-pass': 'tb-secret', 'tb-device': 'halvin-1' };

let sim;
let app;

before(async () => {
  sim = await startSim(ADDRESS, ['--thingsboard', TB]);
  app = await startApp();
});
after(async () => {
  await app?.quit();
  await sim?.stop();
});

test('an incomplete form, wrong credentials and an unknown device are refused', async () => {
  await fillLogin(app, 'thingsboard', { ...LOGIN, 'tb-user': '  ' });
  assert.equal(await refusedLogin(app), 'Completá todos los campos');
  assert.deepEqual(await invalidFields(app), ['tb-user']);

  await fillLogin(app, 'thingsboard', { 'tb-user': LOGIN['tb-user'], 'tb-pass': 'equivocada' });
  assert.deepEqual(await invalidFields(app), []);
  assert.equal(await refusedLogin(app), 'Usuario o contraseña inválidos.');
  await fillLogin(app, 'thingsboard', { 'tb-pass': LOGIN['tb-pass'], 'tb-device': 'halvin-9' });
  assert.equal(await refusedLogin(app), UNKNOWN_DEVICE);
  await fillLogin(app, 'thingsboard', { 'tb-server': TB, 'tb-device': LOGIN['tb-device'] });
  assert.equal(await refusedLogin(app), 'La URL no es correcta.');
  await fillLogin(app, 'thingsboard', { 'tb-server': LOGIN['tb-server'] });
});

test('a ThingsBoard login shows the Dashboard with the device data', async () => {
  await fillLogin(app, 'thingsboard', { 'tb-device': LOGIN['tb-device'] });
  // The server is kept without the trailing "/" it was typed with.
  await acceptedLogin(app, 'CONECTADO · Varnel+', `CONECTADO · Varnel+ · ${SERVER}`);
  await dashboardShows(app, 'Varnel+', SERVER);
});

test('switching an output on the I/O page switches the device output', async () => {
  await switchOutputOn(app, 2);
  assert.equal((await simState(sim)).dout[2], 1);
});

test('a server that goes away sends the user back to the login screen', async () => {
  await peerGoesAway(app, () => sim.stop());
});
