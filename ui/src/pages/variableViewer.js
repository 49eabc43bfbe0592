// The Script page's live table of chosen variables and its picker.
import { debugVariables, debugWriteVariable } from '../deviceApi.js';
import { el, icon } from '../dom.js';
import { isExporting } from '../exportState.js';
import { script, storeSet, storedSet } from './scriptState.js';
import {
  addressText, canShowDate, isEditable, parseWrite, requestOf, showValue, systemElements, tabOf, writeRequest,
} from './variableRows.js';

const TABS = [
  ['tas', 'Telemetry·Attribute·Shared'], ['queries', 'Queries a esclavos'], ['calendar', 'Calendar'],
  ['others', 'Otras + alias'], ['system', 'Sistema'],
];
const RETRY_MS = 50;
const CLOCK = ['M12 7v5l3 2', 'M21 12a9 9 0 1 1-18 0 9 9 0 0 1 18 0'];
const byName = (a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0);

export function createVariableViewer({ sessionKey, live }) {
  const keys = {
    rows: `rtu_script_sticky_${sessionKey}`, sys: `rtu_script_sticky_sys_${sessionKey}`, dates: `rtu_script_datefmt_${sessionKey}`,
  };
  const chosen = { rows: storedSet(keys.rows), sys: storedSet(keys.sys), dates: storedSet(keys.dates) };
  let timezone = 0;
  let mounted = true;
  let polling = false;
  let pending = false;
  let tab = 'tas';
  let filter = '';
  let big = null;
  let tables = [];

  const table = el('div', { class: 'sc-viewer-scroll' });
  const card = el('div', { class: 'card sc-viewer', id: 'sc-viewer' },
    el('div', { class: 'sc-card-head' }, el('h3', { text: 'Visualizador de variables' }),
      el('span', { class: 'row' },
        el('button', { type: 'button', class: 'btn small', id: 'sc-pick', text: '☑', title: 'Elegir variables', onClick: () => openPicker() }),
        el('button', { type: 'button', class: 'btn small', id: 'sc-enlarge', text: '⤢', title: 'Ampliar tabla', onClick: () => openBig() }))),
    table);

  const selectedRows = () => [
    ...script.rows.filter((r) => chosen.rows.has(r.name)).sort(byName),
    ...systemElements.filter((r) => chosen.sys.has(r.name)).sort(byName),
  ];
  const setOf = (row) => (row.kind === 'sys' ? chosen.sys : chosen.rows);
  const keyOf = (row) => (row.kind === 'sys' ? keys.sys : keys.rows);

  function drawTable(target, full) {
    const rows = selectedRows();
    if (rows.length === 0) {
      target.replaceChildren(el('p', { class: 'muted', text: 'Seleccioná variables abajo para verlas acá.' }));
      return [];
    }
    const start = live ? '…' : '—';
    const cells = rows.map((row) => {
      const decimal = el('td', { class: isEditable(row) ? 'sc-dec editable' : 'sc-dec', text: start });
      const hex = el('td', { class: 'sc-hex', text: start });
      if (isEditable(row)) decimal.addEventListener('click', () => editCell(row, decimal));
      const tr = full
        ? el('tr', {}, el('td', { class: 'sc-name', text: row.name }), el('td', { class: 'sc-type', text: row.type }),
          el('td', { class: 'sc-type', text: addressText(row) }), decimal, hex)
        : el('tr', {}, el('td', { class: 'sc-name', text: row.name }), decimal);
      return { row, decimal, hex, tr };
    });
    const heads = full ? ['Nombre', 'Tipo', 'Dirección', 'Decimal', 'Hex'] : ['Nombre', 'Decimal'];
    target.replaceChildren(el('table', { class: 'table sc-vars' },
      el('thead', {}, el('tr', {}, heads.map((h) => el('th', { text: h })))), el('tbody', {}, cells.map((c) => c.tr))));
    return cells;
  }

  function redraw() {
    tables = [drawTable(table, false), ...(big ? [drawTable(big.body, true)] : [])];
    poll();
  }

  function show(cell, value) {
    const shown = showValue(cell.row, value, { asDate: chosen.dates.has(cell.row.name), timezone });
    if (document.activeElement !== cell.decimal && !cell.decimal.querySelector('input')) cell.decimal.textContent = shown.decimal;
    cell.hex.textContent = shown.hex;
  }

  async function poll() {
    if (!mounted || !live) return;
    if (isExporting() || polling) {
      pending = true;
      return;
    }
    const cells = tables.flat();
    if (cells.length === 0) return;
    polling = true;
    try {
      const values = await debugVariables(cells.map((c) => requestOf(c.row)));
      if (mounted && Array.isArray(values)) cells.forEach((cell, i) => show(cell, values[i]));
    } catch { /* the next turn polls again */ } finally {
      polling = false;
      if (pending && mounted) {
        pending = false;
        setTimeout(poll, RETRY_MS);
      }
    }
  }

  function editCell(row, cell) {
    if (cell.querySelector('input')) return;
    const old = cell.textContent;
    const input = el('input', { class: 'sc-edit', value: old });
    let done = false;
    const finish = async (commit) => {
      if (done) return;
      done = true;
      const value = commit ? parseWrite(row, input.value) : null;
      if (value === null) {
        cell.textContent = old;
        return;
      }
      cell.textContent = '…';
      try {
        await debugWriteVariable(...writeRequest(row, value));
        cell.textContent = input.value.trim();
      } catch {
        cell.textContent = old;
      }
    };
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') finish(true);
      else if (event.key === 'Escape') finish(false);
    });
    input.addEventListener('blur', () => finish(true));
    cell.replaceChildren(input);
    input.focus();
    input.select();
  }

  // Picker
  let picker = null;
  function pickerRows() {
    const rows = tab === 'system' ? systemElements : script.rows.filter((r) => tabOf(r) === tab);
    return rows.filter((r) => r.name.toLowerCase().includes(filter.toLowerCase())).sort(byName);
  }

  function drawPicker() {
    if (!picker) return;
    const counts = new Map(TABS.map(([id]) => [id, 0]));
    for (const r of script.rows) if (chosen.rows.has(r.name)) counts.set(tabOf(r), counts.get(tabOf(r)) + 1);
    counts.set('system', systemElements.filter((r) => chosen.sys.has(r.name)).length);
    picker.tabs.replaceChildren(...TABS.map(([id, label]) => el('button', {
      type: 'button', class: id === tab ? 'tab active' : 'tab', dataset: { tab: id },
      onClick: () => { tab = id; drawPicker(); },
    }, label, counts.get(id) > 0 ? el('span', { class: 'sc-count', text: ` (${counts.get(id)})` }) : null)));
    if (script.rows.length === 0 && tab !== 'system') {
      picker.list.replaceChildren(el('p', { class: 'muted', text: 'Compilá el script para ver las variables.' }));
      return;
    }
    const rows = pickerRows();
    if (rows.length === 0) {
      picker.list.replaceChildren(el('p', { class: 'muted', text: 'No hay variables en esta categoría.' }));
      return;
    }
    picker.list.replaceChildren(...rows.map((row) => pickerRow(row)));
  }

  function pickerRow(row) {
    const selected = setOf(row).has(row.name);
    const badges = [row.qualifier, row.kind !== 'sys' && (row.queryRead || row.queryWrite) ? 'query' : '', row.kind === 'alias' ? 'alias' : '']
      .filter(Boolean).map((b) => el('span', { class: `sc-badge ${b}`, text: b }));
    const clock = canShowDate(row) ? el('button', {
      type: 'button', class: chosen.dates.has(row.name) ? 'sc-clock on' : 'sc-clock', title: 'Mostrar como fecha/hora',
      onClick: (event) => {
        event.stopPropagation();
        toggle(chosen.dates, keys.dates, row.name);
      },
    }, icon(CLOCK, 14)) : null;
    return el('div', { class: 'sc-pick-row', dataset: { name: row.name }, onClick: () => toggle(setOf(row), keyOf(row), row.name) },
      el('input', { type: 'checkbox', checked: selected, tabIndex: -1 }),
      el('span', { class: 'sc-pick-name', text: row.name }),
      el('span', { class: 'sc-pick-type' }, row.type, ...badges, clock));
  }

  function toggle(set, key, name) {
    if (set.has(name)) set.delete(name);
    else set.add(name);
    storeSet(key, set);
    drawPicker();
    redraw();
  }

  function selectAll(on) {
    const rows = pickerRows();
    for (const row of rows) {
      if (on) setOf(row).add(row.name);
      else setOf(row).delete(row.name);
    }
    storeSet(keys.rows, chosen.rows);
    storeSet(keys.sys, chosen.sys);
    drawPicker();
    redraw();
  }

  const layer = (title, id, ...body) => {
    const node = el('div', { class: 'modal', id, onClick: (event) => { if (event.target === node) node.close(); } });
    node.append(el('div', { class: 'card modal-card sc-modal-card' },
      el('div', { class: 'sc-card-head' }, el('h3', { text: title }),
        el('button', { type: 'button', class: 'btn small', text: '✕', onClick: () => node.close() })), ...body));
    return node;
  };

  function openPicker() {
    if (picker) return;
    const tabs = el('div', { class: 'tabs sc-tabs' });
    const list = el('div', { class: 'sc-pick-list' });
    const node = layer('Selección de variables a visualizar', 'sc-picker', tabs,
      el('div', { class: 'row' },
        el('button', { type: 'button', class: 'btn small', text: 'Seleccionar todas', onClick: () => selectAll(true) }),
        el('button', { type: 'button', class: 'btn small', text: 'Deseleccionar todas', onClick: () => selectAll(false) }),
        el('input', { placeholder: 'Filtrar variables…', value: filter, onInput: (event) => { filter = event.target.value; drawPicker(); } })),
      list);
    node.close = () => { node.remove(); picker = null; };
    picker = { node, tabs, list };
    document.body.append(node);
    drawPicker();
  }

  function openBig() {
    if (big) return;
    const body = el('div', { class: 'sc-big-scroll' });
    const node = layer('Variables seleccionadas', 'sc-big', body);
    node.close = () => { node.remove(); big = null; redraw(); };
    big = { node, body };
    document.body.append(node);
    redraw();
  }

  return {
    card,
    redraw() { redraw(); drawPicker(); },
    poll,
    setTimezone(value) { timezone = value ?? 0; },
    dispose() {
      mounted = false;
      picker?.node.close();
      big?.node.remove();
      big = null;
    },
  };
}
