// Debug page: the device's debug output, live, with category switches and
// a text export. The console outlives the page: leaving it while running
// resumes from the newest output when the page is shown again.
import { invoke, saveDialog } from '../bridge.js';
import { debugCommand, getDebugLog } from '../deviceApi.js';
import { el } from '../dom.js';
import { statusLine } from '../pageHelpers.js';
import { sessionKey, sessionKind } from '../session.js';
import {
  AUTOSTOP_KEY, DebugLines, FONT_SIZE, LOG_FILE_NAME, NEWEST_CURSOR, POLL_MS, THEME_KEY, ansiToHtml, autoStopInput,
  categoryCommand, debugCategories, debugChunk, filteredLines, nextFontSize, storedAutoStop,
} from './debugConsole.js';

const LIVE = new Set(['tcp', 'bt', 'mqtt', 'thingsboard']);
const SAVED_SHOWN_MS = 1500;
// Longer timer delays wrap around and fire at once.
const LONGEST_TIMER_MS = 2 ** 31 - 1;

const state = {
  mode: 'stopped',
  buffer: new DebugLines(),
  cursor: 0,
  sessionKey: null,
  fontSize: FONT_SIZE.start,
  dark: localStorage.getItem(THEME_KEY) !== 'light',
  resume: false,
};
// The current mount's controls; null while the page is not shown.
let page = null;
const timers = { poll: null, tick: null, stop: null };
let polling = false;
let renderQueued = false;
// Raised by every start and stop: replies of an earlier run are void.
let run = 0;

const indicator = {
  stopped: ['Detenido', 'disconnected'],
  connecting: ['Conectando…', 'connecting'],
  playing: ['Conectado', 'connected'],
  paused: ['Pausado', 'connecting'],
};

function showIndicator(which) {
  const [text, cls] = indicator[which];
  page.indicator.textContent = text;
  page.indicator.className = `conn-state ${cls}`;
}

function updateButtons() {
  page.start.disabled = state.mode === 'playing';
  page.start.textContent = state.mode === 'paused' ? '▶ Reanudar' : '▶ Iniciar';
  page.pause.disabled = state.mode !== 'playing';
  page.stop.disabled = state.mode === 'stopped';
}

function render() {
  renderQueued = false;
  if (!page) return;
  const shown = filteredLines(state.buffer.lines, page.filter.value);
  page.console.style.fontSize = `${state.fontSize}px`;
  // Escaped by ansiToHtml: the device's text stays text.
  page.console.innerHTML = shown.map((line) => ansiToHtml(line, state.dark)).join('\n');
  if (page.autoScroll.checked) page.console.scrollTop = page.console.scrollHeight;
}

function requestRender() {
  if (renderQueued || state.mode !== 'playing') return;
  renderQueued = true;
  requestAnimationFrame(render);
}

function stopPolling() {
  clearInterval(timers.poll);
  timers.poll = null;
}

function cancelCountdown() {
  clearInterval(timers.tick);
  clearTimeout(timers.stop);
  timers.tick = null;
  timers.stop = null;
}

async function poll() {
  if (polling) return;
  polling = true;
  const mine = page;
  const thisRun = run;
  try {
    const chunk = debugChunk(await getDebugLog(state.cursor));
    if (page !== mine || run !== thisRun) return;
    state.cursor = chunk.cursor;
    if (state.buffer.receive(chunk)) requestRender();
  } catch {
    // The next tick tries again.
  } finally {
    polling = false;
  }
}

function startPolling(now) {
  stopPolling();
  if (now) poll();
  timers.poll = setInterval(poll, POLL_MS);
}

function stopConsole() {
  run += 1;
  cancelCountdown();
  stopPolling();
  state.mode = 'stopped';
  state.buffer.carry = '';
  showIndicator('stopped');
  render();
  page.countdown.textContent = '';
  updateButtons();
}

