// Status lines of the log pages: a text that may clear itself, and errors
// shown as their text.
import { el } from '../dom.js';
import { errorText } from '../invokeQueue.js';
import { statusLine } from '../pageHelpers.js';

const FLASH_MS = 2000;

export const CONNECTED_KINDS = new Set(['tcp', 'thingsboard', 'bt', 'mqtt']);

/** Shows only `texts` in a card: the page is not offered in this session kind. */
export function unavailable(container, heading, text) {
  container.append(el('div', { class: 'card' }, heading ? el('h3', { text: heading }) : null, el('p', { class: 'muted', text })));
}

/**
 * A setter of `element`'s status: `show(text, kind)`, `flash(text)` (ok,
 * cleared after 2 s), `fail(error)` (its text, red).
 */
export function pageStatus(element) {
  const set = statusLine(element);
  let timer = null;
  const show = (text, kind) => {
    clearTimeout(timer);
    set(text, kind);
  };
  return {
    show,
    flash(text) {
      show(text, 'ok');
      timer = setTimeout(() => set(''), FLASH_MS);
    },
    fail: (error) => show(errorText(error), 'err'),
  };
}

/**
 * A load that shows "Cargando…", then hands what `read(ifCurrent)` answered
 * to `draw`, unless a newer load began meanwhile; `ifCurrent(fn)` wraps a
 * function that `read` calls on the way so that it too does nothing then.
 * A failure is shown and passed on.
 */
export function newestLoad(status, read, draw) {
  let loads = 0;
  return async () => {
    const mine = ++loads;
    const ifCurrent = (fn) => (...args) => {
      if (mine === loads) fn(...args);
    };
    status.show('Cargando…');
    try {
      const value = await read(ifCurrent);
      ifCurrent(draw)(value);
    } catch (error) {
      ifCurrent(status.fail)(error);
      throw error;
    }
  };
}
