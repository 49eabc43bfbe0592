// What the Dashboard shows for a device status: texts and colour classes,
// computed without touching the page.
import {
  DeviceConstants as C, formatFirmwareVersion, ledBlinkClasses, ledConfigLabels, ledStateLabels, loraStatusClass,
  loraStatusLabels, modelLabels, modemNames, modemStatusClass, modemStatusLabels, mqttStatusClass, mqttStatusLabels,
  wifiStatusClass, wifiStatusLabels,
} from '../constants.js';
import { knownWanModules } from '../statusCache.js';

export const moduleLabels = new Map([
  [C.MODULE_ENERGY_METER, 'Medidor de energía'],
  [C.MODULE_SDI12, 'SDI-12'],
  [C.MODULE_RS485, 'RS-485'],
  [C.MODULE_OUTPUTS, 'Salidas'],
  [C.MODULE_INPUTS, 'Entradas'],
  [C.MODULE_ANALOG_INPUTS, 'Entradas analógicas'],
  [C.MODULE_DIFF_OUTPUTS, 'Salidas diferenciales'],
  [C.MODULE_EMPTY, 'Libre'],
]);

export const batteryStatusLabels = new Map([
  [C.BATTERY_STATUS_CHARGING, 'Cargando'],
  [C.BATTERY_STATUS_CHARGED, 'Carga completa'],
  [C.BATTERY_STATUS_NO_POWER, 'Sin alimentación'],
  [C.BATTERY_STATUS_OTHER, 'Otro'],
]);

const LAN_DISCONNECTED_REPORTS = 2;
const LORA_TYPES = new Set([C.MODEM_DEVICE_RAK, C.MODEM_DEVICE_LORA_UNKNOWN]);
const CELLULAR_TYPES = new Set([C.MODEM_DEVICE_BG96, C.MODEM_DEVICE_BG95_M3, C.MODEM_DEVICE_EG91, C.MODEM_DEVICE_EG915U,
  C.MODEM_DEVICE_CELULAR_UNKNOWN]);
const UNKNOWN_MODULE = new Set([-1, 65535]);

const present = (value) => value !== undefined && value !== null;
const labelOr = (labels, code, fallback) => labels.get(code) ?? `${fallback} ${code}`;

export const moduleLabel = (code) => moduleLabels.get(code) ?? `Código ${code} (sin nombre)`;
export const batteryStatusLabel = (code) => labelOr(batteryStatusLabels, code, 'Estado');
export const modelLabel = (model) => labelOr(modelLabels, model, 'Modelo');
export const sidebarModel = (model) => (modelLabels.has(model) ? `Halvin ${modelLabels.get(model)}` : `Halvin (modelo ${model})`);

export function firmwareText(version) {
  return Number.isSafeInteger(version) && version >= 0 ? formatFirmwareVersion(version) : '—';
}

export function signalQuality(dbm) {
  if (dbm >= -60) return 'buena señal';
  if (dbm >= -75) return 'señal regular';
  return 'señal débil';
}

export const signalText = (dbm) => `${dbm} dBm (${signalQuality(dbm)})`;

// The device sends the address least significant byte first.
export function ipText(ip) {
  if (!ip) return '—';
  return [0, 8, 16, 24].map((shift) => (ip >>> shift) & 255).join('.');
}

export function timezoneLine(section) {
  const zone = Number(section?.timezone ?? 0);
  return `Huso horario: GMT ${zone >= 0 ? '+' : ''}${zone}`;
}

// Colour class of a state class; an offline session shows every state as a warning.
export function stateColour(stateClass, offline = false) {
  if (offline) return 'state-warn';
  return { connected: 'state-ok', connecting: 'state-warn' }[stateClass] ?? 'state-off';
}

const stateWord = (stateClass) => ({ connected: 'conectado', connecting: 'conectando' }[stateClass] ?? 'desconectado');

export function syncView(time) {
  const source = time?.sync_source ?? (time?.synced === true ? 1 : 0);
  const text = { 2: 'Sincronizado manual', 1: 'Sincronizado con NTP' }[source] ?? 'Sin sincronización horaria';
  return { text, ok: source > 0 };
}

export function ledView(colour, state, mode) {
  const blink = ledBlinkClasses.get(state);
  return {
    state: labelOr(ledStateLabels, state, 'Estado'),
    mode: labelOr(ledConfigLabels, mode, 'Modo'),
    lamp: ['led-dot', colour, state !== C.LED_OFF && 'on', blink].filter(Boolean).join(' '),
  };
}

export function mqttView(code = 0) {
  return { text: labelOr(mqttStatusLabels, code, 'Estado'), stateClass: mqttStatusClass(code) };
}