function startCountdown() {
  cancelCountdown();
  let left = storedAutoStop(localStorage.getItem(AUTOSTOP_KEY));
  page.countdown.textContent = `Auto-stop en ${left}s`;
  timers.tick = setInterval(() => {
    left -= 1;
    page.countdown.textContent = left > 0 ? `Auto-stop en ${left}s` : '';
    if (left <= 0) clearInterval(timers.tick);
  }, 1000);
  timers.stop = setTimeout(stopConsole, Math.min(left * 1000, LONGEST_TIMER_MS));
}

async function start() {
  const mine = page;
  const thisRun = ++run;
  // Only a console that was playing can be paused while this start waits.
  const wasPlaying = state.mode === 'playing';
  showIndicator('connecting');
  page.start.disabled = true;
  try {
    const chunk = debugChunk(await getDebugLog(NEWEST_CURSOR));
    if (page !== mine || run !== thisRun) return;
    state.cursor = chunk.cursor;
    state.buffer.carry = '';
  } catch (error) {
    if (page !== mine || run !== thisRun) return;
    state.mode = 'stopped';
    showIndicator('stopped');
    page.setStatus(error.message, 'err');
    updateButtons();
    return;
  }
  // A pause pressed meanwhile holds: Reanudar polls on from this cursor.
  if (!(wasPlaying && state.mode === 'paused')) {
    state.mode = 'playing';
    showIndicator('playing');
    render();
    updateButtons();
    startPolling(true);
  }
  startCountdown();
}

function pause() {
  state.mode = 'paused';
  stopPolling();
  showIndicator('paused');
  updateButtons();
}

function resume() {
  state.mode = 'playing';
  showIndicator('playing');
  render();
  updateButtons();
  startPolling(false);
}

function applyTheme() {
  page.console.classList.toggle('debug-console-light', !state.dark);
  page.theme.title = state.dark ? 'Cambiar a tema claro' : 'Cambiar a tema oscuro';
  page.theme.textContent = state.dark ? '☀' : '☾';
}

