// Log page: pages through the device's event log, downloads it as CSV,
// clears it and marks its last entries pending again.
import { clearLog, getLogRange, getLogStatus, resendLog } from '../deviceApi.js';
import { el } from '../dom.js';
import { confirmModal } from '../modals.js';
import { sessionKind } from '../session.js';
import { downloadProgress, pageCount, pageLoad, readHistoryPage, readInChunks, typedPage } from './historyPaging.js';
import { LOG_CSV_FILTER, buildLogCsv } from './logCsv.js';
import { downloadInterval, resendConfirmText, resendCount } from './logForms.js';
import { CONNECTED_KINDS, pageStatus, unavailable } from './pageStatus.js';
import { saveTextFile } from './saveTextFile.js';

const PAGE_SIZE = 100;
const CHUNK = 100;
const CARD_GAP = 16;
const MIN_TABLE_HEIGHT = 200;
const COLUMNS = ['N°', 'Variable', 'Valor', 'Fecha y hora'];

// A labelled input: [label, input].
const field = (label, props) => {
  const input = el('input', props);
  return [el('label', { class: 'field' }, label, input), input];
};
const numberField = (label, value) => field(label, { type: 'number', min: 1, value: String(value) });

function drawPage(container) {
  const n = {};
  n.totalLabel = el('span', { class: 'muted', text: '0 registros' });
  n.refresh = el('button', { type: 'button', class: 'btn small', text: 'Actualizar' });
  n.rows = el('tbody');
  n.scroll = el('div', { class: 'log-scroll' },
    el('table', { class: 'table' }, el('thead', {}, el('tr', {}, COLUMNS.map((text) => el('th', { text })))), n.rows));
  n.previous = el('button', { type: 'button', class: 'btn small', text: '‹', title: 'Anterior' });
  n.next = el('button', { type: 'button', class: 'btn small', text: '›', title: 'Siguiente' });
  n.page = el('input', { type: 'number', class: 'pager-page', min: 1, value: '1' });
  n.pages = el('span', { text: '1' });
  n.wide = el('div', { class: 'card span-8' },
    el('div', { class: 'row card-head' }, el('h3', { text: 'Logs' }), n.totalLabel, n.refresh),
    n.scroll,
    el('div', { class: 'row pager' }, n.previous, el('span', { text: 'Página' }), n.page, el('span', { text: 'de' }), n.pages, n.next));

  const [totalField, total] = field('Total', { readOnly: true });
  const [pendingField, pending] = field('Pendientes', { readOnly: true });
  const [fromField, from] = numberField('Desde', 1);
  const [toField, to] = numberField('Hasta', 50);
  const [countField, count] = numberField('Cantidad de registros', 1);
  Object.assign(n, { total, pending, from, to, count });
  n.downloadRange = el('button', { type: 'button', class: 'btn', text: 'Descargar intervalo' });
  n.downloadAll = el('button', { type: 'button', class: 'btn', text: 'Descargar todo' });
  n.clear = el('button', { type: 'button', class: 'btn danger', text: 'Borrar' });
  n.status = el('div', { class: 'muted' });
  n.apply = el('button', { type: 'button', class: 'btn primary', text: 'Aplicar' });
  n.pendingStatus = el('div', { class: 'muted' });
  n.side = el('div', { class: 'span-4 log-side' },
    el('div', { class: 'card log-tools' }, totalField, pendingField,
      el('h3', { text: 'Descargar intervalo' }), fromField, toField,
      el('div', { class: 'row' }, n.downloadRange, n.downloadAll, n.clear), n.status),
    el('div', { class: 'card log-tools' }, el('h3', { text: 'Forzar pendientes' }), countField, el('div', { class: 'row' }, n.apply),
      n.pendingStatus));
  container.append(el('div', { class: 'grid' }, n.wide, n.side));
  return n;
}

function drawRows(n, entries) {
  if (entries.length === 0) {
    n.rows.replaceChildren(el('tr', {}, el('td', { colSpan: COLUMNS.length, class: 'muted', text: 'Sin registros.' })));
    return;
  }
  n.rows.replaceChildren(...entries.toReversed().map((e) => el('tr', {},
    [e.index + 1, e.name, e.value, e.time].map((value) => el('td', { text: String(value ?? '') })))));
}

