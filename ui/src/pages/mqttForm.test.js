import assert from 'node:assert/strict';
import { test } from 'node:test';
import { formFromSection, mqttState, sectionFromForm, writesCertificate } from './mqttForm.js';

test('the watchdog is read from the member, else from its old misspelt name', () => {
  assert.equal(formFromSection({ wachdog: 15 }).watchdog, '15');
  assert.equal(formFromSection({ watchdog: 30, wachdog: 15 }).watchdog, '30');
  assert.equal(formFromSection({}).watchdog, '0');
  assert.equal(sectionFromForm(formFromSection({ wachdog: 15 }), true).watchdog, 15);
  assert.equal('wachdog' in sectionFromForm(formFromSection({ wachdog: 15 }), true), false);
});

test('a ThingsBoard section shows one access token as user and client id', () => {
  const cases = [
    [{ format: 2, user: 'tok', client_id: 'other' }, 'tok', 'tok'],
    [{ format: 2, user: '', client_id: 'cid' }, 'cid', 'cid'],
    [{ format: 0, user: '', client_id: 'cid' }, '', 'cid'],
  ];
  for (const [section, user, clientId] of cases) {
    const form = formFromSection(section);
    assert.deepEqual([form.user, form.client_id], [user, clientId], JSON.stringify(section));
  }
});

test('the written section keeps the member order and every member', () => {
  const form = { ...formFromSection({ iface: 1, format: 0, uri: 'mqtt://b:1883', certificate: '' }), watchdog: 'x' };
  const section = sectionFromForm(form, true);
  assert.deepEqual(Object.keys(section), ['iface', 'format', 'uri', 'client_id', 'user', 'password', 'watchdog',
    'telemetry_topic', 'attribute_topic', 'rpc_topic', 'certificate']);
  assert.equal(section.watchdog, null);
  assert.equal('certificate' in sectionFromForm(form, false), false);
});

test('when the certificate is written', () => {
  const cases = [
    [{ certificate: '', tbSession: true, certificateKnown: true }, false],
    [{ certificate: '', tbSession: false, certificateKnown: true }, true],
    [{ certificate: 'PEM', tbSession: true, certificateKnown: true }, true],
    // Never read and never touched: an empty box must not erase the device's.
    [{ certificate: '', tbSession: false, certificateKnown: false }, false],
  ];
  for (const [input, expected] of cases) assert.equal(writesCertificate(input), expected, JSON.stringify(input));
});

test('the MQTT state line', () => {
  const cases = [[{}, 'Desconectado', 'disconnected'], [{ mqtt_status: 1 }, 'Conectando', 'connecting'],
    [{ mqtt_status: 2 }, 'Conectado', 'connected'], [{ mqtt_status: 7 }, 'Estado 7', 'disconnected']];
  for (const [status, text, cls] of cases) assert.deepEqual(mqttState(status), { text, cls });
});
