// Writing parsed CSV entries into the device's log, 100 per request: the
// first request empties the log, so starting again is always safe.
import { errorText } from '../invokeQueue.js';

export const IMPORT_CHUNK = 100;

/**
 * Sends `entries` with `importLog(reset, chunk)` in file order and reports
 * `progress(written, total)` after each chunk; stops at the first failure.
 * Resolves with {written, error} (error absent on success).
 */
export async function importInChunks(entries, importLog, progress) {
  let written = 0;
  while (written < entries.length) {
    const chunk = entries.slice(written, written + IMPORT_CHUNK);
    try {
      await importLog(written === 0, chunk);
    } catch (error) {
      return { written, error };
    }
    written += chunk.length;
    progress(written, entries.length);
  }
  return { written };
}

/** The status text and kind after an import of `total` entries. */
export function importOutcome({ written, error }, total) {
  if (!error) return [`Importado (${written} registro(s)).`, 'ok'];
  return [`Error después de importar ${written} / ${total} registros: ${errorText(error)}\n`
    + 'El log quedó parcialmente sobrescrito. Reintentar desde cero es seguro.', 'err'];
}

export const cloneConfirmText = (current, incoming) => `Esta acción borra el log actual del equipo (${current} registro(s)) `
  + `y lo reemplaza con los ${incoming} registro(s) del archivo. No se puede deshacer. ¿Desea continuar?`;
