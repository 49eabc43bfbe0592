// What the last status told about the device: model and extension modules,
// the WAN module type, which the device reports as "still identifying"
// (8, 9) or absent (-1) now and then even after it knew the module; and who
// is told each time a status arrives.
import { DeviceConstants as C } from './constants.js';

export const knownWanModules = new Set([
  C.MODEM_DEVICE_BG96, C.MODEM_DEVICE_BG95_M3, C.MODEM_DEVICE_EG91,
  C.MODEM_DEVICE_EG915U, C.MODEM_DEVICE_RAK, C.MODEM_DEVICE_EMPTY,
]);

let modelInfo = null;
let wanModuleType = null;
let statusListener = null;

export const lastModelInfo = () => modelInfo;
export const lastWanModuleType = () => wanModuleType;

/** `listener` is called on each status received; returns the function that ends that. */
export function onStatus(listener) {
  statusListener = listener;
  return () => {
    if (statusListener === listener) statusListener = null;
  };
}

// A known type stays until another known type is reported.
export function nextWanModuleType(cached, reported) {
  if (cached === null || !knownWanModules.has(cached)) return reported;
  return knownWanModules.has(reported) ? reported : cached;
}

export function recordStatus(status) {
  if (!status || typeof status.module !== 'object' || status.module === null) {
    throw new Error('Respuesta de estado sin módulos');
  }
  modelInfo = { model: status.model, ext0: status.module.ext0, ext1: status.module.ext1 };
  wanModuleType = nextWanModuleType(wanModuleType, status.info_modem?.module_type ?? -1);
  statusListener?.();
}

// The session ended: its model is gone.
export function forgetLastStatus() {
  modelInfo = null;
}

// A new device must not inherit the previous one's modules.
export function resetStatusCache() {
  forgetLastStatus();
  wanModuleType = null;
}
