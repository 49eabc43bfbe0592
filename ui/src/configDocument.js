// The configuration document (`ConfigurationDocument`): one JSON object whose
// members are the device's sections. How an export assembles it, how it is
// written to a file, and the texts of the import checks.
import { allowedNetworks, formatFirmwareVersion, MODEM_DEVICE_LORA_UNKNOWN, MODEM_DEVICE_RAK, modemNames, networkNames } from './constants.js';

export const CONFIG_FILE_NAME = 'rtu-config.json';
export const CONFIG_FILE_FILTERS = [{ name: 'JSON', extensions: ['json'] }];

// The modules an export reads, in order, with their progress labels.
export const exportModuleOrder = [
  ['wifi', 'Wi-Fi'], ['lora', 'LoRa'], ['modem', 'Módem'], ['mqtt', 'MQTT'], ['ntp', 'NTP'], ['serial', 'Serial'],
  ['modbus', 'Modbus'], ['sms', 'SMS'], ['bt', 'Bluetooth'], ['io', 'Entradas/salidas'], ['script', 'Script'],
  ['info', 'Información'],
].map(([module, label]) => ({ module, label }));

// Sections after the `wifi` reply's members, each with the module it comes from.
const exportSections = [
  ['lora', 'lora'], ['modem', 'modem'], ['mqtt', 'mqtt'], ['ntp', 'ntp'], ['serial', 'serial'], ['modbus', 'modbus'],
  ['sms', 'sms'], ['bluetooth', 'bt'], ['io', 'io'], ['script', 'script'], ['info', 'info'],
];

export const isObject = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

export function deepEqual(a, b) {
  if (a === b) return true;
  if (a === null || b === null || typeof a !== 'object' || typeof b !== 'object') return false;
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  if (Array.isArray(a)) return a.length === b.length && a.every((item, i) => deepEqual(item, b[i]));
  const keys = Object.keys(a);
  return keys.length === Object.keys(b).length
    && keys.every((key) => Object.hasOwn(b, key) && deepEqual(a[key], b[key]));
}

// The `mqtt` reply with the certificate read through `mqtt_cert`, when there is one.
export function withCertificate(mqtt, certificate) {
  if (typeof certificate !== 'string' || certificate === '' || !isObject(mqtt)) return mqtt;
  return { ...mqtt, certificate };
}

// Replies are taken as the device gave them: each becomes its section.
export function buildExportDocument(replies, certificate) {
  const document = isObject(replies.wifi) ? { ...replies.wifi } : {};
  for (const [section, module] of exportSections) document[section] = replies[module];
  document.mqtt = withCertificate(document.mqtt, certificate);
  return document;
}

// Two-space indentation, no newline at the end; absent members are left out.
export const serializeConfiguration = (document) => JSON.stringify(document, null, 2);

// A missing value counts as off; "1" and true count as on.
export function onAtStartup(section) {
  if (!isObject(section)) return false;
  const value = Number(section.on_at_startup ?? 0);
  return !Number.isNaN(value) && value !== 0;
}

const shownVersion = (version) => (Number.isSafeInteger(version) && version >= 0 ? formatFirmwareVersion(version) : String(version));
const modemName = (type) => modemNames.get(type) ?? `módulo ${type}`;

export const importTexts = {
  invalidFile: 'El archivo no es un JSON válido.',
  imported: 'Configuración importada correctamente.',
  scriptErrors: (errors) => ['El script incluido en el JSON no compila — no se puede importar la configuración.', '',
    ...errors.map(({ line, message }) => `Línea ${line}: ${message}`)].join('\n'),
  firmwareTooOld: (minimum, version) => `El script incluido en el JSON necesita firmware ${shownVersion(minimum)} o superior `
    + `y el equipo tiene ${shownVersion(version)}: tiene variables static con nombres largos que ese firmware no guarda en flash. `
    + 'Actualizá el firmware del equipo o acortá esos nombres.',
  modemAndLora: 'El JSON configura tanto el módem celular como el módulo LoRa para encenderse al arrancar, pero ambos comparten '
    + 'el mismo zócalo físico — no pueden estar instalados los dos a la vez. Se cancela la importación.',
  modemUnknown: 'El JSON incluye configuración de módem, pero no se pudo determinar con certeza qué módem celular tiene este equipo '
    + '(o no tiene uno instalado) — no se puede verificar la compatibilidad. Se va a importar de todos modos; esta parte de la '
    + 'configuración podría no funcionar correctamente.',
  networkRefused: (network, type) => `El JSON configura el módem en modo "${networkNames.get(network) ?? `red ${network}`}", `
    + `que no es compatible con el módem instalado en este equipo (${modemName(type)}). Se cancela la importación.`,
  loraOnModem: (type) => `El JSON incluye configuración LoRa, pero este equipo tiene un módem celular instalado (${modemName(type)}), `
    + 'no un módulo LoRa. Se cancela la importación.',
  loraUnknown: 'El JSON incluye configuración LoRa, pero no se pudo determinar con certeza si este equipo tiene un módulo LoRa '
    + 'instalado (o no tiene ninguno). Se va a importar de todos modos; esta parte de la configuración podría no tener efecto.',
  channelChanged: (channel) => `El JSON incluye una configuración distinta de ${channel}, el mismo canal por el que está conectado `
    + 'ahora mismo. Es probable que al aplicar estos cambios se pierda la conexión con el equipo. ¿Querés continuar de todos modos?',
};

// What the modem part of a file means for a device with WAN module `type`:
// null (fine), or {kind: "error" | "warning", message}.
export function modemFinding(network, type) {
  const networks = allowedNetworks.get(type);
  if (!networks) return { kind: 'warning', message: importTexts.modemUnknown };
  return networks.includes(network) ? null : { kind: 'error', message: importTexts.networkRefused(network, type) };
}

export function loraFinding(type) {
  if (type === MODEM_DEVICE_RAK || type === MODEM_DEVICE_LORA_UNKNOWN) return null;
  if (allowedNetworks.has(type)) return { kind: 'error', message: importTexts.loraOnModem(type) };
  return { kind: 'warning', message: importTexts.loraUnknown };
}

// The sections of a file that set the channel a session of `kind` rides on:
// the channel's name and the sections that count, or null.
const channels = {
  tcp: { name: 'la red (WiFi/Ethernet)', sections: ['wifi_ap', 'wifi_sta'], module: 'wifi' },
  thingsboard: { name: 'MQTT (el canal que usa ThingsBoard para llegar al equipo)', sections: ['mqtt'], module: 'mqtt' },
  mqtt: { name: 'MQTT', sections: ['mqtt'], module: 'mqtt' },
  bt: { name: 'Bluetooth', sections: ['bluetooth'], module: 'bt' },
};

export function sessionChannel(kind, document) {
  const channel = channels[kind];
  if (!channel || !channel.sections.some((name) => Object.hasOwn(document, name))) return null;
  return channel;
}

// `current` is what the device holds, keyed by section name.
export const channelChanged = (channel, document, current) => channel.sections
  .some((name) => Object.hasOwn(document, name) && !deepEqual(document[name], current?.[name]));
