// The editor's own find-and-replace bar.
import { StateField } from '@codemirror/state';
import { Decoration, EditorView } from '@codemirror/view';
import { el } from '../dom.js';
import { counterText, currentIndex, findMatches, replacedText, wrapIndex } from './findMatches.js';

const matchMark = Decoration.mark({ class: 'cm-find-match' });
const isApple = /Mac|iPhone|iPad/.test(navigator.platform);

// `card` receives the bar and the key handling; `slot` is the editor's
// reconfigurable compartment for the match marks.
export function createFindPanel(view, card, slot) {
  const button = (text, title, onClick) => el('button', { type: 'button', class: 'sc-find-btn', text, title, onClick });
  const query = el('input', { class: 'sc-find-input', placeholder: 'Buscar', spellcheck: false });
  const replacement = el('input', { class: 'sc-find-input', placeholder: 'Reemplazar', spellcheck: false });
  const counter = el('span', { class: 'sc-find-count' });
  const state = { open: false, caseSensitive: false, matches: [], current: -1, doc: null };
  let counterTimer = null;

  const expand = button('▸', 'Alternar reemplazar (Ctrl+H)', () => showReplace(replaceRow.hidden));
  const caseButton = button('Aa', 'Coincidir mayúsculas/minúsculas (Alt+C)', () => toggleCase());
  const prev = button('↑', 'Anterior (Shift+F3)', () => move(-1));
  const next = button('↓', 'Siguiente (F3)', () => move(1));
  const replaceOne = button('⇄', 'Reemplazar (Enter)', () => replace());
  const replaceAll = button('⇄⇄', 'Reemplazar todo', () => replaceEvery());
  const replaceRow = el('div', { class: 'sc-find-row', hidden: true }, replacement, replaceOne, replaceAll);
  const panel = el('div', { class: 'sc-find-panel', hidden: true },
    el('div', { class: 'sc-find-row' }, expand, el('span', { class: 'sc-find-field' }, query, counter), caseButton, prev, next,
      button('✕', 'Cerrar (Esc)', () => close())),
    replaceRow);
  card.append(panel);

  // The marks follow later edits until the next search.
  function marks() {
    if (!state.open) return [];
    const ranges = state.matches.filter((m, i) => i !== state.current && m.to > m.from).map((m) => matchMark.range(m.from, m.to));
    const set = Decoration.set(ranges);
    return StateField.define({
      create: () => set, update: (value, tr) => value.map(tr.changes), provide: (field) => EditorView.decorations.from(field),
    });
  }

  function drawCounter() {
    counter.textContent = counterText(query.value, state.matches, state.current);
    counter.classList.toggle('no-results', query.value !== '' && state.matches.length === 0);
    for (const b of [prev, next, replaceOne, replaceAll]) b.disabled = state.matches.length === 0;
  }

  function draw() {
    view.dispatch({ effects: slot.reconfigure(marks()) });
    clearTimeout(counterTimer);
    drawCounter();
  }

  function select() {
    const m = state.matches[state.current];
    if (m) view.dispatch({ selection: { anchor: m.from, head: m.to }, scrollIntoView: true });
    draw();
  }

  function refresh(from = view.state.selection.main.from) {
    state.doc = view.state.doc;
    state.matches = findMatches(state.doc.toString(), query.value, state.caseSensitive);
    state.current = currentIndex(state.matches, from);
    select();
  }

  // Matches found before an edit of the text are searched again first.
  const edited = () => view.state.doc !== state.doc;

  function move(step) {
    if (edited()) refresh();
    else if (state.matches.length > 0) {
      state.current = wrapIndex(state.current, step, state.matches.length);
      select();
    }
  }

  function replace() {
    if (edited()) return refresh();
    const m = state.matches[state.current];
    if (!m) return move(1);
    view.dispatch({ changes: { from: m.from, to: m.to, insert: replacement.value } });
    return refresh(m.from + replacement.value.length);
  }

  function replaceEvery() {
    if (edited()) refresh();
    const count = state.matches.length;
    if (count === 0) return;
    view.dispatch({ changes: state.matches.map((m) => ({ from: m.from, to: m.to, insert: replacement.value })) });
    refresh();
    counter.textContent = replacedText(count);
    counterTimer = setTimeout(drawCounter, 1400);
  }

  function toggleCase() {
    state.caseSensitive = !state.caseSensitive;
    caseButton.classList.toggle('active', state.caseSensitive);
    refresh();
  }

  function showReplace(shown) {
    replaceRow.hidden = !shown;
    expand.textContent = shown ? '▾' : '▸';
  }

  function open(withReplace = false) {
    const { from, to } = view.state.selection.main;
    const selected = view.state.sliceDoc(from, to);
    if (selected !== '' && !selected.includes('\n')) query.value = selected;
    state.open = true;
    panel.hidden = false;
    showReplace(withReplace);
    refresh();
    query.focus();
    query.select();
  }

  function close() {
    state.open = false;
    panel.hidden = true;
    draw();
    view.focus();
  }

  query.addEventListener('input', () => refresh());
  query.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      move(event.shiftKey ? -1 : 1);
    } else if (event.altKey && event.code === 'KeyC') {
      event.preventDefault();
      toggleCase();
    }
  });
  replacement.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    replace();
  });

  function onKey(event) {
    const mod = isApple ? event.metaKey : event.ctrlKey;
    const key = event.key.toLowerCase();
    let action = null;
    if (mod && key === 'f' && !event.shiftKey) action = () => open(false);
    else if (mod && key === 'h') action = () => open(true);
    else if (state.open && (event.key === 'F3' || (mod && key === 'g'))) action = () => move(event.shiftKey ? -1 : 1);
    else if (state.open && event.key === 'Escape') action = close;
    if (!action) return;
    event.preventDefault();
    event.stopPropagation();
    action();
  }
  card.addEventListener('keydown', onKey, true);

  return {
    toggle: () => (state.open ? close() : open(false)),
    dispose() {
      clearTimeout(counterTimer);
      card.removeEventListener('keydown', onKey, true);
      panel.remove();
    },
  };
}
