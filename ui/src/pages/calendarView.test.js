import assert from 'node:assert/strict';
import { test } from 'node:test';
import { encodeCalendarRecord } from '../../script/fields.js';
import { DeviceConstants as C } from '../constants.js';
import {
  MAX_EVENTS, calendarVariables, canAddEvent, customPeriod, eventErrors, eventFromDialog, eventRow, frequencyOf,
  fromField, localEvents, placeEvent, repetitionText, sortedEvents, toDateField, toDateTimeField, variableOptions,
} from './calendarView.js';
import { encodeLocalEvent } from './localCalendarEvent.js';

process.env.TZ = 'America/Argentina/Buenos_Aires';

const record = (address, type, name) => encodeCalendarRecord({ address, varType: C.TYPE_CALENDAR | type, length: 1, name });
const variables = calendarVariables([
  record(4, C.TYPE_INT, 'zeta'), record(8, C.TYPE_FLOAT, 'alfa'), record(4, C.TYPE_UINT, 'riego'),
  encodeCalendarRecord({ address: 9, varType: 0, length: 0, name: 'vacío' }),
]);
const START = Date.UTC(2026, 2, 1, 17, 0) / 1000; // 14:00 local

test('calendar variables: later records replace earlier ones, empty records skipped', () => {
  assert.deepEqual([...variables.keys()], [4, 8]);
  assert.equal(variables.get(4).name, 'riego');
  assert.deepEqual(variableOptions(variables), [{ v: 8, l: 'alfa (float)' }, { v: 4, l: 'riego (entero)' }]);
  assert.equal(calendarVariables('').size, 0);
  assert.throws(() => calendarVariables(['no es base64!']));
});

test('events: short records dropped, stable sort by start', () => {
  const a = { address: 4, value: 1, tsStart: 20, tsEnd: 30, periodDays: 0, recurrenceEnd: 0 };
  const b = { ...a, value: 2, tsStart: 10 };
  const c = { ...a, value: 3 };
  const records = [a, b, c].map((e) => encodeLocalEvent(e, variables));
  const events = localEvents([records[0], 'AAAA', records[1], records[2]], variables);
  assert.deepEqual(sortedEvents(events).map((e) => e.value), [2, 1, 3]);
  assert.deepEqual(localEvents(undefined, variables), []);
});

test('local date and time fields', () => {
  assert.equal(fromField('2026-03-01T14:00'), START);
  assert.equal(toDateTimeField(START + 59), '2026-03-01T14:00');
  assert.equal(fromField('2026-03-05'), Date.UTC(2026, 2, 5, 3) / 1000);
  assert.equal(toDateField(Date.UTC(2026, 2, 5, 3) / 1000), '2026-03-05');
  assert.equal(toDateField(0), '');
  for (const bad of ['', '2026-02-30T10:00', '2026-03-01T24:00', 'mañana', '2026-3-1']) assert.equal(fromField(bad), 0, bad);
});

test('row texts', () => {
  const row = (event) => eventRow({ tsStart: START, tsEnd: START + 7200, periodDays: 0, recurrenceEnd: 0, ...event }, variables);
  assert.equal(row({ address: 8, value: 2.5 }).value, '2.50');
  assert.equal(row({ address: 4, value: 2.5 }).value, '3');
  const gone = row({ address: 12, value: 7 });
  assert.equal(gone.name, 'Variable eliminada (addr 12)');
  assert.equal(gone.variable, null);
  assert.equal(row({ address: 4, value: 1 }).start, new Date(START * 1000).toLocaleString());
  const until = Date.UTC(2026, 2, 5, 3) / 1000;
  for (const [periodDays, recurrenceEnd, text] of [
    [0, until, 'Único'],
    [1, 0, 'Diario · sin límite'],
    [7, until, `Semanal · hasta ${new Date(until * 1000).toLocaleDateString()}`],
    [3, 0, 'Cada 3 días · sin límite'],
  ]) assert.equal(repetitionText({ periodDays, recurrenceEnd }), text);
});

test('frequency and custom period', () => {
  assert.deepEqual([0, 1, 7, 2].map(frequencyOf), [null, 1, 7, 'custom']);
  for (const [text, days] of [['', 1], ['abc', 1], ['0', 1], ['-4', 1], ['2.5', 3], ['70000', 70000]]) {
    assert.equal(customPeriod(text), days, text);
  }
});

test('the dialog checks, in order', () => {
  const fields = {
    variables, address: '8', value: '2.5', start: '2026-03-01T14:00', end: '2026-03-01T16:00', repeat: false, period: 0, until: '',
  };
  for (const [change, error] of [
    [{ address: '' }, eventErrors.noVariable],
    [{ address: '99', start: '' }, eventErrors.noVariable],
    [{ start: '' }, eventErrors.noTimes],
    [{ end: 'x', value: 'x' }, eventErrors.noTimes],
    [{ end: '2026-03-01T14:00', value: 'x' }, eventErrors.endFirst],
    [{ value: 'x' }, eventErrors.notNumber],
  ]) assert.deepEqual(eventFromDialog({ ...fields, ...change }), { error }, JSON.stringify(change));

  assert.deepEqual(eventFromDialog(fields).event, {
    address: 8, value: 2.5, tsStart: START, tsEnd: START + 7200, periodDays: 0, recurrenceEnd: 0,
  });
  assert.equal(eventFromDialog({ ...fields, value: '' }).event.value, 0);
  assert.equal(eventFromDialog({ ...fields, address: '4', value: '-2.5' }).event.value, -2);
  assert.equal(eventFromDialog({ ...fields, address: '4', value: '2.5' }).event.value, 3);
  const recurring = eventFromDialog({ ...fields, repeat: true, period: 0, until: '2026-03-05' }).event;
  assert.deepEqual([recurring.periodDays, recurring.recurrenceEnd], [1, Date.UTC(2026, 2, 5, 3) / 1000]);
  const notRepeating = eventFromDialog({ ...fields, repeat: false, period: 7, until: '2026-03-05' }).event;
  assert.deepEqual([notRepeating.periodDays, notRepeating.recurrenceEnd], [0, 0]);
});

test('thirty events at most; edits replace in place', () => {
  const event = (value) => ({ address: 4, value, tsStart: 1, tsEnd: 2, periodDays: 0, recurrenceEnd: 0 });
  const almost = Array.from({ length: MAX_EVENTS - 1 }, (_, i) => event(i));
  const full = placeEvent(almost, event(99), null).events;
  assert.equal(full.length, 30);
  assert.equal(canAddEvent(variables, almost), true);
  assert.equal(canAddEvent(variables, full), false);
  assert.equal(canAddEvent(new Map(), []), false);
  assert.deepEqual(placeEvent(full, event(100), null), { error: 'Máximo 30 eventos locales' });
  assert.equal(placeEvent(full, event(100), 3).events[3].value, 100);
});
