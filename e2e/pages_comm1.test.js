// The LAN, Serial y Modbus and Bluetooth / NTP tabs through the real window
// against the simulated device: each reads the device, writes a changed form
// and shows a refusal.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ownLoopback, startApp, startSim } from './harness.js';
import { openPage, simControls, tabSteps } from './config_steps.js';
import { goOffline } from './login_steps.js';
import { simState } from './peers.js';

const ADDRESS = await ownLoopback();
const MARKUP = '<img src=x onerror="window.__pwned=1">';

let app;
let sim;
let device;
let steps;

const field = (key) => `document.querySelector('[data-field="${key}"]')`;
const page = (script) => app.execute(script);
const value = (key) => page(`return ${field(key)}.value;`);
const setField = (key, text) => page(`const f = ${field(key)}; f.value = ${JSON.stringify(text)};
  f.dispatchEvent(new Event('change'));`);
const clickField = (key) => page(`${field(key)}.click();`);

before(async () => {
  sim = await startSim(ADDRESS);
  app = await startApp();
  device = simControls(sim);
  steps = tabSteps(app);
  await device.seed('wifi', { wifi_sta: { ssid: MARKUP } });
  await openPage(app, sim, 'communications');
});
after(async () => {
  await app?.quit();
  await sim?.stop();
});

test('LAN: the device settings and Wi-Fi state are shown, a changed form is written', async () => {
  await steps.loaded();
  assert.equal(await value('staSsid'), MARKUP);
  assert.equal(await page('return document.querySelectorAll("img[src=x]").length + (window.__pwned ?? 0);'), 0);
  await steps.waitPill('Conectado');
  assert.deepEqual(await steps.pill(), ['Conectado', 'conn-state connected']);
  assert.equal(await steps.writeLabel(), 'Aplicar');

  // The eye shows the password, is skipped by Tab and is disabled with its field.
  assert.deepEqual(await page(`const input = ${field('apPassword')}; const eye = input.nextElementSibling; eye.click();
    const shown = [input.type, eye.getAttribute('aria-label'), eye.tabIndex];
    ${field('apEnabled')}.click();
    return [...shown, input.disabled, eye.disabled, ${field('apSsid')}.disabled];`), ['text', 'Ocultar contraseña', -1, true, true, true]);
  await clickField('apEnabled');
  await clickField('ethernet');
  assert.deepEqual(await page(`return [${field('staEnabled')}.checked, ${field('staSsid')}.disabled,
    ${field('staPassword')}.disabled, ${field('ip')}.closest('label').hidden];`), [false, true, true, true]);
  await setField('apSsid', 'Planta-AP');
  await device.control('/__sim/clear', {});
  await steps.apply();
  await steps.waitStatus('Guardado');
  assert.deepEqual(await device.writesTo('wifi'), [{
    wifi_ap: { enabled: 1, hide_ssid: 0, password: 'halvin1234', ssid: 'Planta-AP' },
    wifi_sta: { enabled: 0, ethernet: 1, gateway: '0.0.0.0', ip: '0.0.0.0', password: 'secreto', ssid: MARKUP,
      subnet: '255.255.255.0', use_static_ip: 0 },
  }]);
  assert.equal((await simState(sim)).sections.wifi_sta.ethernet, 1);
  assert.deepEqual(JSON.parse(await page("return localStorage.getItem('rtu_field_hist_wifi_ap_ssid');")), ['Planta-AP']);

  // The access point may have cut the line: a failed read-back is no failure.
  await device.refuseNext('GET', '/api/v1/config/wifi', 'sin respuesta');
  await steps.apply();
  await steps.waitStatus('Cambios aplicados. Si modificó el AP reconéctese a la red.');
});

test('LAN: re-entering the tab shows the last values, kept when the new read fails', async () => {
  await steps.openTab('Serial y Modbus');
  await steps.loaded();
  await device.refuseNext('GET', '/api/v1/config/wifi', 'Módulo ocupado');
  await steps.openTab('LAN');
  await steps.waitStatus('Módulo ocupado');
  assert.deepEqual(await page(`return [${field('apSsid')}.value, ${field('ethernet')}.checked, ${field('staSsid')}.disabled];`),
    ['Planta-AP', true, true]);
  assert.equal(await steps.statusClass(), 'muted state-off');
});

