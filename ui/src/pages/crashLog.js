// "Crash log" page: the device's restarts after system failures, paged
// newest first and downloadable as JSON.
import { getCrashLogRange, getCrashLogStatus } from '../deviceApi.js';
import { el } from '../dom.js';
import { sessionKind } from '../session.js';
import { CRASH_JSON_FILTER, buildCrashLogJson, crashCells } from './crashLogView.js';
import { downloadProgress, pageLoad, readHistoryPage, readInChunks } from './historyPaging.js';
import { CONNECTED_KINDS, pageStatus, unavailable } from './pageStatus.js';
import { saveTextFile } from './saveTextFile.js';

const PAGE_SIZE = 20;
const CHUNK = 20;
const REPEATS_TITLE = 'Veces que ocurrió este mismo crash en boots consecutivos';
const COLUMNS = ['#', 'Fecha (local)', 'Motivo', 'Veces', 'Tarea', 'PC', 'Backtrace', 'FW', 'ELF SHA256', 'Heap libre'];
const cellTags = { bold: 'b', code: 'code' };
const cellClasses = { trace: 'crash-trace', grey: 'muted' };

function drawPage(container) {
  const n = {};
  n.count = el('span', { class: 'muted' });
  n.boot = el('span', { class: 'muted' });
  n.download = el('button', { type: 'button', class: 'btn small', text: 'Descargar' });
  n.refresh = el('button', { type: 'button', class: 'btn small', text: 'Actualizar' });
  n.rows = el('tbody');
  n.previous = el('button', { type: 'button', class: 'btn small', text: '‹' });
  n.next = el('button', { type: 'button', class: 'btn small', text: '›' });
  n.pageLabel = el('span');
  n.status = el('div', { class: 'muted' });
  const head = COLUMNS.map((text) => el('th', { text, title: text === 'Veces' ? REPEATS_TITLE : undefined }));
  container.append(el('div', { class: 'card' },
    el('div', { class: 'row card-head' }, el('h3', { text: 'Crash log' }), n.count, n.boot, n.download, n.refresh),
    el('p', { class: 'muted', text: 'Resumen de los últimos reinicios por fallas del sistema.' }),
    el('div', { class: 'crash-scroll' }, el('table', { class: 'table' }, el('thead', {}, el('tr', {}, head)), n.rows)),
    el('div', { class: 'row pager' }, n.previous, n.pageLabel, n.next),
    n.status));
  return n;
}

function cell({ text, style, sub }) {
  const tag = cellTags[style];
  return el('td', { class: cellClasses[style] },
    tag ? el(tag, { text }) : text,
    sub === undefined ? null : el('div', { class: 'muted crash-sub', text: sub }));
}

function drawRows(n, entries) {
  if (entries.length === 0) {
    n.rows.replaceChildren(el('tr', {}, el('td', { colSpan: COLUMNS.length, class: 'muted', text: 'Sin crashes registrados.' })));
    return;
  }
  n.rows.replaceChildren(...entries.toReversed().map((entry) => el('tr', {}, crashCells(entry).map(cell))));
}

export function mount(container) {
  if (!CONNECTED_KINDS.has(sessionKind())) {
    unavailable(container, null, 'Esta funcionalidad solo está disponible en modos conectados.');
    return;
  }
  const n = drawPage(container);
  const status = pageStatus(n.status);
  let total = 0;
  let page = 1;

  const showCounts = (counts, all) => {
    total = all;
    n.count.textContent = `${counts?.total_count ?? 0} registro(s)`;
    n.boot.textContent = `Boot #${counts?.boot_count ?? '—'} de esta build`;
  };
  const read = (wanted, ifCurrent) => readHistoryPage(getCrashLogStatus, getCrashLogRange, wanted, PAGE_SIZE,
    ifCurrent(showCounts));
  const load = pageLoad(status, read, (shown) => {
    ({ page } = shown);
    drawRows(n, shown.entries);
    n.pageLabel.textContent = `Página ${page} de ${shown.pages}`;
    n.previous.disabled = page <= 1;
    n.next.disabled = page >= shown.pages;
    status.show('');
  });
  const goTo = (wanted) => load(wanted).catch(() => {});
  const refresh = () => goTo(page);

  n.refresh.addEventListener('click', refresh);
  n.previous.addEventListener('click', () => goTo(page - 1));
  n.next.addEventListener('click', () => goTo(page + 1));
  n.download.addEventListener('click', async () => {
    if (total === 0) {
      status.show('Sin registros', 'err');
      return;
    }
    n.download.disabled = true;
    try {
      const shown = total;
      const entries = await readInChunks(getCrashLogRange, 0, shown, CHUNK, (done, all) => status.show(downloadProgress(done, all)));
      const counts = await getCrashLogStatus();
      const json = buildCrashLogJson({ exportedAt: new Date(), bootCount: counts?.boot_count, totalCount: shown, entries });
      await saveTextFile('rtu-crash-log.json', CRASH_JSON_FILTER, json);
      status.flash('Descargado');
    } catch (error) {
      status.fail(error);
    }
    n.download.disabled = false;
  });

  n.previous.disabled = true;
  n.next.disabled = true;
  refresh();
}
