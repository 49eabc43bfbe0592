// "Compilar" and "Compilar y aplicar": compile the editor's text, check the
// device has not changed since it was read, and write the script module.
import { compileScript } from '../../script/compileScript.js';
import { bytesToBase64, serializeScriptFields, unpackSourceCode } from '../../script/fields.js';
import { sessionCalls } from '../deviceApi.js';
import { drawChips } from './scriptLayout.js';
import {
  compatible, crcOf, isBlank, readThisSession, record, script, stale, storeOfflineDraft,
} from './scriptState.js';
import { ask, T } from './scriptTexts.js';
import { barView, codePercent, compileStatus, compiledSlaveChips, minFirmwareText } from './scriptView.js';

// `page` holds the mounted page's parts and helpers (see script.js).
export function applyFlows(page) {
  // A compile and the user's answers come between the calls: all belong to
  // the session the page was mounted in.
  const { getConfig, getStatus, setConfig } = sessionCalls();
  const { editor, n, offline, live, viewer, status, statusCount, fail, busy, drawBars, drawCodeBar, refreshSlaves, takeRows } = page;

  async function runCompile() {
    const source = editor.text();
    if (isBlank(source)) {
      status('⚠ El código fuente está vacío', 'err');
      return null;
    }
    status('Compilando…', 'loading');
    const asked = statusCount();
    const result = await compileScript(source);
    // A compile of a newer text took over, or the text changed meanwhile: the
    // result is not about the text shown. "Compilando…" goes unless a newer
    // status replaced it.
    if (result === null || editor.text() !== source) {
      if (statusCount() === asked) status('');
      return null;
    }
    editor.showCompileDiagnostics(result);
    const shown = compileStatus(result);
    status(shown.text, shown.kind, result.success);
    if (!result.success) {
      drawBars(null);
      return null;
    }
    drawBars(result);
    takeRows(result);
    if (offline) {
      try {
        const { compressed, fields } = await serializeScriptFields(source, result);
        n.code.set(barView(codePercent(compressed.length)));
        await setConfig('script', { script: fields });
      } catch { /* the offline document keeps its previous script */ }
      drawChips(n.slaves, compiledSlaveChips(result.slaves));
    } else await drawCodeBar(source);
    return result;
  }

  // --- Compilar y aplicar ---------------------------------------------------
  async function deviceChanged() {
    if (script.crc !== null) {
      try {
        const crc = (await getStatus()).script_crc;
        return typeof crc === 'number' && crc !== script.crc;
      } catch {
        return false;
      }
    }
    if (script.fingerprint === null) return false;
    status('Verificando que el script del equipo no haya cambiado…', 'loading');
    try {
      const section = await getConfig('script');
      const src = await unpackSourceCode(section?.code);
      return !compatible({ asm: section?.asm ?? null, src }, script.fingerprint);
    } catch {
      return false;
    } finally {
      status('');
    }
  }

  async function recordWrite(generation, asm, applied) {
    let crc = null;
    try {
      crc = crcOf((await getStatus()).script_crc);
    } catch { /* unknown */ }
    if (stale(generation)) return;
    record(generation, crc, { asm, src: applied });
    script.dirty = script.source !== applied;
  }

  async function firmwareAllows(result) {
    if (!(result.minFirmwareVersion > 0) || !live) return true;
    let version;
    try {
      version = (await getStatus()).version;
    } catch {
      return true;
    }
    if (typeof version !== 'number' || version >= result.minFirmwareVersion) return true;
    status(minFirmwareText(result.minFirmwareVersion, version), 'err');
    return false;
  }

  async function clearDeviceScript(generation) {
    status('Guardando…', 'loading');
    try {
      await setConfig('script', { script: { run: 0 } });
    } catch (error) {
      return fail(error);
    }
    drawBars(null);
    n.code.set(barView(0));
    script.rows = [];
    viewer.redraw();
    script.running = false;
    status('✓ Configuración de script borrada', 'ok');
    refreshSlaves();
    return recordWrite(generation, null, editor.text());
  }

  async function writeScript(generation, source, result) {
    status('Guardando…', 'loading');
    let fields;
    let compressed;
    try {
      ({ fields, compressed } = await serializeScriptFields(source, result));
      await setConfig('script', { script: { run: 1, ...fields } });
    } catch (error) {
      return fail(error);
    }
    storeOfflineDraft(source);
    n.code.set(barView(codePercent(compressed.length)));
    script.running = true;
    status(`✓ Guardado (${result.stats.asmBytes} bytes)`, 'ok');
    refreshSlaves();
    return recordWrite(generation, bytesToBase64(result.bytecode), source);
  }

  async function apply() {
    const generation = script.generation;
    script.applying = true;
    try {
      if (!readThisSession()) return status(T.notRead, 'err');
      // A new session met while asking has not read this script: no write there.
      if ((await deviceChanged() && !(await ask('applyOver'))) || stale(generation)) return undefined;
      if (isBlank(editor.text())) {
        if (!(await ask('empty')) || stale(generation)) return undefined;
        return await busy(() => clearDeviceScript(generation));
      }
      return await busy(async () => {
        const source = editor.text();
        const result = await runCompile();
        if (!result || !(await firmwareAllows(result)) || stale(generation)) return undefined;
        return writeScript(generation, source, result);
      });
    } finally {
      script.applying = false;
    }
  }

  return { runCompile, apply };
}
