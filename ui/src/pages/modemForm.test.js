import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  MODEM_DEVICE_BG95_M3, MODEM_DEVICE_BG96, MODEM_DEVICE_CELULAR_UNKNOWN, MODEM_DEVICE_EG91, MODEM_DEVICE_EG915U,
  MODEM_DEVICE_EMPTY, MODEM_DEVICE_LORA_UNKNOWN, MODEM_DEVICE_RAK, MODEM_NETWORK_CAT_M1, MODEM_NETWORK_GSM,
  MODEM_NETWORK_LTE, MODEM_NETWORK_WCDMA,
} from '../constants.js';
import {
  bandLabels, bandLayout, bandsFromMask, formFromSection, maskFromBands, modemState, networkOptions, offeredNetwork,
  sectionFromForm,
} from './modemForm.js';

const labels = (options) => options.map((o) => o.l);

test('the network list offers what the installed modem allows, in the list order', () => {
  const cases = [
    [MODEM_DEVICE_BG96, ['GSM', 'LTE Cat NB1', 'LTE Cat M1']],
    [MODEM_DEVICE_BG95_M3, ['GSM', 'LTE Cat NB1', 'LTE Cat M1']],
    [MODEM_DEVICE_EG91, ['GSM', 'WCDMA', 'LTE']],
    [MODEM_DEVICE_EG915U, ['GSM', 'LTE']],
    [null, ['GSM', 'LTE Cat NB1', 'LTE Cat M1', 'WCDMA', 'LTE']],
    [MODEM_DEVICE_CELULAR_UNKNOWN, ['GSM', 'LTE Cat NB1', 'LTE Cat M1', 'WCDMA', 'LTE']],
  ];
  for (const [type, expected] of cases) assert.deepEqual(labels(networkOptions(type)), expected, String(type));
  // A stored LTE on a BG96 selects GSM, which a write then stores.
  assert.equal(offeredNetwork(networkOptions(MODEM_DEVICE_BG96), MODEM_NETWORK_LTE), MODEM_NETWORK_GSM);
  assert.equal(offeredNetwork(networkOptions(MODEM_DEVICE_BG96), MODEM_NETWORK_CAT_M1), MODEM_NETWORK_CAT_M1);
});

test('the band card shows only for a cellular modem on a network with bands', () => {
  assert.deepEqual(bandLayout(MODEM_DEVICE_EG915U, MODEM_NETWORK_LTE).note, 'LTE · 8 bandas admitidas');
  assert.equal(bandLayout(MODEM_DEVICE_EG915U, MODEM_NETWORK_LTE).supported.has(0), false);
  assert.equal(bandLayout(MODEM_DEVICE_BG96, MODEM_NETWORK_CAT_M1).note, 'LTE Cat M1 · 14 bandas admitidas');
  for (const [type, network] of [[MODEM_DEVICE_EG915U, MODEM_NETWORK_GSM], [MODEM_DEVICE_EG91, MODEM_NETWORK_WCDMA],
    [null, MODEM_NETWORK_LTE], [MODEM_DEVICE_RAK, MODEM_NETWORK_LTE], [MODEM_DEVICE_CELULAR_UNKNOWN, MODEM_NETWORK_LTE]]) {
    assert.equal(bandLayout(type, network).shown, false, `${type}/${network}`);
  }
});

test('band boxes follow the bits of lte_bands, the last band included', () => {
  assert.equal(bandLabels.length, 23);
  assert.equal(bandLabels[22], 'B85');
  const boxes = bandsFromMask(2 ** 22 + 5);
  assert.deepEqual([boxes[0], boxes[1], boxes[2], boxes[22]], [true, false, true, true]);
  assert.equal(maskFromBands(boxes), 2 ** 22 + 5);
  assert.equal(maskFromBands(bandsFromMask(0)), 0);
});

const form = (changes) => ({
  ...formFromSection({ use_data: 1, apn: 'internet', user: 'u', password: 'p', lte_bands: 3 }),
  network: 0, dataEnabled: true, ...changes,
});

