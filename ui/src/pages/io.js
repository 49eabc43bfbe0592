// I/O page: live inputs and outputs, output switching and the `io` settings.
import { ledConfigOptions } from '../constants.js';
import { getConfig, getIoStatus, getStatus, setConfig, setDout } from '../deviceApi.js';
import { el, setClass, setText } from '../dom.js';
import { isExporting } from '../exportState.js';
import { renderOptions, statusLine } from '../pageHelpers.js';
import { currentSession, onNewSession, sessionKind } from '../session.js';
import { lastModelInfo } from '../statusCache.js';
import {
  ANALOG_INPUT_COUNT, DIGITAL_INPUT_COUNT, DIGITAL_OUTPUT_COUNT, analogTypeOptions, analogValue, formFromSection,
  sectionFromForm, visibleRows,
} from './ioLayout.js';

const POLL_MS = 3000;
const LIVE = new Set(['tcp', 'thingsboard', 'bt', 'mqtt']);

// The last replies, shown at once on the next mount of the same session.
const freshMemory = () => ({ status: null, io: null, section: null });
let memory = freshMemory();
onNewSession(() => { memory = freshMemory(); });

const range = (count) => Array.from({ length: count }, (_, i) => i);
const modelInfoOf = (status) => ({ model: status.model, ext0: status.module?.ext0, ext1: status.module?.ext1 });

function drawPage(container, offline) {
  const inputs = range(DIGITAL_INPUT_COUNT).map((i) => {
    const pill = el('span', { class: 'pill', text: '—' });
    const debounce = el('input', { type: 'number', min: 0 });
    const row = el('div', { class: 'io-row' }, el('span', { text: `In ${i}` }),
      el('span', { class: 'io-side' }, pill, debounce, el('span', { class: 'muted', text: 'ms' })));
    return { row, pill, debounce };
  });
  const outputs = range(DIGITAL_OUTPUT_COUNT).map((i) => {
    const toggle = el('input', { type: 'checkbox', 'aria-label': `Out ${i}` });
    const row = el('div', { class: 'io-row' }, el('span', { text: `Out ${i}` }), el('label', { class: 'switch', dataset: { out: String(i) } }, toggle, el('span')));
    return { row, toggle };
  });
  const analogs = range(ANALOG_INPUT_COUNT).map((i) => {
    const type = el('select');
    type.innerHTML = renderOptions(analogTypeOptions, 0);
    const fill = el('div', { class: 'bar-fill', style: { width: '0%' } });
    const label = el('div', { class: 'bar-label', text: '—' });
    const row = el('div', { class: 'io-row' }, el('span', { text: `AIn ${i}` }), type,
      el('div', { class: 'bar', style: { gridColumn: '1 / -1' } }, fill, label));
    return { row, type, fill, label };
  });
  const greenLed = el('select');
  const redLed = el('select');
  const refresh = el('button', { type: 'button', class: 'btn', text: 'Actualizar' });
  const apply = el('button', { type: 'button', class: 'btn primary', text: offline ? 'Guardar' : 'Aplicar', disabled: true });
  const status = el('div', { class: 'muted' });
  container.append(
    el('div', { class: 'grid' },
      el('div', { class: 'card span-4' }, el('h3', { text: 'Entradas digitales' }), el('div', { class: 'io-list' }, inputs.map((x) => x.row))),
      el('div', { class: 'card span-4' }, el('h3', { text: 'Salidas digitales' }), el('div', { class: 'io-list' }, outputs.map((x) => x.row)),
        el('h3', { text: 'Configuración de LEDs', style: { marginTop: '16px' } }),
        el('label', { class: 'field' }, 'LED verde', greenLed), el('label', { class: 'field', style: { marginTop: '8px' } }, 'LED rojo', redLed)),
      el('div', { class: 'card span-4' }, el('h3', { text: 'Entradas analógicas' }), el('div', { class: 'io-list' }, analogs.map((x) => x.row)))),
    el('div', { class: 'row', style: { marginTop: '16px' } }, refresh, apply, status));
  return { inputs, outputs, analogs, greenLed, redLed, refresh, apply, status };
}

function fillForm(n, section) {
  const form = formFromSection(section);
  n.analogs.forEach((a, i) => { a.type.innerHTML = renderOptions(analogTypeOptions, form.analogTypes[i]); });
  n.greenLed.innerHTML = renderOptions(ledConfigOptions, form.greenLed);
  n.redLed.innerHTML = renderOptions(ledConfigOptions, form.redLed);
  n.inputs.forEach((x, i) => { x.debounce.value = String(form.debounce[i]); });
}

