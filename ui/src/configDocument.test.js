import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  buildExportDocument, channelChanged, deepEqual, loraFinding, modemFinding, onAtStartup, serializeConfiguration, sessionChannel,
} from './configDocument.js';
import { defaultOfflineConfig, readOfflineModule, writeOfflineModule } from './offlineConfig.js';

test('structural equality ignores member order and never mixes numbers and texts', () => {
  const cases = [
    [{ a: 1, b: [1, { c: 'x' }] }, { b: [1, { c: 'x' }], a: 1 }, true],
    [1, '1', false],
    [{ a: 1 }, { a: '1' }, false],
    [[], {}, false],
    [{ a: undefined }, { b: undefined }, false],
    [{ a: 1 }, { a: 1, b: 2 }, false],
    [[1, 2], [2, 1], false],
    [null, {}, false],
    [null, null, true],
    ['', '', true],
  ];
  for (const [a, b, equal] of cases) {
    assert.equal(deepEqual(a, b), equal, `${JSON.stringify(a)} vs ${JSON.stringify(b)}`);
    assert.equal(deepEqual(b, a), equal);
  }
});

test('an export puts the wifi sections first, the bt reply under bluetooth, and the certificate into mqtt', () => {
  const replies = {
    wifi: { wifi_ap: { ssid: 'ap' }, wifi_sta: { ssid: 'sta' } }, lora: { band: 1 }, modem: {}, mqtt: { uri: 'u', certificate: '' },
    ntp: {}, serial: {}, modbus: {}, sms: { phones: [] }, bt: { name: 'H' }, io: {}, script: { run: 1 }, info: { title: 't' },
  };
  const document = buildExportDocument(replies, 'PEM');
  assert.deepEqual(Object.keys(document), ['wifi_ap', 'wifi_sta', 'lora', 'modem', 'mqtt', 'ntp', 'serial', 'modbus', 'sms',
    'bluetooth', 'io', 'script', 'info']);
  assert.deepEqual(document.mqtt, { uri: 'u', certificate: 'PEM' });
  assert.deepEqual(document.bluetooth, { name: 'H' });
  // Without a certificate the reply stays as it came; a missing one is appended.
  assert.equal(buildExportDocument(replies, undefined).mqtt, replies.mqtt);
  assert.deepEqual(Object.keys(buildExportDocument({ ...replies, mqtt: { uri: 'u' } }, 'PEM').mqtt), ['uri', 'certificate']);
});

test('the file is two-space JSON without a final newline, UTF-8 text kept, absent members left out', () => {
  const document = defaultOfflineConfig();
  writeOfflineModule('wifi', { wifi_ap: { ssid: 'Añoranza' } }, document);
  const text = serializeConfiguration(document);
  assert.equal(text.endsWith('\n'), false);
  assert.match(text, /^\{\n {2}"wifi_ap": \{\n {4}"ssid": "Añoranza"\n {2}\},\n {2}"lora": \{\n {4}"on_at_startup": 0,/);
  assert.equal('wifi_sta' in JSON.parse(text), false);
});

test('offline reads and writes map modules onto sections', () => {
  const document = defaultOfflineConfig();
  assert.notEqual(defaultOfflineConfig(), defaultOfflineConfig());
  assert.deepEqual(readOfflineModule('info', document), {});
  assert.deepEqual(readOfflineModule('mqtt_cert', {}), { certificate: '' });
  assert.deepEqual(readOfflineModule('wifi', {}), { wifi_ap: {}, wifi_sta: {} });
  writeOfflineModule('script', { script: { asm: 'QQ==' } }, document);
  assert.deepEqual(document.script, { run: 0, asm: 'QQ==', code: '', _source: '' });
  writeOfflineModule('bt', { bluetooth: { enabled: 1 } }, document);
  assert.deepEqual(readOfflineModule('bt', document), { enabled: 1 });
  writeOfflineModule('ntp', {}, document);
  assert.equal('ntp' in document, false);
});

test('on at start-up: a missing value is off, digits and true are on', () => {
  const cases = [[undefined, false], [{}, false], [{ on_at_startup: 0 }, false], [{ on_at_startup: 1 }, true],
    [{ on_at_startup: '1' }, true], [{ on_at_startup: true }, true], [{ on_at_startup: 'sí' }, false], [{ on_at_startup: '0' }, false]];
  for (const [section, on] of cases) assert.equal(onAtStartup(section), on, JSON.stringify(section));
});

test('modem and LoRa findings by WAN module type', () => {
  const modem = [
    [4, 0, 'error', 'El JSON configura el módem en modo "LTE", que no es compatible con el módem instalado en este equipo (BG96). Se cancela la importación.'],
    [2, 0, null],
    [99, 2, 'error', /modo "red 99".*\(EG91\)/],
    ['3', 0, 'error', /modo "red 3"/],
    [0, null, 'warning', /^El JSON incluye configuración de módem, pero no se pudo determinar/],
    [0, 8, 'warning'],
    [0, 4, 'warning'],
  ];
  for (const [network, type, kind, message] of modem) {
    const finding = modemFinding(network, type);
    assert.equal(finding?.kind ?? null, kind, `network ${network} on ${type}`);
    if (typeof message === 'string') assert.equal(finding.message, message);
    else if (message) assert.match(finding.message, message);
  }
  const lora = [[4, null], [9, null], [2, 'error'], [null, 'warning'], [-1, 'warning'], [7, 'warning'], [8, 'warning']];
  for (const [type, kind] of lora) assert.equal(loraFinding(type)?.kind ?? null, kind, `LoRa on ${type}`);
  assert.match(loraFinding(0).message, /módem celular instalado \(BG96\), no un módulo LoRa/);
});

test('the channel of the session counts only the sections the file holds', () => {
  assert.equal(sessionChannel('tcp', { mqtt: {} }), null);
  assert.equal(sessionChannel('offline', { wifi_sta: {} }), null);
  assert.equal(sessionChannel('thingsboard', { mqtt: {} }).name, 'MQTT (el canal que usa ThingsBoard para llegar al equipo)');
  const channel = sessionChannel('tcp', { wifi_sta: { ssid: 'a' } });
  const device = { wifi_ap: { ssid: 'x' }, wifi_sta: { ssid: 'a' } };
  assert.equal(channelChanged(channel, { wifi_sta: { ssid: 'a' } }, device), false);
  assert.equal(channelChanged(channel, { wifi_sta: { ssid: 'b' } }, device), true);
  assert.equal(channelChanged(channel, { wifi_ap: { ssid: 'x' }, wifi_sta: { ssid: 'a', ip: '1' } }, device), true);
});
