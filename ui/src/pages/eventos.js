// Calendar page: the calendar mode and the local events of the script's
// calendar variables, both members of the `script` module.
import { getConfig, setConfig } from '../deviceApi.js';
import { el } from '../dom.js';
import { renderOptions } from '../pageHelpers.js';
import { sessionKind } from '../session.js';
import {
  calendarModes, calendarVariables, canAddEvent, eventFromDialog, eventRow, localEvents, placeEvent, sortedEvents,
} from './calendarView.js';
import { eventDialog } from './eventDialog.js';
import { encodeLocalEvent } from './localCalendarEvent.js';
import { moduleForm } from './moduleForm.js';

const COLUMNS = ['Variable', 'Valor', 'Inicio', 'Fin', 'Repetición', ''];

function drawPage(container, page) {
  const n = {
    mode: el('select', { id: 'cal-mode' }),
    add: el('button', { type: 'button', class: 'btn primary', id: 'btn-add-event', text: '+ Agregar evento', disabled: true }),
    hint: el('p', { class: 'notice', id: 'ev-empty-hint', hidden: true },
      'No hay variables tipo ', el('code', { text: 'calendar' }), ' definidas en el script. Definí al menos una ',
      '(pestaña Script → Variables → Calendar) para poder crear eventos locales.'),
    rows: el('tbody', { id: 'ev-rows' }),
  };
  n.mode.innerHTML = renderOptions(calendarModes, 0);
  container.append(
    el('div', { class: 'grid' },
      el('div', { class: 'card span-12' }, el('h3', { text: 'Modo de calendario' }),
        el('p', { class: 'muted', text: 'Los modos Nube y Local son excluyentes: solo una fuente de eventos está activa a la vez.' }),
        el('label', { class: 'field', style: { maxWidth: '360px' } }, 'Modo', n.mode)),
      el('div', { class: 'card span-12' },
        el('div', { class: 'row', style: { justifyContent: 'space-between' } }, el('h3', { text: 'Eventos locales' }), n.add),
        n.hint,
        el('table', { class: 'table' }, el('thead', {}, el('tr', {}, COLUMNS.map((text) => el('th', { text })))), n.rows))),
    page.node);
  return n;
}

export function mount(container) {
  let module = {};
  let variables = new Map();
  let events = [];
  // The whole read is taken or none of it.
  const page = moduleForm(sessionKind(), {
    status: 'ev-status',
    read: () => getConfig('script'),
    fill: (script) => {
      const readVariables = calendarVariables(script.calendar);
      events = localEvents(script.local_calendar, readVariables);
      variables = readVariables;
      module = script;
      n.mode.innerHTML = renderOptions(calendarModes, script.enable_calendar ?? 0);
      if (!n.mode.querySelector('option[selected]')) n.mode.selectedIndex = -1;
      drawEvents();
    },
    write: () => setConfig('script', {
      script: {
        ...module,
        local_calendar: sortedEvents(events).map((event) => encodeLocalEvent(event, variables)),
        enable_calendar: Number(n.mode.value),
      },
    }),
  });
  const n = drawPage(container, page);

  const dialog = eventDialog((fields, index) => {
    const built = eventFromDialog(fields);
    const placed = built.error ? built : placeEvent(events, built.event, index);
    if (placed.error) {
      page.fail(placed.error);
      return false;
    }
    events = placed.events;
    drawEvents();
    return true;
  });

  function eventCells(event, i) {
    const row = eventRow(event, variables);
    const edit = row.variable
      ? el('button', { type: 'button', class: 'btn small', text: '✎', onClick: () => dialog.open(variables, event, i) })
      : null;
    const remove = el('button', {
      type: 'button', class: 'btn small danger', text: '✕',
      onClick: () => {
        events.splice(i, 1);
        drawEvents();
      },
    });
    return el('tr', {},
      el('td', { class: row.variable ? null : 'muted', text: row.name }),
      el('td', { text: row.value }), el('td', { text: row.start }), el('td', { text: row.end }),
      el('td', { text: row.repetition }),
      el('td', {}, el('div', { class: 'row' }, edit, remove)));
  }

  function drawEvents() {
    events = sortedEvents(events);
    const rows = events.map(eventCells);
    n.rows.replaceChildren(...(rows.length ? rows
      : [el('tr', {}, el('td', { colSpan: COLUMNS.length, class: 'muted', text: 'Sin eventos locales configurados.' }))]));
    n.hint.hidden = variables.size > 0;
    n.add.disabled = !canAddEvent(variables, events);
  }

  n.add.addEventListener('click', () => dialog.open(variables));
  drawEvents();
  page.load();
  return () => {
    page.stop();
    dialog.remove();
  };
}