function applyVisibility(n, info) {
  const shown = visibleRows(info);
  n.inputs.forEach((x, i) => { x.row.hidden = !shown.din.has(i); });
  n.outputs.forEach((x, i) => { x.row.hidden = !shown.dout.has(i); });
  n.analogs.forEach((x, i) => { x.row.hidden = !shown.ain.has(i); });
}

function drawIo(n, io, writing) {
  n.inputs.forEach((x, i) => {
    const on = Boolean(io.din?.[i]);
    x.row.classList.toggle('active', on);
    setClass(x.pill, on ? 'pill on' : 'pill');
    setText(x.pill, on ? 'ON' : 'OFF');
  });
  n.outputs.forEach((x, i) => {
    if (!writing.has(i)) x.toggle.checked = Boolean(io.dout?.[i]);
  });
  n.analogs.forEach((x, i) => {
    const { text, percent } = analogValue(io, i);
    setText(x.label, text);
    if (x.fill.style.width !== `${percent}%`) x.fill.style.width = `${percent}%`;
  });
}

function blankValues(n, text) {
  for (const x of n.inputs) {
    x.row.classList.remove('active');
    x.pill.className = 'pill';
    x.pill.textContent = text;
  }
  for (const x of n.analogs) {
    x.label.textContent = text;
    x.fill.style.width = '0%';
  }
}

export function mount(container) {
  const kind = sessionKind();
  const live = LIVE.has(kind);
  const n = drawPage(container, kind === 'offline');
  const setStatus = statusLine(n.status);
  const writing = new Set();
  const session = currentSession();
  const current = () => currentSession() === session;
  let busy = false;
  let clearTimer = null;
  let poll = null;

  const flash = (text, ms) => {
    setStatus(text, 'ok');
    clearTimeout(clearTimer);
    clearTimer = setTimeout(() => setStatus(''), ms);
  };
  const fail = (error) => {
    clearTimeout(clearTimer);
    setStatus(error.message, 'err');
  };
  // "Aplicar" writes only a form filled from a successful read of this device.
  const takeSection = (section) => {
    if (!current()) return;
    memory.section = section;
    fillForm(n, section);
    n.apply.disabled = false;
  };
  const takeIo = (io) => {
    if (!current()) return;
    memory.io = io;
    drawIo(n, io, writing);
  };

  async function load() {
    setStatus('Cargando…');
    const cached = lastModelInfo();
    if (cached) applyVisibility(n, cached);
    try {
      if (live) {
        const [section, status, io] = await Promise.allSettled([getConfig('io'), getStatus(), getIoStatus()]);
        if (section.status === 'fulfilled') takeSection(section.value);
        if (status.status === 'fulfilled' && current()) {
          memory.status = status.value;
          applyVisibility(n, modelInfoOf(status.value));
        }
        if (io.status === 'rejected') {
          blankValues(n, '—');
          setStatus('Actualizar firmware para ver estado en vivo de I/O', 'err');
          return;
        }
        takeIo(io.value);
      } else {
        takeSection(await getConfig('io'));
        blankValues(n, 'No disp.');
      }
      flash('Listo', 2500);
    } catch (error) {
      fail(error);
    }
  }

  // Failures are ignored, a reply that cannot be drawn included.
  async function pollIo() {
    if (isExporting() || busy) return;
    busy = true;
    try {
      takeIo(await getIoStatus());
    } catch { /* the next round polls again */ } finally {
      busy = false;
    }
  }

  n.outputs.forEach((x, i) => {
    x.toggle.addEventListener('change', async () => {
      const on = x.toggle.checked;
      x.toggle.disabled = true;
      writing.add(i);
      try {
        await setDout(i, on ? 1 : 0);
        flash(`OUT${i} ${on ? 'encendida' : 'apagada'}`, 2000);
      } catch (error) {
        x.toggle.checked = !on;
        fail(error);
      }
      writing.delete(i);
      x.toggle.disabled = false;
    });
  });

  n.apply.addEventListener('click', async () => {
    setStatus('Guardando…');
    const section = sectionFromForm({
      analogTypes: n.analogs.map((x) => x.type.value),
      greenLed: n.greenLed.value,
      redLed: n.redLed.value,
      debounce: n.inputs.map((x) => x.debounce.value),
    });
    try {
      await setConfig('io', { io: section });
      flash('Guardado', 2500);
    } catch (error) {
      fail(error);
    }
  });
  n.refresh.addEventListener('click', load);

  fillForm(n, memory.section ?? {});
  if (memory.status) applyVisibility(n, modelInfoOf(memory.status));
  else applyVisibility(n, lastModelInfo() ?? {});
  if (memory.io) drawIo(n, memory.io, writing);

  load();
  if (live) poll = setInterval(pollIo, POLL_MS);
  return () => {
    clearInterval(poll);
    clearTimeout(clearTimer);
  };
}
