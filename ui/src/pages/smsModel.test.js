import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  NO_ROOM, addMessage, charactersLeft, hasIncoming, smsFromSection, smsSection, withIncoming,
} from './smsModel.js';

const chars = (n) => 'x'.repeat(n);

test('reading the section: five slots, the count up to the last phone, defaults', () => {
  for (const [section, expected] of [
    [{ phones: ['A', '', 'C', '', ''], messages: ['m'], incoming: 5 },
      { phones: ['A', '', 'C', '', ''], messages: ['m'], incoming: 5, count: 3 }],
    [{ phones: ['1', '2', '3', '4', '5', '6'] }, { phones: ['1', '2', '3', '4', '5'], messages: [], incoming: 0, count: 5 }],
    [{ phones: [null, 7] }, { phones: ['', '7', '', '', ''], messages: [], incoming: 0, count: 2 }],
    [{}, { phones: ['', '', '', '', ''], messages: [], incoming: 0, count: 0 }],
    [{ phones: 'x', messages: 'y', incoming: '3' }, { phones: ['', '', '', '', ''], messages: [], incoming: 3, count: 0 }],
  ]) assert.deepEqual(smsFromSection(section), expected);
});

test('saving keeps the phones and incoming bits below the count only', () => {
  const form = smsFromSection({ phones: ['A', '', 'C'], messages: ['hola'], incoming: 0b10111 });
  assert.deepEqual(smsSection({ ...form, count: 1 }), { phones: ['A', '', '', '', ''], messages: ['hola'], incoming: 1 });
  assert.deepEqual(smsSection({ ...form, count: 0 }).incoming, 0);
  assert.deepEqual(smsSection({ ...form, count: 5 }), { phones: ['A', '', 'C', '', ''], messages: ['hola'], incoming: 0b10111 });
  const quoted = smsFromSection({ phones: ['+54 "9" 11'] });
  assert.deepEqual(smsSection(quoted).phones[0], '+54 "9" 11');
});

test('incoming bits by slot', () => {
  assert.equal(withIncoming(0, 4, true), 16);
  assert.equal(withIncoming(0b111, 1, false), 0b101);
  assert.deepEqual([0, 1, 2].map((slot) => hasIncoming(0b101, slot)), [true, false, true]);
});

test('the message area of 600 characters', () => {
  const full = [chars(100), chars(200), chars(296)];
  assert.equal(charactersLeft(full), 1);
  assert.deepEqual(addMessage(full, 'a'), { error: NO_ROOM });
  const freed = full.slice(1);
  assert.deepEqual(addMessage(freed, chars(101)).messages.at(-1), chars(101));
  assert.deepEqual(addMessage(freed, chars(102)), { error: NO_ROOM });
  assert.equal(charactersLeft([chars(700)]), -101);
  // UTF-16 code units: an emoji costs two.
  assert.equal(charactersLeft(['😀']), 597);
});

test('blank messages are not added; ends are trimmed', () => {
  assert.equal(addMessage([], '   \n '), null);
  assert.deepEqual(addMessage(['a'], '  hola mundo \t'), { messages: ['a', 'hola mundo'] });
});