function download(text) {
  const url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
  const link = el('a', { href: url, download: LOG_FILE_NAME });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

async function saveLog() {
  const text = state.buffer.exportText();
  try {
    const path = await saveDialog({ defaultPath: LOG_FILE_NAME, filters: [{ name: 'Log', extensions: ['log', 'txt'] }] });
    if (path === null || path === undefined) return;
    await invoke('write_text_file', { path, contents: text });
  } catch {
    download(text);
  }
}

function categoryBox([label, tag]) {
  const box = el('input', { type: 'checkbox', checked: true });
  box.addEventListener('change', async () => {
    if (state.mode === 'stopped') return;
    try {
      await debugCommand(categoryCommand(tag, box.checked));
    } catch (error) {
      page?.setStatus(error.message, 'err');
    }
  });
  return el('label', { class: 'debug-category', title: `+${tag}# / -${tag}#` }, box, label);
}

function drawPage(container) {
  const n = {
    start: el('button', { type: 'button', class: 'btn primary', text: '▶ Iniciar' }),
    pause: el('button', { type: 'button', class: 'btn', text: '⏸ Pausar' }),
    stop: el('button', { type: 'button', class: 'btn danger', text: '⏹ Detener' }),
    indicator: el('span', { class: 'conn-state disconnected', text: 'Detenido' }),
    countdown: el('span', { class: 'muted' }),
    autoStop: el('input', { type: 'number', min: 5, max: 300, class: 'debug-autostop' }),
    saveAutoStop: el('button', { type: 'button', class: 'btn small', text: 'Guardar' }),
    console: el('div', { class: 'card debug-console' }),
    theme: el('button', { type: 'button', class: 'btn small debug-theme' }),
    filter: el('input', { type: 'search', placeholder: 'Buscar texto…' }),
    autoScroll: el('input', { type: 'checkbox', checked: true }),
    smaller: el('button', { type: 'button', class: 'btn small', text: 'Fuente −' }),
    larger: el('button', { type: 'button', class: 'btn small', text: 'Fuente +' }),
    clear: el('button', { type: 'button', class: 'btn small', text: 'Borrar consola' }),
    save: el('button', { type: 'button', class: 'btn small', text: 'Guardar log…' }),
    status: el('div', { class: 'muted' }),
  };
  n.autoStop.value = String(storedAutoStop(localStorage.getItem(AUTOSTOP_KEY)));
  n.setStatus = statusLine(n.status);
  container.append(
    el('div', { class: 'grid' },
      el('div', { class: 'card span-12' },
        el('div', { class: 'row' }, n.start, n.pause, n.stop, n.indicator, n.countdown,
          el('span', { class: 'row debug-autostop-field' }, el('span', { class: 'muted', text: 'Auto-stop al salir' }),
            n.autoStop, el('span', { class: 'muted', text: 's' }), n.saveAutoStop))),
      el('div', { class: 'span-9 debug-console-wrap' }, n.console, n.theme),
      el('div', { class: 'card span-3 debug-side' },
        el('label', { class: 'field' }, 'Filtrar consola', n.filter),
        el('h3', { text: 'Categorías activas' }),
        el('div', { class: 'debug-categories' }, debugCategories.map(categoryBox)),
        el('label', { class: 'row' }, el('span', { class: 'switch' }, n.autoScroll, el('span')), 'Auto-scroll'),
        el('div', { class: 'row' }, n.smaller, n.larger),
        el('div', { class: 'row' }, n.clear, n.save),
        n.status)));
  return n;
}

function wire(n) {
  n.start.addEventListener('click', () => (state.mode === 'paused' ? resume() : start()));
  n.pause.addEventListener('click', pause);
  n.stop.addEventListener('click', stopConsole);
  let savedTimer = null;
  n.saveAutoStop.addEventListener('click', () => {
    const seconds = autoStopInput(n.autoStop.value);
    clearTimeout(savedTimer);
    if (seconds === null) {
      n.setStatus('Valor mínimo: 5 s', 'err');
      return;
    }
    localStorage.setItem(AUTOSTOP_KEY, String(seconds));
    n.setStatus('Timeout guardado', 'ok');
    savedTimer = setTimeout(() => n.setStatus(''), SAVED_SHOWN_MS);
  });
  n.theme.addEventListener('click', () => {
    state.dark = !state.dark;
    localStorage.setItem(THEME_KEY, state.dark ? 'dark' : 'light');
    applyTheme();
    render();
  });
  const resize = (step) => () => {
    state.fontSize = nextFontSize(state.fontSize, step);
    render();
  };
  n.smaller.addEventListener('click', resize(-1));
  n.larger.addEventListener('click', resize(1));
  n.clear.addEventListener('click', () => {
    state.buffer.lines = [];
    render();
  });
  n.filter.addEventListener('input', render);
  n.autoScroll.addEventListener('change', render);
  n.save.addEventListener('click', saveLog);
}

export function mount(container) {
  if (!LIVE.has(sessionKind())) {
    container.append(el('div', { class: 'card' },
      el('p', { class: 'muted', text: 'Esta funcionalidad solo está disponible en modos conectados.' })));
    return () => {};
  }
  cancelCountdown();
  const key = sessionKey();
  if (key !== state.sessionKey) {
    state.sessionKey = key;
    state.buffer.clear();
  }
  page = drawPage(container);
  wire(page);
  state.dark = localStorage.getItem(THEME_KEY) !== 'light';
  applyTheme();
  if (state.mode !== 'stopped') {
    showIndicator(state.mode);
    render();
  }
  updateButtons();
  if (state.resume) {
    state.resume = false;
    start();
  }
  return () => {
    cancelCountdown();
    if (state.mode !== 'stopped') state.resume = true;
    stopPolling();
    page = null;
  };
}
