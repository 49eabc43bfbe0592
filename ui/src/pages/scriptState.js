// What the Script page keeps for the whole run: the editor's text, what the
// device held when it was last read, and the draft kept over a reconnection.
import { onNewSession } from '../session.js';

export const OFFLINE_DRAFT_KEY = 'rtu_script_src_offline';

export const script = {
  source: '',
  generation: 0,
  readGeneration: -1,
  crc: null,
  fingerprint: null,
  dirty: false,
  running: null,
  rows: [],
  applying: false,
  draft: null,
  offlineEpoch: null,
  // The reported crc the page last reloaded or warned for.
  actedCrc: null,
};

export const isBlank = (text) => String(text ?? '').trim() === '';
export const readThisSession = () => script.readGeneration === script.generation;
// Whether a new session began since `generation` was noted.
export const stale = (generation) => generation !== script.generation;
export const crcOf = (value) => (typeof value === 'number' ? value : null);

// Compatible unless both have an `asm` and they differ, or both a `src`.
export function compatible(a, b) {
  const differs = (key) => a?.[key] != null && b?.[key] != null && a[key] !== b[key];
  return !differs('asm') && !differs('src');
}

export function record(generation, crc, fingerprint) {
  Object.assign(script, { readGeneration: generation, crc, fingerprint });
}

// The draft to keep when a session ends, or undefined to keep the old one.
export function draftAtSessionEnd(state) {
  if (state.readGeneration !== state.generation) return undefined;
  if (isBlank(state.source) || (state.crc === null && state.fingerprint === null)) return null;
  return { source: state.source, crc: state.crc, fingerprint: state.fingerprint, dirty: state.dirty };
}

onNewSession(() => {
  const draft = draftAtSessionEnd(script);
  if (draft !== undefined) script.draft = draft;
  Object.assign(script, {
    generation: script.generation + 1, source: '', crc: null, fingerprint: null, dirty: false, running: null, rows: [],
    actedCrc: null,
  });
});

export const offlineDraft = () => localStorage.getItem(OFFLINE_DRAFT_KEY) ?? '';
export function storeOfflineDraft(text) {
  if (!isBlank(text)) localStorage.setItem(OFFLINE_DRAFT_KEY, text);
}

// A name set in web storage; a missing or broken value is empty.
export function storedSet(key) {
  try {
    const list = JSON.parse(localStorage.getItem(key));
    return new Set(Array.isArray(list) ? list : []);
  } catch {
    return new Set();
  }
}
export const storeSet = (key, set) => localStorage.setItem(key, JSON.stringify([...set]));
