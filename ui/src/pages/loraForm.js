// LoRa page logic without the DOM: the lists, the section built from the
// form, and the state worked out from the device status.
import {
  DeviceConstants as C, MODEM_DEVICE_EMPTY, MODEM_DEVICE_LORA_UNKNOWN, MODEM_DEVICE_RAK, loraStatusClass, loraStatusLabels,
} from '../constants.js';
import { codeLabel, flag, isOn, numberFromText, optionsOf, textOf } from './memberValues.js';

const LORA = new Set([MODEM_DEVICE_RAK, MODEM_DEVICE_LORA_UNKNOWN]);
export const isLora = (wanType) => LORA.has(wanType);

export const bandOptions = optionsOf([[C.LORA_BAND_US915, 'US915'], [C.LORA_BAND_AU915, 'AU915']]);
export const activationOptions = optionsOf([[C.LORA_MODE_ABP, 'ABP'], [C.LORA_MODE_OTAA, 'OTAA']]);
export const classOptions = optionsOf([[C.LORA_CLASS_A, 'Clase A'], [C.LORA_CLASS_C, 'Clase C']]);
export const datarateOptions = optionsOf([0, 1, 2, 3, 4].map((dr) => [dr, `DR${dr}`]));

export const SUBBAND_COUNT = 8;

// Credential fields: [member, label, limit, enabled in OTAA mode].
export const CREDENTIALS = [
  ['appeui', 'AppEUI', 32, true],
  ['appkey', 'AppKEY', 64, true],
  ['devaddr', 'DevADDR', 16, false],
  ['nwkskey', 'NwksKEY', 64, false],
  ['appskey', 'AppsKEY', 64, false],
];

// Which credentials an activation mode uses.
export const credentialEnabled = (activation, otaaField) => (activation === C.LORA_MODE_OTAA) === otaaField;

export function formFromSection(section) {
  const mask = Number(section.mask ?? 0);
  const form = {
    onAtStartup: isOn(section.on_at_startup),
    band: Number(section.band ?? 0),
    subbands: Array.from({ length: SUBBAND_COUNT }, (_, i) => Math.floor(mask / 2 ** i) % 2 === 1),
    activation: Number(section.activation ?? 0),
    class: Number(section.class ?? 0),
    datarate: Number(section.datarate ?? 0),
    adr: isOn(section.adr),
    txpower: textOf(section.txpower ?? 0),
    confirm: isOn(section.confirm),
  };
  for (const [name] of CREDENTIALS) form[name] = textOf(section[name]);
  return form;
}

// `otherModule`: the device's module is not LoRa, so the page could not show
// the credentials: they are left out, and the device keeps what it holds.
export function sectionFromForm(form) {
  const section = {
    on_at_startup: flag(form.onAtStartup),
    band: form.band,
    mask: form.subbands.reduce((mask, on, i) => (on ? mask + 2 ** i : mask), 0),
    activation: form.activation,
    class: form.class,
    datarate: form.datarate,
    adr: flag(form.adr),
    txpower: numberFromText(form.txpower),
    confirm: flag(form.confirm),
  };
  if (!form.otherModule) for (const [name] of CREDENTIALS) section[name] = form[name];
  return section;
}

// What a status's `info_modem` tells the page, given the last LoRa status
// code seen (`lastCode`): null without info_modem; else the state to show,
// whether the module is LoRa, the status code to remember and the DevEUI
// reported (null when none).
export function loraState(info, wanType, lastCode) {
  if (!info) return null;
  const reported = info.module_type;
  if (!isLora(reported) && !isLora(wanType)) {
    const text = reported === MODEM_DEVICE_EMPTY ? 'Sin módulo WAN' : 'Módulo WAN no es LoRa';
    return { state: { text, cls: 'disconnected' }, lora: false, code: null, deveui: null };
  }
  const code = info.status ?? lastCode;
  const state = code === null || code === undefined
    ? { text: 'Detectando módulo LoRa…', cls: 'connecting' }
    : { text: codeLabel(loraStatusLabels, code), cls: loraStatusClass(code) };
  return { state, lora: true, code: code ?? null, deveui: info.deveui ? String(info.deveui) : null };
}
