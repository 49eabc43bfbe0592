// "Recuperar", the reconciliation of a draft kept over a reconnection, and
// the reload after a change reported from another connection.
import { compileScript } from '../../script/compileScript.js';
import { bytesToBase64, unpackSourceCode } from '../../script/fields.js';
import { getConfig, getStatus } from '../deviceApi.js';
import {
  compatible, crcOf, isBlank, offlineDraft, readThisSession, record, script, stale, storeOfflineDraft,
} from './scriptState.js';
import { ask, T } from './scriptTexts.js';
import { hasProgram, runningOf } from './scriptView.js';

// `page` holds the mounted page's parts and helpers (see script.js).
export function retrieveFlows(page) {
  const { editor, offline, status, fail, busy, quietCompile, putSource, drawRun } = page;
  let reloading = false;

  function restoreDraft(generation, draft, deviceCrc, fingerprint, changed) {
    putSource(draft.source, true);
    record(generation, deviceCrc, fingerprint);
    quietCompile(draft.source);
    status(changed ? T.keptOld : T.kept, changed ? 'err' : '');
  }

  // Whether the user keeps the draft, asked as for a changed device or not.
  const keepsDraft = async (changed) => (changed ? !(await ask('changed')) : ask('unchanged'));

  async function retrieve({ message = null, draft = null, asked = false } = {}) {
    if (!asked && script.dirty && readThisSession() && !(await ask('discard'))) return;
    const generation = script.generation;
    status('Recuperando…', 'loading');
    editor.clearDiagnostics();
    try {
      const section = await getConfig('script');
      if (stale(generation)) return;
      const crc = crcOf(section?.crc);
      script.running = runningOf(section?.run);
      const asm = typeof section?.asm === 'string' ? section.asm : '';
      const src = await unpackSourceCode(section?.code);
      if (stale(generation)) return;
      const fingerprint = { asm, src };
      if (draft?.dirty) {
        const unchanged = draft.fingerprint?.asm != null && compatible(draft.fingerprint, fingerprint)
          && (draft.crc === null || crc === null || draft.crc === crc);
        if (await keepsDraft(!unchanged)) {
          if (!stale(generation)) restoreDraft(generation, draft, crc, fingerprint, !unchanged);
          return;
        }
        if (stale(generation)) return;
      }
      if (src !== null) {
        putSource(src);
        record(generation, crc, fingerprint);
        storeOfflineDraft(src);
        quietCompile(src);
        status(message ?? T.retrieved, message ? '' : 'ok', !message);
      } else if (hasProgram(asm)) {
        const saved = offlineDraft();
        const checked = isBlank(saved) ? null : await compileScript(saved);
        if (stale(generation)) return;
        if (checked?.success && bytesToBase64(checked.bytecode) === asm) {
          putSource(saved);
          record(generation, null, { asm, src: saved });
          quietCompile(saved);
          status(T.validated, 'ok', true);
        } else {
          putSource('');
          record(generation, crc, fingerprint);
          status(T.noSource);
        }
      } else if (offline && !isBlank(offlineDraft())) {
        putSource(offlineDraft());
        quietCompile(script.source);
        status(T.offlineDraft);
      } else {
        putSource('');
        record(generation, crc, fingerprint);
        status(T.noScript);
      }
    } catch (error) {
      if (stale(generation)) return;
      if (!readThisSession()) {
        putSource('');
        status(`✗ No se pudo leer el script del equipo (${error?.message ?? error}). Probá de nuevo con "Recuperar".`, 'err');
      } else fail(error);
    } finally {
      drawRun();
    }
  }

  // --- reconciliation on the first visit of a session ------------------------
  async function reconcile() {
    const draft = script.draft;
    script.draft = null;
    if (draft?.crc == null) return retrieve({ draft, asked: true });
    const generation = script.generation;
    status('Verificando script del equipo…', 'loading');
    let crc = null;
    try {
      crc = (await getStatus()).script_crc;
    } catch { /* unknown */ }
    if (stale(generation)) return undefined;
    if (typeof crc !== 'number' || crc !== draft.crc) return retrieve({ draft, asked: true });
    if (draft.dirty) {
      if (await ask('unchanged')) {
        if (!stale(generation)) restoreDraft(generation, draft, crc, draft.fingerprint, false);
        return undefined;
      }
      if (stale(generation)) return undefined;
      if (draft.fingerprint?.src == null) return retrieve({ asked: true });
      putSource(draft.fingerprint.src);
      record(generation, crc, draft.fingerprint);
      quietCompile(draft.fingerprint.src);
      return status('✓ Script del equipo', 'ok', true);
    }
    putSource(draft.source);
    record(generation, crc, draft.fingerprint);
    quietCompile(draft.source);
    return status('✓ Script verificado contra el equipo', 'ok', true);
  }

  // --- a new crc reported by any status poll ----------------------------------
  async function onCrc(crc) {
    if (offline || script.applying || reloading || !readThisSession() || script.crc === null) return;
    if (crc === script.crc || crc === script.actedCrc) return;
    script.actedCrc = crc;
    if (script.dirty) {
      status(T.changedDirty, 'err');
      return;
    }
    reloading = true;
    try {
      await busy(() => retrieve({ message: T.changedElsewhere, asked: true }));
    } finally {
      reloading = false;
    }
  }

  return { retrieve, reconcile, onCrc };
}
