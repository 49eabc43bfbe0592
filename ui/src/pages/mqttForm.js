// MQTT page logic without the DOM: the lists, the ThingsBoard topics, the
// section built from the form and the state line.
import { DeviceConstants as C, mqttStatusClass, mqttStatusLabels } from '../constants.js';
import { codeLabel, numberFromText, optionsOf, textOf } from './memberValues.js';

export const ifaceOptions = optionsOf([[C.IFACE_NONE, 'Deshabilitado'], [C.IFACE_WIFI, 'WiFi/Ethernet'], [C.IFACE_MODEM, 'Módem']]);

export const formatOptions = optionsOf([
  [C.MQTT_FORMAT_JSON, 'JSON'], [C.MQTT_FORMAT_ULTRALIGHT, 'Ultralight 2.0'], [C.MQTT_FORMAT_THINGSBOARD, 'ThingsBoard'],
  [C.MQTT_FORMAT_IMPACT, 'Impact'], [C.MQTT_FORMAT_PREDIX, 'Predix'],
]);

export const THINGSBOARD_TOPICS = {
  telemetry_topic: 'v1/devices/me/telemetry',
  attribute_topic: 'v1/devices/me/attributes',
  rpc_topic: 'v1/devices/me/rpc/request/+',
};

export const THINGSBOARD_WATCHDOG = 10;

export const isThingsBoard = (format) => format === C.MQTT_FORMAT_THINGSBOARD;

// The text members, in the order they are written after iface and format.
const TEXTS = ['uri', 'client_id', 'user', 'password'];
const TOPICS = ['telemetry_topic', 'attribute_topic', 'rpc_topic'];

export function formFromSection(section) {
  const form = { iface: Number(section.iface ?? 0), format: Number(section.format ?? 0) };
  for (const name of [...TEXTS, ...TOPICS]) form[name] = textOf(section[name]);
  // Older firmware stores the member misspelt.
  form.watchdog = textOf(section.watchdog ?? section.wachdog ?? 0);
  form.certificate = textOf(section.certificate);
  if (isThingsBoard(form.format)) {
    const id = form.user || form.client_id;
    form.user = id;
    form.client_id = id;
  }
  return form;
}

// `keepCertificate`: false leaves the certificate out of the written object.
export function sectionFromForm(form, keepCertificate) {
  const section = { iface: form.iface, format: form.format };
  for (const name of TEXTS) section[name] = form[name];
  section.watchdog = numberFromText(form.watchdog);
  for (const name of TOPICS) section[name] = form[name];
  if (keepCertificate) section.certificate = form.certificate;
  return section;
}

// The certificate is written unless a ThingsBoard session would receive an
// empty one, or the device's certificate was never read and the box left as
// it was (an empty box must not erase it).
export const writesCertificate = ({ certificate, tbSession, certificateKnown }) => (
  certificateKnown && !(tbSession && certificate === ''));

export function mqttState(status) {
  const code = status.mqtt_status ?? 0;
  return { text: codeLabel(mqttStatusLabels, code), cls: mqttStatusClass(code) };
}
