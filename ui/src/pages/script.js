// Script page: write, compile and apply the device's script, recover it,
// stop and resume it, and watch its variables, memory and slaves.
import { compileScript } from '../../script/compileScript.js';
import { packSourceCode, serializeScriptFields } from '../../script/fields.js';
import { getConfig, getSlaves, getStatus, scriptResume, scriptStop } from '../deviceApi.js';
import { createScriptEditor } from '../editor/editor.js';
import { isExporting } from '../exportState.js';
import { offlineEpoch, onScriptCrc, sessionKey, sessionKind } from '../session.js';
import { applyFlows } from './scriptApply.js';
import { drawChips, drawScriptPage } from './scriptLayout.js';
import { retrieveFlows } from './scriptRetrieve.js';
import { isBlank, readThisSession, script, stale } from './scriptState.js';
import { barView, codePercent, compiledSlaveChips, deviceSlaveChips, runView } from './scriptView.js';
import { createVariableViewer } from './variableViewer.js';
import { viewerRows } from './variableRows.js';

export { serializeScriptFields };

const LIVE = new Set(['tcp', 'thingsboard', 'bt', 'mqtt']);
const SLAVE_POLL_MS = 8000;
const FLASH_MS = 2500;
const GAP = 16;
const MIN_EDITOR = 240;

export function mount(container) {
  const kind = sessionKind();
  const offline = kind === 'offline';
  const live = LIVE.has(kind);
  const viewer = createVariableViewer({ sessionKey: sessionKey(), live });
  const n = drawScriptPage(container, offline, viewer.card);
  let mounted = true;
  let flashTimer = null;
  let slavesBusy = false;

  const editor = createScriptEditor(n.editorSection, {
    source: script.source,
    onChange(text) {
      script.source = text;
      script.dirty = true;
    },
  });

  // --- status notice, run indicator, buttons -------------------------------
  function drawRun() {
    const { text, cls } = runView(script.running, offline);
    n.run.textContent = text;
    n.run.className = cls;
    n.stop.hidden = script.running !== true;
    n.resume.hidden = script.running !== false;
  }
  // Counts the statuses shown, so that a flow can tell whether another showed one since its own.
  let statusesShown = 0;
  function status(text, kind = '', flash = false) {
    statusesShown++;
    clearTimeout(flashTimer);
    if (kind === 'loading') {
      n.run.textContent = text;
      n.run.className = 'run-state neutral';
      n.notice.hidden = true;
      return;
    }
    drawRun();
    n.notice.textContent = text;
    n.notice.className = `notice ${kind}`.trim();
    n.notice.hidden = text === '';
    if (flash) flashTimer = setTimeout(() => status(''), FLASH_MS);
  }
  const fail = (error) => status(`✗ ${error?.message ?? error}`, 'err');
  async function busy(action) {
    for (const b of n.buttons) b.disabled = true;
    try {
      await action();
    } finally {
      n.buttons.forEach((b, i) => { b.disabled = offline && i > 0; });
    }
  }

  // --- memory bars, slave map ----------------------------------------------
  function drawBars(result) {
    n.program.set(barView(result?.stats.asmPercent));
    n.data.set(barView(result?.stats.variablesPercent));
  }
  async function drawCodeBar(source) {
    try {
      const packed = await packSourceCode(source);
      if (mounted) n.code.set(barView(codePercent(packed.length)));
    } catch { /* the bar keeps its value */ }
  }
  async function refreshSlaves() {
    if (!live || isExporting() || slavesBusy) return;
    slavesBusy = true;
    try {
      const list = await getSlaves();
      if (mounted) drawChips(n.slaves, deviceSlaveChips(list));
    } catch { /* the map stays as it was */ } finally {
      slavesBusy = false;
    }
  }
  const takeRows = (result) => {
    script.rows = viewerRows(result);
    viewer.redraw();
  };

  async function quietCompile(source) {
    if (isBlank(source)) return;
    const result = await compileScript(source);
    if (!mounted || !result?.success || editor.text() !== source) return;
    drawBars(result);
    takeRows(result);
    drawCodeBar(source);
    if (offline) drawChips(n.slaves, compiledSlaveChips(result.slaves));
  }

  // A flow that ends after the page was left still updates the state.
  function putSource(text, dirty = false) {
    if (mounted) editor.replaceAll(text);
    script.source = text;
    script.dirty = dirty;
  }

  const page = {
    editor, n, offline, live, viewer, status, fail, busy, drawBars, drawCodeBar, refreshSlaves, takeRows, quietCompile, putSource,
    drawRun, statusCount: () => statusesShown,
  };
  const { runCompile, apply } = applyFlows(page);
  const { retrieve, reconcile, onCrc } = retrieveFlows(page);

  async function runControl(stop) {
    const generation = script.generation;
    status(stop ? 'Deteniendo…' : 'Reanudando…', 'loading');
    try {
      await (stop ? scriptStop() : scriptResume());
      if (stale(generation)) return;
      script.running = !stop;
      status(stop ? '✓ Script detenido' : '✓ Script reanudado', 'ok');
    } catch (error) {
      fail(error);
    }
  }

  // --- editor height follows the status group --------------------------------
  function fitEditor() {
    const sum = n.statusGroup.reduce((total, card) => total + card.offsetHeight, 0) + GAP * (n.statusGroup.length - 1);
    editor.setHeight(Math.max(MIN_EDITOR, sum - n.buttonsCard.offsetHeight - GAP));
  }
  const sizes = new ResizeObserver(fitEditor);
  for (const card of n.statusGroup) sizes.observe(card);
  editor.onLeaveFull = fitEditor;

  n.compile.addEventListener('click', () => runCompile());
  n.apply.addEventListener('click', () => apply());
  n.retrieve.addEventListener('click', () => busy(() => retrieve()));
  n.stop.addEventListener('click', () => busy(() => runControl(true)));
  n.resume.addEventListener('click', () => busy(() => runControl(false)));
  const stopCrc = onScriptCrc(onCrc);

  // --- mount ----------------------------------------------------------------
  drawChips(n.slaves, deviceSlaveChips(null));
  drawBars(null);
  drawRun();
  viewer.redraw();

  async function start() {
    const generation = script.generation;
    let running = null;
    if (live) {
      try {
        running = (await getStatus()).script_running;
      } catch { /* unknown */ }
    }
    if (!mounted || stale(generation)) return;
    script.running = typeof running === 'boolean' ? running : null;
    drawRun();
    try {
      viewer.setTimezone((await getConfig('ntp'))?.timezone);
    } catch { /* no timezone */ }
    if (!mounted) return;
    viewer.redraw();
    if (offline) {
      if (script.offlineEpoch !== offlineEpoch()) {
        script.offlineEpoch = offlineEpoch();
        putSource('');
      }
      if (!isBlank(script.source)) quietCompile(script.source);
      else await busy(() => retrieve({ asked: true }));
    } else if (live) {
      if (!readThisSession()) await busy(() => reconcile());
      else quietCompile(script.source);
    }
    refreshSlaves();
  }
  start();

  const slaveTimer = live ? setInterval(refreshSlaves, SLAVE_POLL_MS) : null;
  const variableTimer = live ? setInterval(() => viewer.poll(), kind === 'tcp' ? 1000 : 3000) : null;
  return () => {
    mounted = false;
    stopCrc();
    clearInterval(slaveTimer);
    clearInterval(variableTimer);
    clearTimeout(flashTimer);
    sizes.disconnect();
    viewer.dispose();
    editor.dispose();
  };
}
