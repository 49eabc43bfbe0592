// The dialog that adds or edits one local calendar event. It lives in the
// document body while the Calendar page is mounted.
import { el } from '../dom.js';
import { customPeriod, frequencyOf, toDateField, toDateTimeField, variableOptions } from './calendarView.js';

const INITIAL_CUSTOM_DAYS = '2';
const frequencies = [['Diario', 1], ['Semanal', 7], ['Personalizado', 'custom']];

function drawDialog() {
  const n = {
    title: el('h3', { class: 'modal-title', id: 'ev-modal-title' }),
    close: el('button', { type: 'button', class: 'icon-btn', id: 'ev-modal-close', text: '✕', 'aria-label': 'Cerrar' }),
    variable: el('select', { id: 'ev-var' }),
    value: el('input', { type: 'number', step: 'any', id: 'ev-value' }),
    start: el('input', { type: 'datetime-local', id: 'ev-start' }),
    end: el('input', { type: 'datetime-local', id: 'ev-end' }),
    repeat: el('input', { type: 'checkbox', id: 'ev-repeat' }),
    periodDays: el('input', { type: 'number', min: 1, id: 'ev-period-days' }),
    until: el('input', { type: 'date', id: 'ev-rec-end' }),
    cancel: el('button', { type: 'button', class: 'btn', id: 'ev-modal-cancel', text: 'Cancelar' }),
    save: el('button', { type: 'button', class: 'btn primary', id: 'ev-modal-save', text: 'Guardar evento' }),
    buttons: frequencies.map(([label, frequency]) => [frequency,
      el('button', { type: 'button', class: 'btn small', text: label, dataset: { frequency: String(frequency) } })]),
  };
  n.custom = el('label', { class: 'field', hidden: true }, 'Cada cuántos días', n.periodDays);
  n.options = el('div', { id: 'ev-repeat-opts', hidden: true, style: { display: 'grid', gap: '10px' } },
    el('div', { class: 'field' }, 'Frecuencia', el('div', { class: 'row' }, n.buttons.map(([, button]) => button))),
    n.custom,
    el('label', { class: 'field' }, 'Repetir hasta', n.until),
    el('p', { class: 'note', text: 'Vacío = se repite para siempre, sin límite.' }));
  n.card = el('div', { class: 'card modal-card', style: { width: 'min(480px, 100%)' } },
    el('div', { class: 'row', style: { justifyContent: 'space-between' } }, n.title, n.close),
    el('label', { class: 'field' }, 'Variable', n.variable),
    el('label', { class: 'field' }, 'Valor', n.value),
    el('label', { class: 'field' }, 'Inicio', n.start),
    el('label', { class: 'field' }, 'Fin', n.end),
    el('p', { class: 'note' }, 'Inicio/Fin definen el horario de ', el('b', { text: 'cada' }),
      ' ocurrencia (ej: 14:00→16:00). Si es recurrente, esa misma franja se repite en cada ciclo.'),
    el('div', { class: 'row' }, el('label', { class: 'switch' }, n.repeat, el('span')), el('span', { text: 'Evento recurrente' })),
    n.options,
    el('div', { class: 'modal-actions' }, n.cancel, n.save));
  n.layer = el('div', { class: 'modal', hidden: true }, n.card);
  return n;
}

// `onSave(fields, index)` answers true when the dialog may close; `index` is
// null for a new event.
export function eventDialog(onSave) {
  const n = drawDialog();
  let period = 0;
  let index = null;
  let variables = new Map();

  const highlight = (frequency) => {
    for (const [own, button] of n.buttons) button.classList.toggle('primary', own === frequency);
    n.custom.hidden = frequency !== 'custom';
  };
  const choose = (frequency) => {
    highlight(frequency);
    period = frequency === 'custom' ? customPeriod(n.periodDays.value) : frequency;
  };
  const close = () => { n.layer.hidden = true; };

  for (const [frequency, button] of n.buttons) button.addEventListener('click', () => choose(frequency));
  n.periodDays.addEventListener('input', () => {
    if (period !== 0) period = customPeriod(n.periodDays.value);
  });
  n.repeat.addEventListener('change', () => {
    n.options.hidden = !n.repeat.checked;
    if (!n.repeat.checked) period = 0;
    else if (period === 0) choose(1);
  });
  n.close.addEventListener('click', close);
  n.cancel.addEventListener('click', close);
  n.layer.addEventListener('click', (event) => {
    if (event.target === n.layer) close();
  });
  n.save.addEventListener('click', () => {
    // A number field shows typed text it cannot read as empty: not a zero.
    const value = n.value.validity.badInput ? NaN : n.value.value;
    const fields = {
      variables, address: n.variable.value, value, start: n.start.value, end: n.end.value,
      repeat: n.repeat.checked, period, until: n.until.value,
    };
    if (onSave(fields, index)) close();
  });
  document.body.append(n.layer);

  return {
    // `event` at position `at` to edit, or nothing for a new one.
    open(knownVariables, event = null, at = null) {
      variables = knownVariables;
      index = at;
      n.title.textContent = event ? 'Editar evento' : 'Agregar evento';
      // Names come from the device: options built as text, the first chosen.
      n.variable.replaceChildren(...variableOptions(variables).map(({ v, l }) => el('option', { value: String(v), text: l })));
      if (event) n.variable.value = String(event.address & 0xffff);
      n.value.value = event ? String(event.value) : '';
      n.start.value = event ? toDateTimeField(event.tsStart) : '';
      n.end.value = event ? toDateTimeField(event.tsEnd) : '';
      n.until.value = event ? toDateField(event.recurrenceEnd) : '';
      period = event?.periodDays ?? 0;
      n.periodDays.value = frequencyOf(period) === 'custom' ? String(period) : INITIAL_CUSTOM_DAYS;
      n.repeat.checked = period > 0;
      n.options.hidden = period === 0;
      highlight(frequencyOf(period));
      n.layer.hidden = false;
    },
    remove: () => n.layer.remove(),
  };
}
