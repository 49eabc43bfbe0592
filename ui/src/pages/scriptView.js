// Texts and figures of the Script page that need no page: compile outcome,
// memory bars, run state and the slave map.
import { DeviceConstants as C, formatFirmwareVersion, ifaceLabel } from '../constants.js';

const CODE_CAPACITY = 2 * C.SIZE_SCRIPT_CODE;
const plural = (n, one, many) => `${n} ${n === 1 ? one : many}`;

export function compileStatus(result) {
  if (!result.success) return { text: `✗ ${plural(result.errors.length, 'error', 'errores')}`, kind: 'err' };
  const w = result.warnings.length;
  const warned = w > 0 ? ` · ⚠ ${plural(w, 'aviso', 'avisos')}` : '';
  return { text: `✓ ${result.stats.asmBytes} bytes (${result.stats.asmPercent.toFixed(1)}%)${warned}`, kind: 'ok' };
}

export const codePercent = (packedLength) => Math.round((packedLength * 100) / CODE_CAPACITY);

// A memory bar: its caption and its fill width.
export function barView(value) {
  if (value === null || value === undefined) return { text: '—', width: '0%' };
  return { text: `${value}%`, width: `${Math.min(100, Math.max(0, value))}%` };
}

// `run` of the script module: unknown when absent.
export function runningOf(run) {
  if (run === undefined) return null;
  const n = Number(run);
  return n !== 0 && !Number.isNaN(n);
}

export function hasProgram(asm) {
  if (typeof asm !== 'string') return false;
  try {
    return atob(asm).length > 1;
  } catch {
    return false;
  }
}

export const runView = (running, offline) => {
  if (offline || running === null) return { text: 'Desconocido', cls: 'run-state unknown' };
  return running ? { text: 'Ejecutando', cls: 'run-state' } : { text: 'Detenido', cls: 'run-state stopped' };
};

const freeChip = { text: 'libre', cls: 'off' };

// Chips of the device's slave list (32 entries of null or {iface, error}).
export function deviceSlaveChips(list) {
  return Array.from({ length: C.MAX_SLAVES }, (_, i) => {
    const slot = Array.isArray(list) ? list[i] : null;
    const label = slot ? ifaceLabel(slot.iface) : undefined;
    return label ? { text: label, cls: slot.error ? 'err' : 'ok' } : freeChip;
  });
}

// Chips of the slaves a compile declared (offline sessions).
export const compiledSlaveChips = (slaves) => Array.from({ length: C.MAX_SLAVES }, (_, i) => {
  const label = slaves[i] ? ifaceLabel(slaves[i].iface) : undefined;
  return label ? { text: label, cls: 'warn' } : freeChip;
});

export const minFirmwareText = (minimum, version) => `✗ Este script necesita firmware ${formatFirmwareVersion(minimum)} o superior `
  + `y el equipo tiene ${formatFirmwareVersion(version)}: tiene variables static con nombres largos que ese firmware no guarda `
  + 'en flash. Actualizá el firmware o acortá esos nombres.';
