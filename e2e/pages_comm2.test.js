// The Modem, MQTT and LoRa tabs through the real window against the
// simulated device: each reads the device, writes a changed form, and shows
// a refusal.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { VARNEL_CERTIFICATE, VARNEL_MQTT_URI } from '../ui/src/pages/varnelService.js';
import { ownLoopback, startApp, startSim } from './harness.js';
import { goOffline, waitText } from './login_steps.js';

const ADDRESS = await ownLoopback();
const MARKUP = '<img src=x onerror="window.__pwned=1">';

let app;
let sim;

const control = (path, body) => sim.control(path, body);
const refuseNext = (method, path, error) => control('/__sim/behaviour', {
  reply: { status: 200, body: JSON.stringify({ ok: false, error, data: null }) }, count: 1, only: { method, path },
});
const writesTo = async (module) => (await control('/__sim/requests'))
  .filter((r) => r.method === 'POST' && r.path === `/api/v1/config/${module}`).map((r) => JSON.parse(r.body));

// The control of the label (a field caption or a switch or check-box text).
const ctl = (label) => `[...document.querySelectorAll('#content label')]
  .find((l) => [...l.children].some((c) => c.tagName === 'SPAN' && c.textContent === ${JSON.stringify(label)}))
  .querySelector('input, select, textarea')`;
const page = (script) => app.execute(script);
const choose = (label, value) => page(`const c = ${ctl(label)}; c.value = ${JSON.stringify(String(value))};
  c.dispatchEvent(new Event('change'));`);
const setText = (label, value) => page(`const c = ${ctl(label)}; c.value = ${JSON.stringify(value)};
  c.dispatchEvent(new Event('input'));`);
const tick = (label) => page(`${ctl(label)}.click();`);
const prop = (label, name) => page(`return ${ctl(label)}.${name};`);
const clickButton = (text) => page(`[...document.querySelectorAll('#content button')]
  .find((b) => b.textContent === ${JSON.stringify(text)}).click();`);
const options = (label) => page(`return [...${ctl(label)}.options].map((o) => o.textContent);`);
const waitStatus = (expected, ms = 10_000) => app.waitFor(
  `return document.querySelector('.comm-actions .muted')?.textContent === ${JSON.stringify(expected)};`, ms);
const waitPill = (expected, ms = 10_000) => app.waitFor(
  `return document.querySelector('#content .conn-state')?.textContent === ${JSON.stringify(expected)};`, ms);
const waitHeld = async (count) => {
  for (let i = 0; i < 200 && (await control('/__sim/held')).waiting !== count; i += 1) await sleep(50);
  assert.equal((await control('/__sim/held')).waiting, count, 'requests the device holds');
};
const waitLoaded = () => app.waitFor("return document.querySelector('.comm-actions .btn.primary')?.disabled === false;");
const apply = () => page("document.querySelector('.comm-actions .btn.primary').click();");
const openTab = (label) => page(`[...document.querySelectorAll('#content .tabs .tab')]
  .find((t) => t.textContent === ${JSON.stringify(label)}).click();`);

before(async () => {
  sim = await startSim(ADDRESS);
  app = await startApp();
  const token = await control('/__sim/token');
  await fetch(`http://${sim.host}/api/v1/config/modem`, {
    method: 'POST', headers: { 'X-Token': token }, body: JSON.stringify({ modem: { apn: MARKUP } }),
    signal: AbortSignal.timeout(5_000),
  });
  await page(`document.getElementById('tcp-host').value = ${JSON.stringify(sim.host)};
    document.getElementById('tcp-pass').value = 'admin';`);
  await app.click('#login-connect');
  await waitText(app, 'side-status', 'CONECTADO · TCP/IP', 20_000);
  await app.click('#nav [data-page="communications"]');
});
after(async () => {
  await app?.quit();
  await sim?.stop();
});

// Positions in the band list that a BG96 supports on LTE Cat M1.
const BG96_CAT_M1_MASK = [...Array(23).keys()].filter((i) => ![5, 12, 14, 16, 18, 19, 20, 21, 22].includes(i))
  .reduce((mask, i) => mask + 2 ** i, 0);