test('the written section', () => {
  const cases = [
    ['a PIN with leading zeros loses them', { pinOn: true, pin: '0123' }, { pin: 123 }],
    ['a PIN switch that is off writes 0', { pinOn: false, pin: '4321' }, { pin: 0 }],
    ['a PIN that is not a number writes null', { pinOn: true, pin: '12a' }, { pin: null }],
    ['an empty PIN writes 0', { pinOn: true, pin: '' }, { pin: 0 }],
    ['data off empties the APN members', { dataEnabled: false }, { apn: '', user: '', password: '' }],
    ['data on sends them', {}, { apn: 'internet', user: 'u', password: 'p', use_data: 1, lte_bands: 3 }],
  ];
  for (const [name, changes, expected] of cases) {
    const section = sectionFromForm(form(changes));
    for (const [member, value] of Object.entries(expected)) assert.equal(section[member], value, name);
  }
  assert.deepEqual(Object.keys(sectionFromForm(form({}))).sort(), ['accept_connections', 'apn', 'lte_bands', 'network',
    'on_at_startup', 'password', 'pin', 'use_data', 'use_gps', 'use_sms', 'user']);
});

test('with another module than a cellular modem the APN members are left out, never written empty', () => {
  for (const changes of [{ otherModule: true }, { otherModule: true, dataEnabled: false, apn: '', user: '', password: '' }]) {
    const section = sectionFromForm(form(changes));
    assert.deepEqual(Object.keys(section).sort(), ['accept_connections', 'lte_bands', 'network', 'on_at_startup', 'pin',
      'use_data', 'use_gps', 'use_sms'], JSON.stringify(changes));
    assert.equal(section.use_data, 1);
  }
});

test('a section is shown as the device stores it', () => {
  assert.deepEqual(formFromSection({}), {
    network: 0, onAtStartup: false, acceptConnections: false, pinOn: false, pin: '', useGps: false, useSms: false,
    useData: false, apn: '', user: '', password: '', bands: Array(23).fill(false),
  });
  const shown = formFromSection({ pin: 1234, use_sms: '1', use_gps: 0, network: 4 });
  assert.deepEqual([shown.pinOn, shown.pin, shown.useSms, shown.useGps, shown.network], [true, '1234', true, false, 4]);
});

test('the modem state line', () => {
  const cases = [
    [undefined, MODEM_DEVICE_BG96, null],
    [{ module_type: MODEM_DEVICE_RAK, status: 4 }, MODEM_DEVICE_RAK, ['Módulo instalado no es módem celular', 'disconnected']],
    [{ module_type: MODEM_DEVICE_CELULAR_UNKNOWN }, MODEM_DEVICE_LORA_UNKNOWN, ['Módulo instalado no es módem celular', 'disconnected']],
    [{ module_type: MODEM_DEVICE_EMPTY, status: 6 }, MODEM_DEVICE_EMPTY, ['Sin módulo WAN', 'disconnected']],
    [{ module_type: MODEM_DEVICE_BG96, status: 6 }, MODEM_DEVICE_BG96, ['BG96 · Conectado', 'connected']],
    [{ module_type: MODEM_DEVICE_BG96, status: -3 }, MODEM_DEVICE_BG96, ['BG96 · Sin SIM', 'disconnected']],
    [{ module_type: MODEM_DEVICE_CELULAR_UNKNOWN, status: 3 }, MODEM_DEVICE_CELULAR_UNKNOWN, ['Registrando', 'connecting']],
    [{ module_type: MODEM_DEVICE_EG91, status: 42 }, MODEM_DEVICE_EG91, ['EG91 · Estado 42', 'disconnected']],
    [{ module_type: MODEM_DEVICE_EG915U }, MODEM_DEVICE_EG915U, ['EG915U · Reconectando…', 'connecting']],
    [{ module_type: -1 }, null, ['Detectando módulo WAN…', 'connecting']],
  ];
  for (const [info, type, expected] of cases) {
    const state = modemState(info, type);
    assert.deepEqual(state && [state.text, state.cls], expected, JSON.stringify(info));
  }
});
