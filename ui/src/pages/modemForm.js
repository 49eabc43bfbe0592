// Modem page logic without the DOM: networks and bands the installed modem
// allows, the section built from the form, and the state line.
import {
  MODEM_DEVICE_BG95_M3, MODEM_DEVICE_BG96, MODEM_DEVICE_EG91, MODEM_DEVICE_EG915U, MODEM_DEVICE_EMPTY,
  MODEM_DEVICE_LORA_UNKNOWN, MODEM_DEVICE_RAK, MODEM_NETWORK_GSM, MODEM_NETWORK_WCDMA, allowedNetworks, lteBands,
  modemNames, modemStatusClass, modemStatusLabels, networkNames, supportedBands,
} from '../constants.js';
import { knownWanModules } from '../statusCache.js';
import { codeLabel, flag, isOn, numberFromText, textOf } from './memberValues.js';

const CELLULAR = new Set([MODEM_DEVICE_BG96, MODEM_DEVICE_BG95_M3, MODEM_DEVICE_EG91, MODEM_DEVICE_EG915U]);
const LORA = new Set([MODEM_DEVICE_RAK, MODEM_DEVICE_LORA_UNKNOWN]);
const NO_BANDS = new Set([MODEM_NETWORK_GSM, MODEM_NETWORK_WCDMA]);

export const isCellular = (wanType) => CELLULAR.has(wanType);

// The networks in the list's own order, limited to what the modem allows.
export function networkOptions(wanType) {
  const allowed = allowedNetworks.get(wanType);
  return [...networkNames]
    .filter(([code]) => !allowed || allowed.includes(code))
    .map(([v, l]) => ({ v, l }));
}

// The code to select: the wanted one when offered, else the first offered.
export function offeredNetwork(options, wanted) {
  return options.some((o) => o.v === wanted) ? wanted : options[0].v;
}

// Whether the band card shows, which positions of lteBands it offers (none
// given: all) and its note.
export function bandLayout(wanType, network) {
  if (!isCellular(wanType) || NO_BANDS.has(network)) return { shown: false };
  const supported = supportedBands(wanType, network);
  const note = supported ? `${networkNames.get(network)} · ${supported.size} bandas admitidas` : '';
  return { shown: true, supported, note };
}

export const bandLabels = lteBands.map((band) => `B${band}`);

export const bandsFromMask = (mask) => lteBands.map((_, i) => Math.floor(Number(mask) / 2 ** i) % 2 === 1);

// Bit i for every box that is on; the caller passes only enabled boxes as on.
export const maskFromBands = (checked) => checked.reduce((mask, on, i) => (on ? mask + 2 ** i : mask), 0);

export function formFromSection(section) {
  const pin = Number(section.pin ?? 0);
  return {
    network: Number(section.network ?? 0),
    onAtStartup: isOn(section.on_at_startup),
    acceptConnections: isOn(section.accept_connections),
    pinOn: pin > 0,
    pin: pin > 0 ? String(section.pin) : '',
    useGps: isOn(section.use_gps),
    useSms: isOn(section.use_sms),
    useData: isOn(section.use_data),
    apn: textOf(section.apn),
    user: textOf(section.user),
    password: textOf(section.password),
    bands: bandsFromMask(section.lte_bands ?? 0),
  };
}

// `dataEnabled`: "Utilizar datos" is on and enabled; `bands`: each box on
// and enabled; `otherModule`: the device's module is not a cellular modem, so
// the page could not show the APN members: they are left out, and the device
// keeps what it holds.
export function sectionFromForm(form) {
  const apnText = (text) => (form.dataEnabled ? text : '');
  return {
    network: form.network,
    on_at_startup: flag(form.onAtStartup),
    accept_connections: flag(form.acceptConnections),
    pin: form.pinOn ? numberFromText(form.pin) : 0,
    use_gps: flag(form.useGps),
    use_sms: flag(form.useSms),
    use_data: flag(form.useData),
    ...(form.otherModule ? {} : { apn: apnText(form.apn), user: apnText(form.user), password: apnText(form.password) }),
    lte_bands: maskFromBands(form.bands),
  };
}

// The state shown for a status's `info_modem`, or null when the status has none.
export function modemState(info, wanType) {
  if (!info) return null;
  const reported = info.module_type;
  const known = knownWanModules.has(wanType);
  if (LORA.has(reported) || LORA.has(wanType)) return { text: 'Módulo instalado no es módem celular', cls: 'disconnected' };
  if (reported === MODEM_DEVICE_EMPTY) return { text: 'Sin módulo WAN', cls: 'disconnected' };
  if (info.status !== undefined && info.status !== null) {
    const label = codeLabel(modemStatusLabels, info.status);
    return { text: known ? `${modemNames.get(wanType)} · ${label}` : label, cls: modemStatusClass(info.status) };
  }
  return { text: known ? `${modemNames.get(wanType)} · Reconectando…` : 'Detectando módulo WAN…', cls: 'connecting' };
}
