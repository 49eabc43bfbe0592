// "Aplicar" on the LoRa page of a device with a cellular modem, and on the
// Módem page of one with a LoRa module: the page cannot show the credentials
// or the APN, and the device keeps them.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ownLoopback, startApp, startSim } from './harness.js';
import { openPage, simControls, tabSteps } from './config_steps.js';
import { simState } from './peers.js';

const ADDRESS = await ownLoopback();
const LORA_KEYS = {
  appeui: '70B3D57ED0000001', appkey: '2B7E151628AED2A6ABF7158809CF4F3C', devaddr: '26011BDA',
  nwkskey: '00112233445566778899AABBCCDDEEFF', appskey: 'FFEEDDCCBBAA99887766554433221100',
};
const APN = { apn: 'internet.movil', user: 'usuario', password: 'clave' };

let app;
let sim;
let device;
let steps;

// The value and disabled state of the inputs captioned `labels`.
const shownFields = (labels) => app.execute(`return arguments[0].map((label) => {
  const input = [...document.querySelectorAll('#content label')]
    .find((l) => [...l.children].some((c) => c.tagName === 'SPAN' && c.textContent === label)).querySelector('input');
  return [input.value, input.disabled];
});`, labels);

before(async () => {
  sim = await startSim(ADDRESS);
  device = simControls(sim);
  await device.seed('lora', { lora: { band: 5, activation: 1, ...LORA_KEYS } });
  await device.seed('modem', { modem: { use_data: 1, ...APN } });
  app = await startApp();
  steps = tabSteps(app);
  await openPage(app, sim, 'communications');
});
after(async () => {
  await app?.quit();
  await sim?.stop();
});

test('a device keeps its LoRa keys and its APN when the page of the other module is applied', async () => {
  // The simulated device reports a BG96 cellular modem.
  await steps.openTab('LoRa');
  await steps.waitPill('Módulo WAN no es LoRa');
  await steps.loaded();
  assert.deepEqual(await shownFields(['AppEUI', 'AppKEY', 'DevADDR', 'NwksKEY', 'AppsKEY']), Array(5).fill(['', true]));
  await device.control('/__sim/clear', {});
  await steps.apply();
  await steps.waitStatus('Guardado');
  const [loraWrite] = await device.writesTo('lora');
  assert.deepEqual(Object.keys(loraWrite.lora).sort(), ['activation', 'adr', 'band', 'class', 'confirm', 'datarate', 'mask',
    'on_at_startup', 'txpower']);
  const { lora } = (await simState(sim)).sections;
  assert.deepEqual(Object.fromEntries(Object.keys(LORA_KEYS).map((key) => [key, lora[key]])), LORA_KEYS);

  // Now a LoRa module: the page shows the keys the device kept.
  await device.control('/__sim/info_modem', { module_type: 4, status: 4, deveui: 'AC1F09FFFE000001' });
  await steps.refresh();
  await steps.waitPill('Unido');
  await steps.waitStatus('Listo');
  assert.deepEqual(await shownFields(['AppEUI', 'AppKEY', 'DevADDR']),
    [[LORA_KEYS.appeui, false], [LORA_KEYS.appkey, false], [LORA_KEYS.devaddr, true]]);

  await steps.openTab('Módem');
  await steps.waitPill('Módulo instalado no es módem celular');
  await steps.loaded();
  assert.deepEqual(await shownFields(['APN', 'Usuario', 'Contraseña']), Array(3).fill(['', true]));
  await device.control('/__sim/clear', {});
  await steps.apply();
  await steps.waitStatus('Guardado');
  const [modemWrite] = await device.writesTo('modem');
  assert.deepEqual(Object.keys(modemWrite.modem).sort(), ['accept_connections', 'lte_bands', 'network', 'on_at_startup', 'pin',
    'use_data', 'use_gps', 'use_sms']);
  const { modem } = (await simState(sim)).sections;
  assert.deepEqual([modem.apn, modem.user, modem.password, modem.use_data], [APN.apn, APN.user, APN.password, 1]);
});
