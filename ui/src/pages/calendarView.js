// The Calendar page's display and dialog rules: calendar variables, event
// rows, local times of the date fields, repetition and the checks of a new
// or edited event.
import { decodeCalendarRecord } from '../../script/fields.js';
import { ScriptVariable } from '../../script/vocabulary.js';
import { DeviceConstants as C } from '../constants.js';
import { base64Bytes, decodeLocalEvent, variableAt } from './localCalendarEvent.js';

export const MAX_EVENTS = C.MAX_LOCAL_CALENDAR_EVENTS;

export const calendarModes = [
  { v: 0, l: 'Deshabilitado' },
  { v: 1, l: 'Nube (ThingsBoard / MQTT)' },
  { v: 2, l: 'Local' },
];

export const eventErrors = {
  noVariable: 'Elegí una variable',
  noTimes: 'Completá fecha/hora de inicio y fin',
  endFirst: 'El fin debe ser posterior al inicio',
  notNumber: 'Ingresá un valor numérico',
  full: `Máximo ${MAX_EVENTS} eventos locales`,
};

const entries = (value) => (Array.isArray(value) ? value : []);

// Calendar variables by address; a later record replaces an earlier one.
// Text that is not base64 fails the whole read.
export function calendarVariables(records) {
  const variables = new Map();
  for (const text of entries(records)) {
    base64Bytes(text);
    const variable = decodeCalendarRecord(text);
    if (variable) variables.set(variable.address, variable);
  }
  return variables;
}

export function localEvents(records, variables) {
  return entries(records).map((text) => decodeLocalEvent(text, variables)).filter(Boolean);
}

// Sorting is stable: equal starts keep their order.
export const sortedEvents = (events) => [...events].sort((a, b) => a.tsStart - b.tsStart);

const isFloatVariable = (variable) => Boolean(variable) && ScriptVariable.isFloat(variable.varType);

export const variableOptions = (variables) => [...variables.values()]
  .sort((a, b) => a.name.localeCompare(b.name))
  .map((variable) => ({ v: variable.address, l: `${variable.name} (${isFloatVariable(variable) ? 'float' : 'entero'})` }));

const pad = (n) => String(n).padStart(2, '0');
const localDate = (date) => `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;

// Field texts: "YYYY-MM-DDTHH:MM" and "YYYY-MM-DD" in local time.
export function toDateTimeField(seconds) {
  const date = new Date(seconds * 1000);
  return `${localDate(date)}T${pad(date.getHours())}:${pad(date.getMinutes())}`;
}
export const toDateField = (seconds) => (seconds ? localDate(new Date(seconds * 1000)) : '');

const FIELD_TIME = /^(\d{4,})-(\d{2})-(\d{2})(?:T(\d{2}):(\d{2}))?$/;

// A real calendar day and a time of day, whatever the time zone makes of it.
function validParts(year, month, day, hour, minute) {
  const date = new Date(Date.UTC(2000, month - 1, day));
  date.setUTCFullYear(year, month - 1, day);
  return date.getUTCMonth() === month - 1 && date.getUTCDate() === day && hour < 24 && minute < 60;
}

// Unix seconds of a field's local time; empty or invalid gives 0.
export function fromField(text) {
  const parts = FIELD_TIME.exec(text);
  if (!parts) return 0;
  const [year, month, day, hour, minute] = parts.slice(1).map((part) => Number(part ?? 0));
  if (!validParts(year, month, day, hour, minute)) return 0;
  const date = new Date(2000, 0, 1);
  date.setFullYear(year, month - 1, day);
  date.setHours(hour, minute, 0, 0);
  return Math.floor(date.getTime() / 1000);
}

const namedPeriods = new Map([[1, 'Diario'], [7, 'Semanal']]);

export function repetitionText({ periodDays, recurrenceEnd }) {
  if (periodDays === 0) return 'Único';
  const every = namedPeriods.get(periodDays) ?? `Cada ${periodDays} días`;
  const until = recurrenceEnd ? ` · hasta ${new Date(recurrenceEnd * 1000).toLocaleDateString()}` : ' · sin límite';
  return every + until;
}

// The texts of one table row; `variable` is null for a removed variable.
export function eventRow(event, variables) {
  const variable = variableAt(variables, event.address) ?? null;
  return {
    variable,
    name: variable ? variable.name : `Variable eliminada (addr ${event.address})`,
    value: isFloatVariable(variable) ? event.value.toFixed(2) : String(Math.round(event.value)),
    start: new Date(event.tsStart * 1000).toLocaleString(),
    end: new Date(event.tsEnd * 1000).toLocaleString(),
    repetition: repetitionText(event),
  };
}

export const canAddEvent = (variables, events) => variables.size > 0 && events.length < MAX_EVENTS;

// The period of "Personalizado": its field rounded, at least one day.
export function customPeriod(text) {
  const days = Math.round(Number(text));
  return Number.isFinite(days) && days >= 1 ? days : 1;
}

// The frequency button that matches a period: 1, 7, any other positive
// period, or none.
export function frequencyOf(period) {
  if (period === 0) return null;
  return namedPeriods.has(period) ? period : 'custom';
}

// {event} from the dialog's fields, or {error}: the checks in order.
export function eventFromDialog({ variables, address, value, start, end, repeat, period, until }) {
  const variable = address === '' ? undefined : variables.get(Number(address));
  if (!variable) return { error: eventErrors.noVariable };
  const tsStart = fromField(start);
  const tsEnd = fromField(end);
  if (tsStart === 0 || tsEnd === 0) return { error: eventErrors.noTimes };
  if (tsEnd <= tsStart) return { error: eventErrors.endFirst };
  const number = Number(value);
  if (!Number.isFinite(number)) return { error: eventErrors.notNumber };
  return {
    event: {
      address: variable.address,
      value: isFloatVariable(variable) ? number : Math.round(number),
      tsStart,
      tsEnd,
      periodDays: repeat ? Math.max(1, period) : 0,
      recurrenceEnd: repeat ? fromField(until) : 0,
    },
  };
}

// The list after saving the dialog: {events} or {error}.
export function placeEvent(events, event, index) {
  if (index !== null) return { events: events.map((old, i) => (i === index ? event : old)) };
  if (events.length >= MAX_EVENTS) return { error: eventErrors.full };
  return { events: [...events, event] };
}