// Both columns end at the same height: the table takes what the side column leaves.
function fitTable(n) {
  const cards = [...n.side.children];
  const side = cards.reduce((sum, card) => sum + card.offsetHeight, 0) + CARD_GAP * (cards.length - 1);
  const others = n.wide.offsetHeight - n.scroll.offsetHeight;
  n.scroll.style.height = `${Math.max(MIN_TABLE_HEIGHT, side - others)}px`;
}

export function mount(container) {
  if (!CONNECTED_KINDS.has(sessionKind())) {
    unavailable(container, 'Log del dispositivo', 'Esta funcionalidad solo está disponible en modos conectados.');
    return undefined;
  }
  const n = drawPage(container);
  const status = pageStatus(n.status);
  const pendingStatus = pageStatus(n.pendingStatus);
  let total = 0;
  let page = 1;

  const showPager = (pages) => {
    n.page.value = String(page);
    n.pages.textContent = String(pages);
    n.previous.disabled = page <= 1;
    n.next.disabled = page >= pages;
  };

  const showCounts = (counts, all) => {
    total = all;
    n.total.value = String(counts?.total_count ?? '');
    n.pending.value = String(counts?.pending_count ?? '');
    n.totalLabel.textContent = `${total} registros`;
  };
  const read = (wanted, ifCurrent) => readHistoryPage(getLogStatus, getLogRange, wanted, PAGE_SIZE, ifCurrent(showCounts));
  const load = pageLoad(status, read, (shown) => {
    ({ page } = shown);
    drawRows(n, shown.entries);
    showPager(shown.pages);
    status.flash('Listo');
  });
  // A page typed into the field but not loaded is not the page shown.
  const goTo = (wanted) => load(wanted).catch(() => { n.page.value = String(page); });
  const refresh = () => goTo(page);

  async function download(from, count, fileName) {
    const buttons = [n.downloadRange, n.downloadAll];
    buttons.forEach((b) => { b.disabled = true; });
    try {
      const entries = await readInChunks(getLogRange, from, count, CHUNK, (done, all) => status.show(downloadProgress(done, all)));
      await saveTextFile(fileName, LOG_CSV_FILTER, buildLogCsv(entries));
      status.flash('Descargado');
    } catch (error) {
      status.fail(error);
    }
    buttons.forEach((b) => { b.disabled = false; });
  }

  n.refresh.addEventListener('click', refresh);
  n.previous.addEventListener('click', () => goTo(page - 1));
  n.next.addEventListener('click', () => goTo(page + 1));
  n.page.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') n.page.blur();
  });
  n.page.addEventListener('blur', () => {
    const wanted = typedPage(n.page.value, pageCount(total, PAGE_SIZE), page);
    if (wanted === null) n.page.value = String(page);
    else goTo(wanted);
  });

  n.downloadRange.addEventListener('click', () => {
    const interval = downloadInterval(n.from.value, n.to.value, total);
    if (!interval) status.show('Intervalo inválido', 'err');
    else download(interval.from, interval.count, interval.fileName);
  });
  n.downloadAll.addEventListener('click', () => {
    if (total === 0) status.show('Sin registros', 'err');
    else download(0, total, 'rtu-log.csv');
  });
  n.clear.addEventListener('click', async () => {
    const confirmed = await confirmModal('¿Borrar todo el log del equipo? Esta acción no se puede deshacer.',
      { title: 'Borrar log', confirmLabel: 'Borrar' });
    if (!confirmed) return;
    status.show('Borrando…');
    try {
      await clearLog();
      await load(1);
      status.flash('Borrado');
    } catch (error) {
      status.fail(error);
    }
  });
  n.apply.addEventListener('click', async () => {
    const count = resendCount(n.count.value);
    if (count === null) {
      pendingStatus.show('Cantidad inválida', 'err');
      return;
    }
    const confirmed = await confirmModal(resendConfirmText(count), { title: 'Forzar pendientes', confirmLabel: 'Continuar' });
    if (!confirmed) return;
    pendingStatus.show('Enviando…');
    try {
      await resendLog(count);
      await load(page);
      pendingStatus.flash('Aplicado');
    } catch (error) {
      pendingStatus.fail(error);
    }
  });

  const observer = new ResizeObserver(() => fitTable(n));
  observer.observe(n.side);
  showPager(1);
  refresh();
  return () => observer.disconnect();
}
