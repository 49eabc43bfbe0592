// Building blocks of the Modem, MQTT and LoRa pages: labelled controls, the
// state pill, the button row with its status line, the poll.
import { setConfig } from '../deviceApi.js';
import { el } from '../dom.js';
import { friendlyError } from '../errorMappers.js';
import { statusLine } from '../pageHelpers.js';
import { currentSession } from '../session.js';
import { LIVE_KINDS, STATE_POLL_MS } from './memberValues.js';

const STATUS_CLEAR_MS = 2500;

export function switchField(label) {
  const input = el('input', { type: 'checkbox', 'aria-label': label });
  const node = el('label', { class: 'toggle' }, el('span', { class: 'switch' }, input, el('span')), el('span', { text: label }));
  return { node, input };
}

export function checkField(label) {
  const input = el('input', { type: 'checkbox' });
  return { node: el('label', { class: 'check' }, input, el('span', { text: label })), input };
}

// A labelled input (or list, or text box) built from `tag` and its props.
export function inputField(label, props = {}, tag = 'input') {
  const input = el(tag, props);
  const caption = el('span', { text: label });
  return { node: el('label', { class: 'field' }, caption, input), input, caption };
}

export function statePill() {
  const node = el('span', { class: 'conn-state unknown', text: '—' });
  return {
    node,
    set({ text, cls }) {
      node.textContent = text;
      node.className = `conn-state ${cls}`;
    },
  };
}

export const stateRow = (label, pill) => el('div', { class: 'state-row' }, el('b', { text: label }), pill.node);

// "Actualizar", the write button ("Guardar" offline) and the status line.
export function actionRow(offline) {
  const refresh = el('button', { type: 'button', class: 'btn', text: 'Actualizar' });
  const write = el('button', { type: 'button', class: 'btn primary', text: offline ? 'Guardar' : 'Aplicar', disabled: true });
  const status = el('div', { class: 'muted' });
  const set = statusLine(status);
  let timer = null;
  const show = (text, kind) => {
    clearTimeout(timer);
    set(text, kind);
  };
  return {
    node: el('div', { class: 'row comm-actions' }, refresh, write, status),
    refresh,
    write,
    show,
    done(text) {
      show(text, 'ok');
      timer = setTimeout(() => set(''), STATUS_CLEAR_MS);
    },
    fail: (error) => show(friendlyError(error), 'err'),
  };
}

// Runs `request` unless the previous run is still going.
export function oneAtATime(request) {
  let running = false;
  return async () => {
    if (running) return;
    running = true;
    try {
      await request();
    } finally {
      running = false;
    }
  };
}

// Polls in the kinds that have a live device; returns the stop function.
export function startPoll(kind, request) {
  if (!LIVE_KINDS.has(kind)) return () => {};
  const timer = setInterval(request, STATE_POLL_MS);
  return () => clearInterval(timer);
}

// True while the session current at the call still is, so that a late reply
// from an earlier device is dropped.
export function sameSession() {
  const session = currentSession();
  return () => currentSession() === session;
}

// The loads of one page: each call starts one (a read, or a write that
// replaces what earlier reads would bring) and returns whether it is still
// the newest of its session, so that a late reply cannot undo a newer one.
export function loadSequence() {
  let newest = 0;
  return () => {
    newest += 1;
    const mine = newest;
    const current = sameSession();
    return () => mine === newest && current();
  };
}

// Writes `section` as the module `name` ({name: section}); `written` runs
// after a success while the session of the click is still current.
export async function writeModule(actions, name, section, written) {
  actions.write.disabled = true;
  actions.show('Guardando…');
  const current = sameSession();
  try {
    await setConfig(name, { [name]: section });
    if (current()) written();
    actions.done('Guardado');
  } catch (error) {
    actions.fail(error);
  }
  actions.write.disabled = false;
}
