// The Log page's own inputs: the download interval and the number of entries
// to mark pending again.
import { wholeNumber } from './historyPaging.js';

/**
 * The entries "Desde".."Hasta" (counted from 1) of a log of `total`:
 * {from, count, fileName}, or null when they are not such a stretch.
 */
export function downloadInterval(fromText, toText, total) {
  const a = wholeNumber(fromText) - 1;
  const b = wholeNumber(toText) - 1;
  if (!Number.isInteger(a) || !Number.isInteger(b) || a < 0 || a > b || b >= total) return null;
  return { from: a, count: b - a + 1, fileName: `rtu-log_${a + 1}-${b + 1}.csv` };
}

/** The count to mark pending again, or null when it is no whole number of 1 or more. */
export function resendCount(text) {
  const n = wholeNumber(text);
  return Number.isInteger(n) && n >= 1 ? n : null;
}

export const resendConfirmText = (n) => `Se van a volver a marcar como pendientes de envío los últimos ${n} registros del log, `
  + 'y el equipo va a reintentar enviarlos al servidor. Usalo solo si sabés que esos registros no llegaron. ¿Continuar?';
