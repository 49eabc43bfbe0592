import assert from 'node:assert/strict';
import { test } from 'node:test';
import { btFields, btRules, ntpFields, ntpStateView } from './btNtpForm.js';
import { formFromSections, sectionsFromForm } from './fieldTable.js';
import { modbusFields, serialFields } from './serialForm.js';

const serialPage = [...serialFields, ...modbusFields];
const btNtpPage = [...btFields, ...ntpFields];

test('absent members show their defaults', () => {
  assert.deepEqual(formFromSections(serialPage, { serial: {}, modbus: {} }), {
    baud0: 2, parity0: 0, baud1: 2, parity1: 0, slaveId: '1', tcpPort: '502', gateway: 0,
  });
  assert.deepEqual(formFromSections(btNtpPage, { bluetooth: {}, ntp: {} }), {
    btEnabled: false, btName: '', btPin: '0', ntpIface: 0, ntpServer: '', ntpTimezone: '0',
  });
});

test('stored values are shown as the device keeps them', () => {
  const form = formFromSections(btNtpPage, {
    bluetooth: { enabled: '1', name: '<b>Halvin</b>', pin: 1234 }, ntp: { iface: '2', server: null, timezone: 5.5 },
  });
  // A text "1" switches on; a code must equal a choice exactly to select it.
  assert.deepEqual(form, { btEnabled: true, btName: '<b>Halvin</b>', btPin: '1234', ntpIface: '2', ntpServer: '', ntpTimezone: '5.5' });
});

test('a reply without the expected section, or not an object, throws before anything is shown', () => {
  // A reply such as "OK" must not fill the form with defaults that a write would then store.
  for (const reply of [undefined, null, 'OK', 7, [], [{ baud_rate_0: 7 }]]) {
    assert.throws(() => formFromSections(serialPage, { serial: {}, modbus: reply }), /Respuesta inválida/, JSON.stringify(reply));
    assert.throws(() => formFromSections(btNtpPage, { bluetooth: reply, ntp: {} }), /Respuesta inválida/, JSON.stringify(reply));
  }
});

// [field, text typed, value written]
const numberCases = [
  ['slaveId', '300', 300],
  ['tcpPort', '', 0],
  ['btPin', '', 0],
  ['btPin', '12a4', null],
  ['ntpTimezone', '-3', -3],
  ['ntpTimezone', '5.5', 5.5],
];

test('field texts are written through the number conversion', () => {
  const all = [...serialPage, ...btNtpPage];
  const base = formFromSections(all, { serial: {}, modbus: {}, bluetooth: {}, ntp: {} });
  for (const [key, typed, expected] of numberCases) {
    const field = all.find((f) => f.key === key);
    const written = sectionsFromForm(all, { ...base, [key]: typed })[field.section][field.member];
    assert.ok(Object.is(written, expected), `${key} ${JSON.stringify(typed)} -> ${written}`);
  }
  assert.equal(JSON.stringify(sectionsFromForm(btFields, { btEnabled: true, btName: 'x', btPin: 'abc' })),
    '{"bluetooth":{"enabled":1,"name":"x","pin":null}}');
});

test('lists and radios write the chosen code, 0 when no radio is checked', () => {
  const form = { baud0: '0', parity0: '2', baud1: '7', parity1: '1', slaveId: '1', tcpPort: '502', gateway: null };
  assert.deepEqual(sectionsFromForm(serialPage, form), {
    serial: { baud_rate_0: 0, parity_0: 2, baud_rate_1: 7, parity_1: 1 },
    modbus: { slave_id: 1, tcp_port: 502, gateway: 0 },
  });
  assert.deepEqual(sectionsFromForm(serialPage, { ...form, gateway: '2' }).modbus.gateway, 2);
});

test('Bluetooth name and PIN follow the switch', () => {
  assert.deepEqual(btRules({ btEnabled: false }).disabled, { btName: true, btPin: true });
  assert.deepEqual(btRules({ btEnabled: true }).disabled, { btName: false, btPin: false });
});

test('NTP state by the interface in the form and the device time', () => {
  const cases = [
    [0, { time: { synced: true } }, 'Deshabilitado', 'disconnected'],
    [1, { time: { synced: true } }, 'Sincronizado', 'connected'],
    [8, { time: { synced: 1 } }, 'Sincronizando…', 'connecting'],
    [2, {}, 'Sincronizando…', 'connecting'],
  ];
  for (const [iface, status, text, cls] of cases) assert.deepEqual(ntpStateView(iface, status), { text, cls });
});
