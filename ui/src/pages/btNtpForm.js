// The Bluetooth / NTP page's form: the `bluetooth` and `ntp` sections and the
// NTP state.
import { DeviceConstants as C } from '../constants.js';
import { each } from './fieldTable.js';

export const ntpIfaceOptions = [
  { v: C.IFACE_NONE, l: 'Deshabilitado' }, { v: C.IFACE_WIFI, l: 'WiFi/Ethernet' },
  { v: C.IFACE_MODEM, l: 'Módem' }, { v: C.IFACE_MQTT, l: 'Misma que MQTT' },
];

export const btFields = [
  { key: 'btEnabled', section: 'bluetooth', member: 'enabled', kind: 'flag', control: 'switch', label: 'Habilitar Bluetooth' },
  { key: 'btName', section: 'bluetooth', member: 'name', kind: 'text', label: 'Nombre', maxLength: 32 },
  { key: 'btPin', section: 'bluetooth', member: 'pin', kind: 'number', control: 'text', label: 'PIN' },
];

export const ntpFields = [
  { key: 'ntpIface', section: 'ntp', member: 'iface', kind: 'code', control: 'list', label: 'Interfaz NTP', options: ntpIfaceOptions },
  { key: 'ntpServer', section: 'ntp', member: 'server', kind: 'text', label: 'Servidor', maxLength: 64 },
  { key: 'ntpTimezone', section: 'ntp', member: 'timezone', kind: 'number', control: 'text', label: 'Huso (UTC offset h)', narrow: true },
];

export const btRules = (form) => ({ disabled: each(['btName', 'btPin'], !form.btEnabled), hidden: {} });

// The NTP pill for the interface chosen in the form and a status reply.
export function ntpStateView(iface, status) {
  if (iface === C.IFACE_NONE) return { text: 'Deshabilitado', cls: 'disconnected' };
  if (status.time?.synced === true) return { text: 'Sincronizado', cls: 'connected' };
  return { text: 'Sincronizando…', cls: 'connecting' };
}
