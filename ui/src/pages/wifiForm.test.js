import assert from 'node:assert/strict';
import { test } from 'node:test';
import { formFromSections, sectionsFromForm } from './fieldTable.js';
import { switchTurnedOn, wifiFields, wifiRules, wifiStateView } from './wifiForm.js';

const stored = {
  wifi_ap: { enabled: 1, ssid: 'Halvin-AP', password: 'p1', hide_ssid: 0 },
  wifi_sta: { enabled: '1', ethernet: 0, ssid: 'planta', password: 's', use_static_ip: 1, ip: '10.0.0.5', subnet: '255.0.0.0', gateway: '10.0.0.1' },
};

test('a read and an unchanged write give back every member, switches as numbers', () => {
  const form = formFromSections(wifiFields, stored);
  assert.equal(form.staEnabled, true);
  assert.deepEqual(sectionsFromForm(wifiFields, form), {
    wifi_ap: { enabled: 1, ssid: 'Halvin-AP', hide_ssid: 0, password: 'p1' },
    wifi_sta: { ...stored.wifi_sta, enabled: 1 },
  });
});

test('absent members read as off and empty; a reply without wifi_ap fails', () => {
  const form = formFromSections(wifiFields, { wifi_ap: {}, wifi_sta: {} });
  assert.deepEqual(Object.values(form), [false, '', false, '', false, false, '', '', false, '', '', '']);
  assert.throws(() => formFromSections(wifiFields, { wifi_sta: stored.wifi_sta }), /Respuesta inválida/);
});

test('station and Ethernet exclude each other only when one turns on', () => {
  assert.deepEqual(switchTurnedOn('ethernet', { staEnabled: true, ethernet: true }), { staEnabled: false });
  assert.deepEqual(switchTurnedOn('staEnabled', { staEnabled: true, ethernet: true }), { ethernet: false });
  assert.deepEqual(switchTurnedOn('staEnabled', { staEnabled: false, ethernet: true }), {});
  assert.deepEqual(switchTurnedOn('staticIp', { staticIp: true, ethernet: true }), {});
});

// [switches, disabled keys, shown address fields]
const ruleCases = [
  [{ apEnabled: true, staEnabled: true, ethernet: false, staticIp: true }, [], true],
  [{ apEnabled: false, staEnabled: false, ethernet: true, staticIp: true }, ['staSsid', 'staPassword', 'apSsid', 'apHide', 'apPassword'], true],
  [{ apEnabled: true, staEnabled: false, ethernet: true, staticIp: false }, ['staSsid', 'staPassword'], false],
  [{ apEnabled: true, staEnabled: false, ethernet: false, staticIp: true }, ['staSsid', 'staPassword', 'staticIp'], false],
];

test('switch rules disable and hide the dependent fields', () => {
  for (const [form, disabled, shown] of ruleCases) {
    const rules = wifiRules(form);
    assert.deepEqual(Object.keys(rules.disabled).filter((k) => rules.disabled[k]), disabled, JSON.stringify(form));
    assert.deepEqual(rules.hidden, { ip: !shown, subnet: !shown, gateway: !shown });
  }
});

test('Wi-Fi state from the status code', () => {
  assert.deepEqual(wifiStateView({ info_sta: { status: 3 } }), { text: 'Conectado', cls: 'connected' });
  assert.deepEqual(wifiStateView({ info_sta: { status: 2 } }), { text: 'Conectando', cls: 'connecting' });
  assert.deepEqual(wifiStateView({ info_sta: { status: 9 } }), { text: 'Estado 9', cls: 'disconnected' });
  assert.deepEqual(wifiStateView({}), { text: 'Apagado', cls: 'disconnected' });
});