test('Módem: limited to the BG96, bands chosen and written', async () => {
  await openTab('Módem');
  await waitLoaded();
  await waitPill('BG96 · Registrando');
  assert.equal(await prop('APN', 'value'), MARKUP);
  assert.equal(await page('return document.querySelectorAll("img[src=x]").length + (window.__pwned ?? 0);'), 0);
  assert.deepEqual(await options('Tecnología'), ['GSM', 'LTE Cat NB1', 'LTE Cat M1']);
  assert.deepEqual([await prop('Tecnología', 'disabled'), await prop('APN', 'disabled')], [false, false]);
  assert.equal(await page("return document.querySelector('.band-grid').closest('.card').hidden;"), true);

  await choose('Tecnología', 2);
  await app.waitFor("return document.querySelector('.band-grid').closest('.card').hidden === false;");
  assert.equal(await page("return document.querySelector('.band-grid').previousElementSibling.textContent;"),
    'Seleccionar todasNingunaLTE Cat M1 · 14 bandas admitidas');
  await clickButton('Seleccionar todas');
  await tick('PIN');
  await page("const p = document.querySelector('input[aria-label=\"PIN\"][type=text]'); p.value = '0123';");
  await setText('APN', 'iot.example');
  await control('/__sim/clear', {});
  await apply();
  await waitStatus('Guardado');
  const expected = {
    accept_connections: 0, apn: 'iot.example', lte_bands: BG96_CAT_M1_MASK, network: 2, on_at_startup: 1, password: '',
    pin: 123, use_data: 1, use_gps: 0, use_sms: 0, user: '',
  };
  assert.deepEqual(await writesTo('modem'), [{ modem: expected }]);
  assert.deepEqual((await control('/__sim/state')).sections.modem, expected);

  await refuseNext('POST', '/api/v1/config/modem', 'Módem ocupado');
  await apply();
  await waitStatus('Módem ocupado');
  assert.equal(await page("return document.querySelector('.comm-actions .muted').className;"), 'muted state-off');
});

test('Módem: a read answered after a write does not bring the old values back', async () => {
  const read = { method: 'GET', path: '/api/v1/config/modem' };
  const stored = (await control('/__sim/state')).sections.modem;
  await control('/__sim/behaviour', {
    reply: { status: 200, body: JSON.stringify({ ok: true, error: null, data: stored }) }, count: 1, only: read,
  });
  await control('/__sim/hold', read);
  try {
    await clickButton('Actualizar');
    await waitHeld(1);  // the read has reached the device before the write
    await setText('APN', 'nuevo.apn');
    await apply();
    await waitStatus('Guardado');
  } finally {
    await control('/__sim/release', {});
  }
  await waitHeld(0);  // the old values are on their way back
  assert.equal(await prop('APN', 'value'), 'nuevo.apn');
  assert.equal((await control('/__sim/state')).sections.modem.apn, 'nuevo.apn');
});

test('Módem: an EG915U keeps the bands while on GSM and clears them on the way back to LTE', async () => {
  const checkedBands = () => page("return [...document.querySelectorAll('.band-grid input')].filter((b) => b.checked).length;");
  const bandCardHidden = () => page("return document.querySelector('.band-grid').closest('.card').hidden;");
  await control('/__sim/info_modem', { module_type: 3, status: 6 });
  await clickButton('Actualizar');
  await waitStatus('Listo');
  await waitPill('EG915U · Conectado');
  assert.deepEqual(await options('Tecnología'), ['GSM', 'LTE']);
  await choose('Tecnología', 4);
  assert.equal(await page("return document.querySelector('.band-grid').previousElementSibling.lastChild.textContent;"),
    'LTE · 8 bandas admitidas');
  await clickButton('Seleccionar todas');
  assert.equal(await checkedBands(), 8);
  await choose('Tecnología', 0);
  assert.deepEqual([await bandCardHidden(), await checkedBands()], [true, 8]);
  await choose('Tecnología', 4);
  assert.deepEqual([await bandCardHidden(), await checkedBands()], [false, 0]);
});