export const emptyLanMemory = () => ({ lan: null, disconnectedReports: 0 });

// One "disconnected" report between good ones is not shown; the second in a
// row is. `memory` carries the last good report across replies.
export function lanView(sta, memory) {
  if (sta) {
    if (wifiStatusClass(sta.status) !== 'disconnected') {
      memory.lan = sta;
      memory.disconnectedReports = 0;
    } else {
      memory.disconnectedReports += 1;
    }
  }
  const shown = memory.lan && memory.disconnectedReports < LAN_DISCONNECTED_REPORTS
    ? memory.lan
    : sta ?? { status: 0, ip: 0, mac: '', signal: 0 };
  const stateClass = wifiStatusClass(shown.status);
  const medium = { [C.WIFI_STATUS_ETH_CONNECTED]: 'Ethernet', [C.WIFI_STATUS_CONNECTED]: 'WiFi' }[shown.status];
  const label = labelOr(wifiStatusLabels, shown.status, 'Estado');
  return {
    stateClass,
    state: `LAN ${stateWord(stateClass)}`,
    detail: stateClass !== 'disconnected' && medium ? `${medium} ${stateWord(stateClass)}` : label,
    ip: ipText(shown.ip),
    mac: shown.mac || '—',
    signal: shown.status === C.WIFI_STATUS_CONNECTED && present(shown.signal) ? signalText(shown.signal) : null,
  };
}

export const emptyLoraMemory = () => ({ status: null, deveui: null, devaddr: null });

const row = (label, value) => ({ label, value });

function loraWan(s, lora) {
  const status = present(s.status) ? s.status : lora.status;
  const stateClass = present(status) ? loraStatusClass(status) : 'connecting';
  const label = present(status) ? labelOr(loraStatusLabels, status, 'Estado') : 'Detectando…';
  const devaddr = s.devaddr || lora.devaddr;
  const snrRssi = stateClass === 'connected' && present(s.snr) && present(s.rssi) ? `${s.snr} dB / ${s.rssi} dBm` : null;
  return {
    stateClass, state: `WAN ${stateWord(stateClass)}`, detail: `LoRa · ${label}`,
    rows: [row('DevEUI', s.deveui || lora.deveui || '—'), devaddr ? row('DevAddr', devaddr) : null,
      snrRssi ? row('SNR / RSSI', snrRssi) : null],
  };
}

function cellularWan(s, type) {
  const name = knownWanModules.has(type) ? modemNames.get(type) : 'Módem';
  if (!present(s.status)) {
    return { stateClass: 'connecting', state: 'WAN conectando', detail: `${name} · Reconectando…`, rows: [null, null, null] };
  }
  const stateClass = modemStatusClass(s.status);
  const live = stateClass !== 'disconnected';
  return {
    stateClass, state: `WAN ${stateWord(stateClass)}`,
    detail: `${name} · ${labelOr(modemStatusLabels, s.status, 'Estado')}`,
    rows: [live && present(s.signal) ? row('Señal', signalText(s.signal)) : null, live && s.ip ? row('IP celular', s.ip) : null, null],
  };
}

// `lora` keeps the last LoRa state, so a device that stops reporting its
// status keeps showing it; a cellular module (or none) clears it.
export function wanView(infoModem, cachedType, lora) {
  const s = infoModem ?? { module_type: -1 };
  const reported = s.module_type ?? -1;
  const type = knownWanModules.has(cachedType) ? cachedType : reported;
  if (CELLULAR_TYPES.has(type) || type === C.MODEM_DEVICE_EMPTY) Object.assign(lora, emptyLoraMemory());
  if (LORA_TYPES.has(type)) {
    if (present(s.status)) lora.status = s.status;
    if (s.deveui) lora.deveui = s.deveui;
    if (s.devaddr) lora.devaddr = s.devaddr;
  }
  const base = {
    module: UNKNOWN_MODULE.has(type) ? 'Desconocido' : modemNames.get(type) ?? `Código ${type}`,
    imei: s.imei || null,
    imsi: s.imsi || null,
  };
  if (LORA_TYPES.has(type) || present(lora.status)) return { ...base, ...loraWan(s, lora) };
  if (type === C.MODEM_DEVICE_EMPTY) return { ...base, stateClass: 'disconnected', state: 'Sin módulo WAN', detail: '—', rows: [null, null, null] };
  if (CELLULAR_TYPES.has(type)) return { ...base, ...cellularWan(s, type) };
  return { ...base, stateClass: null, state: '—', detail: '—', rows: [null, null, null] };
}
