import assert from 'node:assert/strict';
import { test } from 'node:test';
import { MODEM_DEVICE_BG96, MODEM_DEVICE_EMPTY, MODEM_DEVICE_LORA_UNKNOWN, MODEM_DEVICE_RAK } from '../constants.js';
import { renderOptions } from '../pageHelpers.js';
import { CREDENTIALS, bandOptions, credentialEnabled, formFromSection, loraState, sectionFromForm } from './loraForm.js';

test('a band that is not listed selects nothing, so the first entry is written', () => {
  const form = formFromSection({ band: 4 });
  assert.equal(renderOptions(bandOptions, form.band).includes('selected'), false);
  assert.equal(renderOptions(bandOptions, 6).includes('value="6" selected'), true);
});

test('sub-band boxes are the bits of the mask', () => {
  const form = formFromSection({ mask: 129 });
  assert.deepEqual(form.subbands, [true, false, false, false, false, false, false, true]);
  assert.equal(sectionFromForm({ ...form, subbands: [false, false, false, false, false, false, false, true] }).mask, 128);
});

test('the written section converts the fields', () => {
  const base = formFromSection({ adr: '1', txpower: 14, appeui: 'A1' });
  const cases = [[{}, { adr: 1, txpower: 14, confirm: 0, appeui: 'A1' }], [{ txpower: '' }, { txpower: 0 }],
    [{ txpower: 'x' }, { txpower: null }], [{ adr: false, confirm: true }, { adr: 0, confirm: 1 }]];
  for (const [changes, expected] of cases) {
    const section = sectionFromForm({ ...base, ...changes });
    for (const [member, value] of Object.entries(expected)) assert.equal(section[member], value, JSON.stringify(changes));
  }
  assert.deepEqual(Object.keys(sectionFromForm(base)).sort(), ['activation', 'adr', 'appeui', 'appkey', 'appskey', 'band',
    'class', 'confirm', 'datarate', 'devaddr', 'mask', 'nwkskey', 'on_at_startup', 'txpower']);
});

test('with another module than LoRa the credentials are left out, never written empty', () => {
  const emptied = Object.fromEntries(CREDENTIALS.map(([name]) => [name, '']));
  const section = sectionFromForm({ ...formFromSection({ band: 5, appkey: 'K' }), ...emptied, otherModule: true });
  assert.deepEqual(Object.keys(section).sort(), ['activation', 'adr', 'band', 'class', 'confirm', 'datarate', 'mask',
    'on_at_startup', 'txpower']);
  assert.equal(section.band, 5);
});

test('OTAA uses AppEUI and AppKEY, ABP the other three', () => {
  const enabledIn = (activation) => CREDENTIALS.filter(([, , , otaa]) => credentialEnabled(activation, otaa)).map(([name]) => name);
  assert.deepEqual(enabledIn(1), ['appeui', 'appkey']);
  assert.deepEqual(enabledIn(0), ['devaddr', 'nwkskey', 'appskey']);
});

test('the LoRa state from the status', () => {
  const cases = [
    [undefined, MODEM_DEVICE_RAK, null, null],
    [{ module_type: MODEM_DEVICE_BG96, status: 4 }, MODEM_DEVICE_BG96, 4,
      { state: { text: 'Módulo WAN no es LoRa', cls: 'disconnected' }, lora: false, code: null, deveui: null }],
    [{ module_type: MODEM_DEVICE_EMPTY }, MODEM_DEVICE_EMPTY, null,
      { state: { text: 'Sin módulo WAN', cls: 'disconnected' }, lora: false, code: null, deveui: null }],
    [{ module_type: MODEM_DEVICE_RAK, status: 4, deveui: 'AC1F09FFFE000001' }, MODEM_DEVICE_RAK, null,
      { state: { text: 'Unido', cls: 'connected' }, lora: true, code: 4, deveui: 'AC1F09FFFE000001' }],
    [{ module_type: MODEM_DEVICE_LORA_UNKNOWN, deveui: '' }, MODEM_DEVICE_LORA_UNKNOWN, 3,
      { state: { text: 'Uniéndose', cls: 'connecting' }, lora: true, code: 3, deveui: null }],
    [{ module_type: MODEM_DEVICE_RAK }, MODEM_DEVICE_RAK, null,
      { state: { text: 'Detectando módulo LoRa…', cls: 'connecting' }, lora: true, code: null, deveui: null }],
    [{ module_type: MODEM_DEVICE_RAK, status: 9 }, MODEM_DEVICE_RAK, null,
      { state: { text: 'Estado 9', cls: 'disconnected' }, lora: true, code: 9, deveui: null }],
    // A cached LoRa type counts even when the status names no module.
    [{ module_type: -1, status: 1 }, MODEM_DEVICE_RAK, null,
      { state: { text: 'Encendiendo', cls: 'connecting' }, lora: true, code: 1, deveui: null }],
  ];
  for (const [info, type, lastCode, expected] of cases) assert.deepEqual(loraState(info, type, lastCode), expected, JSON.stringify(info));
});
