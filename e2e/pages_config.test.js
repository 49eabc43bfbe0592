// Configuration files through the real window: offline mode, "Exportar JSON"
// and "Importar JSON" against the simulated device.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { ownLoopback, startApp, startSim, until } from './harness.js';
import { fillLogin, text, waitText } from './login_steps.js';

const ADDRESS = await ownLoopback();

let app;
let sim;
let dir;

before(async () => {
  dir = mkdtempSync(join(tmpdir(), 'tamvik-config-'));
  sim = await startSim(ADDRESS);
  app = await startApp();
});
after(async () => {
  await app?.quit();
  await sim?.stop();
  rmSync(dir, { recursive: true, force: true });
});

const control = (path, body) => sim.control(path, body);
const configRequests = async () => (await control('/__sim/requests')).filter((r) => r.path.startsWith('/api/v1/config/'));

/** Presses "Exportar JSON" and answers the save dialog with `path`; resolves with the file's text. */
async function exportTo(name) {
  const path = join(dir, name);
  await app.click('#export-btn');
  await app.pressKey('Save File', 'ctrl+a');
  const env = { ...process.env, DISPLAY: app.display };
  const id = execFileSync('xdotool', ['search', '--onlyvisible', '--name', '^Save File$'], { env, timeout: 5_000 }).toString().trim().split('\n')[0];
  execFileSync('xdotool', ['type', '--window', id, '--delay', '5', path], { env, timeout: 10_000 });
  await app.pressKey('Save File', 'Return');
  await until(() => existsSync(path), `${path} saved`);
  return readFileSync(path, 'utf8');
}

/** Chooses `document` (a text, or a value written as JSON) in the import picker. */
async function importFile(name, document) {
  const path = join(dir, name);
  writeFileSync(path, typeof document === 'string' ? document : JSON.stringify(document));
  await app.type('#import-file', path);
}

// The modal layers that the interface adds to the page body (the password modal is always there, hidden).
const MODAL = 'body > .modal:not(#passwordModal)';
const modalText = () => app.execute(`const card = document.querySelector('${MODAL} .modal-card');
  return card ? [card.querySelector('h3')?.textContent, card.querySelector('p').textContent] : null;`);

async function closeModal() {
  await app.click(`${MODAL} .btn.primary`);
  await app.waitFor(`return !document.querySelector('${MODAL}');`);
}

test('offline: the default document is saved as held, and an imported file becomes the new offline document', async () => {
  // "Cargar JSON…": a broken file stays on the login screen; the text null opens the default document.
  writeFileSync(join(dir, 'broken-login.json'), '{"ntp": ');
  await app.type('#login-file', join(dir, 'broken-login.json'));
  await waitText(app, 'login-error', 'El archivo no es un JSON válido');
  writeFileSync(join(dir, 'null.json'), 'null');
  await app.type('#login-file', join(dir, 'null.json'));
  await waitText(app, 'side-status', 'OFFLINE');
  const saved = await exportTo('offline.json');
  assert.equal(saved.endsWith('}'), true);
  const document = JSON.parse(saved);
  assert.deepEqual(Object.keys(document), ['wifi_ap', 'wifi_sta', 'lora', 'modem', 'mqtt', 'ntp', 'serial', 'modbus', 'sms',
    'bluetooth', 'io', 'script']);
  assert.deepEqual(document.bluetooth, { enabled: 0, name: 'Halvin', pin: 7395 });
  assert.equal(saved, JSON.stringify(document, null, 2));

  const file = { ntp: { iface: 1, server: 'hora.ejemplo', timezone: -3 }, script: { run: 0, _source: 'x' } };
  await importFile('offline-in.json', file);
  await app.waitFor(`return document.getElementById('page-title').textContent === 'Inicio';`);
  assert.equal(JSON.parse(await exportTo('offline-again.json')).ntp.server, 'hora.ejemplo');
  assert.deepEqual(await configRequests(), []);
  await app.click('#disconnect-btn');
  await app.waitFor('return !document.getElementById("login").hidden;');
});

