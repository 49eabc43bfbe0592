// The LAN page's form: the `wifi` module's two sections, the switch rules
// and the Wi-Fi state shown from the device status.
import { wifiStatusClass, wifiStatusLabels } from '../constants.js';
import { each } from './fieldTable.js';

const ap = (key, member, kind, label, extra = {}) => ({ key, section: 'wifi_ap', member, kind, label, ...extra });
const sta = (key, member, kind, label, extra = {}) => ({ key, section: 'wifi_sta', member, kind, label, ...extra });

export const wifiFields = [
  ap('apEnabled', 'enabled', 'flag', 'Habilitar AP', { control: 'switch' }),
  ap('apSsid', 'ssid', 'text', 'SSID AP', { placeholder: 'Halvin', maxLength: 32 }),
  ap('apHide', 'hide_ssid', 'flag', 'Ocultar', { control: 'check' }),
  ap('apPassword', 'password', 'text', 'Contraseña AP', { control: 'password', maxLength: 32 }),
  sta('staEnabled', 'enabled', 'flag', 'Station WiFi', { control: 'switch' }),
  sta('ethernet', 'ethernet', 'flag', 'Ethernet', { control: 'switch' }),
  sta('staSsid', 'ssid', 'text', 'SSID', { placeholder: 'SSID de red', maxLength: 32 }),
  sta('staPassword', 'password', 'text', 'Contraseña', { control: 'password', maxLength: 32 }),
  sta('staticIp', 'use_static_ip', 'flag', 'IP fija', { control: 'switch' }),
  sta('ip', 'ip', 'text', 'Dirección IP', { placeholder: '192.168.1.50' }),
  sta('subnet', 'subnet', 'text', 'Subred', { placeholder: '255.255.255.0' }),
  sta('gateway', 'gateway', 'text', 'Gateway', { placeholder: '192.168.1.1' }),
];

// The history lists of the two SSID fields.
export const ssidHistories = { apSsid: 'wifi_ap_ssid', staSsid: 'wifi_sta_ssid' };

// Station and Ethernet exclude each other: the switch just turned on turns
// the other off. Returns the values to change.
const exclusive = { staEnabled: 'ethernet', ethernet: 'staEnabled' };
export function switchTurnedOn(key, form) {
  const other = exclusive[key];
  return other && form[key] ? { [other]: false } : {};
}

// Which controls the switches disable or hide.
export function wifiRules(form) {
  const linked = form.staEnabled || form.ethernet;
  return {
    disabled: {
      ...each(['staSsid', 'staPassword'], !form.staEnabled),
      ...each(['apSsid', 'apHide', 'apPassword'], !form.apEnabled),
      staticIp: !linked,
    },
    hidden: each(['ip', 'subnet', 'gateway'], !(linked && form.staticIp)),
  };
}

// The pill of a status reply: the code's label and class, "Estado {code}"
// for a code without one.
export function wifiStateView(status) {
  const code = status.info_sta?.status ?? 0;
  return { text: wifiStatusLabels.get(code) ?? `Estado ${code}`, cls: wifiStatusClass(code) };
}
