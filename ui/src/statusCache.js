// What the last status told about the device: model and extension modules,
// the WAN module type, which the device reports as "still identifying"
// (8, 9) or absent (-1) now and then even after it knew the module; and when
// the device last answered a read of its live state.
import { DeviceConstants as C } from './constants.js';

export const knownWanModules = new Set([
  C.MODEM_DEVICE_BG96, C.MODEM_DEVICE_BG95_M3, C.MODEM_DEVICE_EG91,
  C.MODEM_DEVICE_EG915U, C.MODEM_DEVICE_RAK, C.MODEM_DEVICE_EMPTY,
]);

let modelInfo = null;
let wanModuleType = null;
let answeredAt = null;

export const lastModelInfo = () => modelInfo;
export const lastWanModuleType = () => wanModuleType;
// Milliseconds since the epoch when the last status or I/O state was received; null before one.
export const lastAnswerAt = () => answeredAt;

export function recordAnswer() {
  answeredAt = Date.now();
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
  recordAnswer();
}

// The session ended: its model and when its device last answered are gone.
export function forgetLastStatus() {
  modelInfo = null;
  answeredAt = null;
}

// A new device must not inherit the previous one's modules.
export function resetStatusCache() {
  forgetLastStatus();
  wanModuleType = null;
}