test('connected: an export reads every module in order and saves the device configuration', async () => {
  await fillLogin(app, 'tcp', { 'tcp-host': sim.host, 'tcp-pass': 'admin' });
  await app.click('#login-connect');
  await waitText(app, 'side-status', 'CONECTADO · TCP/IP', 20_000);
  // The Dashboard reads its settings once when shown: let it finish first.
  await until(async () => (await configRequests()).some((r) => r.path === '/api/v1/config/info'), 'the Dashboard\'s settings read');
  await control('/__sim/clear', {});
  const saved = JSON.parse(await exportTo('device.json'));
  assert.deepEqual((await configRequests()).map((r) => `${r.method} ${r.path}`), ['wifi', 'lora', 'modem', 'mqtt', 'ntp', 'serial',
    'modbus', 'sms', 'bt', 'io', 'script', 'info', 'mqtt_cert'].map((m) => `GET /api/v1/config/${m}`));
  const state = (await control('/__sim/state')).sections;
  assert.deepEqual(Object.keys(saved), ['wifi_ap', 'wifi_sta', 'lora', 'modem', 'mqtt', 'ntp', 'serial', 'modbus', 'sms',
    'bluetooth', 'io', 'script', 'info']);
  for (const section of Object.keys(saved)) assert.deepEqual(saved[section], state[section], section);
});

test('connected: a checked file is written whole in one call', async () => {
  await control('/__sim/clear', {});
  const state = (await control('/__sim/state')).sections;
  const file = {
    wifi_sta: state.wifi_sta,
    modem: { ...state.modem, apn: 'internet.ñandú', on_at_startup: 1, network: 2 },
    ntp: { iface: 0, server: 'hora.ejemplo', timezone: -3 },
  };
  await importFile('import.json', file);
  await waitText(app, 'toast', 'Configuración importada correctamente.', 15_000);
  const writes = (await configRequests()).filter((r) => r.method === 'POST');
  assert.deepEqual(writes.map((r) => r.path), ['/api/v1/config/wifi']);
  assert.deepEqual(JSON.parse(writes[0].body), file);
  const sections = (await control('/__sim/state')).sections;
  assert.equal(sections.ntp.server, 'hora.ejemplo');
  assert.equal(sections.modem.apn, 'internet.ñandú');
});

test('connected: a modem network the device cannot use is refused and nothing is written', async () => {
  await control('/__sim/clear', {});
  await importFile('lte.json', { modem: { on_at_startup: 1, network: 4 } });
  await app.waitFor(`return document.querySelector('${MODAL}') !== null;`);
  assert.deepEqual(await modalText(), ['Error al importar',
    'El JSON configura el módem en modo "LTE", que no es compatible con el módem instalado en este equipo (BG96). Se cancela la importación.']);
  await closeModal();

  // A file that changes the network this session rides on asks first; "Cancelar" stops it.
  const { wifi_sta: station } = (await control('/__sim/state')).sections;
  await importFile('wifi.json', { wifi_sta: { ...station, ssid: 'otra-red' } });
  await app.waitFor(`return document.querySelector('${MODAL}') !== null;`);
  assert.equal((await modalText())[0], 'Advertencia');
  assert.match((await modalText())[1], /^El JSON incluye una configuración distinta de la red \(WiFi\/Ethernet\)/);
  await app.click(`${MODAL} .btn:not(.primary)`);
  await app.waitFor(`return !document.querySelector('${MODAL}');`);

  await importFile('broken.json', '{"ntp": ');
  await app.waitFor(`return document.querySelector('${MODAL}') !== null;`);
  assert.deepEqual(await modalText(), ['Error al importar', 'El archivo no es un JSON válido.']);
  await closeModal();

  // Valid JSON that is not an object of sections is no configuration to write.
  await importFile('list.json', [{ ntp: { iface: 0 } }]);
  await app.waitFor(`return document.querySelector('${MODAL}') !== null;`);
  assert.deepEqual(await modalText(), ['Error al importar', 'El archivo no contiene una configuración válida']);
  await closeModal();
  assert.deepEqual((await configRequests()).filter((r) => r.method === 'POST'), []);
  assert.equal(await text(app, 'side-status'), 'CONECTADO · TCP/IP');
});