test('MQTT: ThingsBoard format with the Varnel+ settings is written and read back', async () => {
  await openTab('MQTT');
  await waitLoaded();
  await waitPill('Desconectado');
  const formDisabled = async () => [
    ...await Promise.all(['Interfaz', 'Formato', 'URI', 'Watchdog', 'Certificado (dejar en blanco si no se usa)']
      .map((label) => prop(label, 'disabled'))),
    await page("return [...document.querySelectorAll('#content .card button')].every((b) => b.disabled);"),
  ];
  assert.deepEqual(await formDisabled(), [false, true, true, true, true, true]);
  await choose('Interfaz', 1);
  assert.deepEqual(await formDisabled(), [false, false, false, false, false, false]);
  await setText('Watchdog', '0');
  await choose('Formato', 2);
  const topicShown = () => page(`return [${ctl('Watchdog')}.value, ${ctl('Telemetry Topic')}.value,
    ${ctl('Telemetry Topic')}.closest('label').hidden];`);
  assert.deepEqual(await topicShown(), ['10', 'v1/devices/me/telemetry', true]);
  // Another format shows the ThingsBoard topics it was given.
  await choose('Formato', 0);
  assert.deepEqual(await topicShown(), ['10', 'v1/devices/me/telemetry', false]);
  await choose('Formato', 2);
  await page(`${ctl('Access token')}.id = 'mqtt-user-field';`);
  await app.type('#mqtt-user-field', 'tok123');
  assert.equal(await prop('Client ID', 'value'), 'tok123');
  await clickButton('Configuración Varnel+');
  await control('/__sim/clear', {});
  await apply();
  await waitStatus('Guardado');
  const requests = (await control('/__sim/requests')).map((r) => `${r.method} ${r.path}`);
  assert.deepEqual(requests, ['POST /api/v1/config/mqtt', 'GET /api/v1/config/mqtt']);
  assert.deepEqual(await writesTo('mqtt'), [{
    mqtt: {
      attribute_topic: 'v1/devices/me/attributes', certificate: VARNEL_CERTIFICATE, client_id: 'tok123', format: 2,
      iface: 1, password: '', rpc_topic: 'v1/devices/me/rpc/request/+', telemetry_topic: 'v1/devices/me/telemetry',
      uri: VARNEL_MQTT_URI, user: 'tok123', watchdog: 10,
    },
  }]);
  assert.equal(await prop('Certificado (dejar en blanco si no se usa)', 'value'), VARNEL_CERTIFICATE);

  await refuseNext('GET', '/api/v1/config/mqtt', 'Sin memoria');
  await clickButton('Actualizar');
  await waitStatus('Sin memoria');
});

test('LoRa: disabled for a cellular modem, written once the device reports a LoRa module', async () => {
  await openTab('LoRa');
  await waitPill('Módulo WAN no es LoRa');
  assert.deepEqual([await prop('Banda', 'disabled'), await prop('AppEUI', 'disabled')], [true, true]);

  await control('/__sim/info_modem', { module_type: 4, status: 4, deveui: 'AC1F09FFFE000001' });
  await clickButton('Actualizar');
  await waitStatus('Listo');
  await waitPill('Unido');
  await app.waitFor(`return ${ctl('DevEUI')}.value === 'AC1F09FFFE000001';`);
  await waitLoaded();
  await choose('Modo activación', 1);
  assert.deepEqual([await prop('AppEUI', 'disabled'), await prop('DevADDR', 'disabled')], [false, true]);
  await setText('AppEUI', 'A1B2');
  await setText('AppKEY', 'K3Y');
  await choose('Banda', 6);
  await tick('1');
  await tick('8');
  await control('/__sim/clear', {});
  await apply();
  await waitStatus('Guardado');
  assert.deepEqual(await writesTo('lora'), [{
    lora: {
      activation: 1, adr: 0, appeui: 'A1B2', appkey: 'K3Y', appskey: '', band: 6, class: 0, confirm: 0, datarate: 0,
      devaddr: '', mask: 129, nwkskey: '', on_at_startup: 0, txpower: 0,
    },
  }]);

  await refuseNext('POST', '/api/v1/config/lora', 'Parámetro inválido');
  await apply();
  await waitStatus('Parámetro inválido');
});

test('offline: the Módem tab works on the document alone, with every network', async () => {
  await goOffline(app);
  await app.click('#nav [data-page="communications"]');
  await control('/__sim/clear', {});
  await openTab('Módem');
  await waitLoaded();
  await waitPill('Sin datos');
  assert.equal(await page("return document.querySelector('.comm-actions .btn.primary').textContent;"), 'Guardar');
  assert.deepEqual(await options('Tecnología'), ['GSM', 'LTE Cat NB1', 'LTE Cat M1', 'WCDMA', 'LTE']);
  await choose('Tecnología', 4);
  assert.equal(await page("return document.querySelector('.band-grid').closest('.card').hidden;"), true);
  await apply();
  await waitStatus('Guardado');
  assert.deepEqual(await control('/__sim/requests'), []);
});