test('Serial y Modbus: both modules are written from the form; a refused write is shown', async () => {
  // Codes that are none of the choices show the first entry and are written as it.
  await device.seed('serial', { serial: { baud_rate_1: 42, parity_1: '1' } });
  await steps.openTab('Serial y Modbus');
  await steps.loaded();
  assert.equal(await value('slaveId'), '1');
  assert.deepEqual(await page(`return ['baud0', 'baud1', 'parity1'].map((k) =>
    document.querySelector('[data-field="' + k + '"]').selectedOptions[0].textContent);`), ['9600', '2400', 'Sin Paridad']);
  // The number inputs hold their ranges: a value outside shows as invalid (the write still sends it).
  const ranges = [['slaveId', '0', false], ['slaveId', '1', true], ['slaveId', '247', true], ['slaveId', '248', false],
    ['tcpPort', '0', false], ['tcpPort', '65535', true], ['tcpPort', '65536', false]];
  assert.deepEqual(await page(`return ${JSON.stringify(ranges)}.map(([key, text]) => {
    const input = document.querySelector('[data-field="' + key + '"]');
    input.value = text;
    return [key, text, input.validity.valid && input.matches(':valid')];
  });`), ranges);
  await setField('baud0', '7');
  await setField('slaveId', '300');
  await setField('tcpPort', '');
  await page(`document.querySelector('[data-field="gateway"][value="2"]').click();`);
  await device.control('/__sim/clear', {});
  await steps.apply();
  await steps.waitStatus('Guardado');
  assert.deepEqual(await device.writesTo('serial'), [{ serial: { baud_rate_0: 7, baud_rate_1: 0, parity_0: 0, parity_1: 0 } }]);
  assert.deepEqual(await device.writesTo('modbus'), [{ modbus: { gateway: 2, slave_id: 300, tcp_port: 0 } }]);

  await device.refuseNext('POST', '/api/v1/config/modbus', 'Puerto Modbus inválido');
  await steps.apply();
  await steps.waitStatus('Puerto Modbus inválido');
  assert.equal(await steps.statusClass(), 'muted state-off');
});

test('Bluetooth / NTP: bt is written before ntp, and not ntp when bt is refused', async () => {
  await steps.openTab('Bluetooth / NTP');
  await steps.loaded();
  assert.equal(await value('btName'), 'Halvin');
  await steps.waitPill('Deshabilitado');
  await setField('btName', 'Halvin-2');
  await setField('btPin', '12a4');
  await setField('ntpIface', '1');
  await setField('ntpTimezone', '5.5');
  await device.control('/__sim/clear', {});
  await steps.apply();
  await steps.waitStatus('Guardado');
  const paths = (await device.control('/__sim/requests')).filter((r) => r.method === 'POST').map((r) => r.path);
  assert.deepEqual(paths, ['/api/v1/config/bt', '/api/v1/config/ntp']);
  assert.deepEqual(await device.writesTo('bt'), [{ bluetooth: { enabled: 1, name: 'Halvin-2', pin: null } }]);
  assert.deepEqual(await device.writesTo('ntp'), [{ ntp: { iface: 1, server: 'pool.ntp.org', timezone: 5.5 } }]);
  // "Actualizar" shows the state of the interface now stored.
  await steps.refresh();
  await steps.waitPill('Sincronizando…');

  await device.control('/__sim/clear', {});
  await device.refuseNext('POST', '/api/v1/config/bt', 'Nombre inválido');
  await steps.apply();
  await steps.waitStatus('Nombre inválido');
  assert.deepEqual(await device.writesTo('ntp'), []);
});

test('an offline session shows nothing of the previous device and saves to its document', async () => {
  await goOffline(app);
  await app.click('#nav [data-page="communications"]');
  await steps.waitPill('Sin datos');
  assert.equal(await value('staSsid'), '');
  assert.equal(await steps.writeLabel(), 'Guardar');
  await steps.waitStatus('Listo');
  await setField('staSsid', 'oficina');
  await steps.apply();
  await steps.waitStatus('Guardado');
  assert.equal(await value('staSsid'), 'oficina');
});
