import assert from 'node:assert/strict';
import { test } from 'node:test';
import { bytesToBase64 } from '../../script/fields.js';
import { DeviceConstants as C } from '../constants.js';
import { decodeLocalEvent, encodeLocalEvent } from './localCalendarEvent.js';

const variable = (address, type) => [address, { address, varType: C.TYPE_CALENDAR | type, name: `v${address}` }];
const variables = new Map([
  variable(1, C.TYPE_FLOAT), variable(2, C.TYPE_INT), variable(3, C.TYPE_UINT),
  variable(4, C.TYPE_LONG), variable(5, C.TYPE_ULONG),
]);
const bytesOf = (text) => [...Buffer.from(text, 'base64')];
const event = (address, value, more = {}) => ({
  address, value, tsStart: 1772373600, tsEnd: 1772380800, periodDays: 0, recurrenceEnd: 0, ...more,
});

test('record layout: 20 little-endian bytes, 28 base64 characters', () => {
  const text = encodeLocalEvent(event(2, -3, { periodDays: 7, recurrenceEnd: 0x01020304 }), variables);
  assert.equal(text.length, 28);
  assert.deepEqual(bytesOf(text), [
    0x60, 0x46, 0xa4, 0x69, 0x80, 0x62, 0xa4, 0x69, 0x02, 0x00, 0xfd, 0xff, 0xff, 0xff, 0x04, 0x03, 0x02, 0x01, 0x07, 0x00,
  ]);
});

test('values by variable type: written, then read back', () => {
  for (const [address, value, bytes, readBack] of [
    [1, 2.5, [0x00, 0x00, 0x20, 0x40], 2.5],
    [2, -3, [0xfd, 0xff, 0xff, 0xff], -3],
    [2, 70000, [0x70, 0x11, 0x01, 0x00], 4464],
    [3, 65535, [0xff, 0xff, 0x00, 0x00], 65535],
    [4, -70000, [0x90, 0xee, 0xfe, 0xff], -70000],
    [5, 4294967295, [0xff, 0xff, 0xff, 0xff], 4294967295],
    [9, 5, [0x05, 0x00, 0x00, 0x00], 5],
  ]) {
    const text = encodeLocalEvent(event(address, value), variables);
    assert.deepEqual(bytesOf(text).slice(10, 14), bytes, `${address}: ${value}`);
    assert.equal(decodeLocalEvent(text, variables).value, readBack, `${address}: ${value}`);
  }
});

test('integer fields keep their low bits', () => {
  const text = encodeLocalEvent(event(-2, 0, { periodDays: 70000, tsStart: 2 ** 32 + 5 }), variables);
  const back = decodeLocalEvent(text, variables);
  assert.equal(back.periodDays, 4464);
  assert.equal(back.tsStart, 5);
  assert.equal(back.address, -2);
});

test('a stored record survives a load and a save', () => {
  const stored = [
    [1, 2, 3, 4, 5, 6, 7, 8, 1, 0, 0x12, 0x34, 0x56, 0x78, 9, 9, 9, 9, 2, 0],
    [1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0x12, 0x34, 0x56, 0x78, 0, 0, 0, 0, 0, 0],
  ];
  for (const bytes of stored) {
    const text = bytesToBase64(bytes);
    assert.equal(encodeLocalEvent(decodeLocalEvent(text, variables), variables), text);
  }
  // An int variable rewrites bytes 12-13 from the 16-bit value read.
  const int = bytesToBase64([0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0xfe, 0xff, 0x00, 0x00, 0, 0, 0, 0, 0, 0]);
  assert.deepEqual(bytesOf(encodeLocalEvent(decodeLocalEvent(int, variables), variables)).slice(10, 14), [0xfe, 0xff, 0xff, 0xff]);
});

test('short records decode to nothing; bad base64 throws', () => {
  assert.equal(decodeLocalEvent(bytesToBase64(new Uint8Array(19)), variables), null);
  assert.deepEqual(decodeLocalEvent(bytesToBase64(new Uint8Array(24)), variables), event(0, 0, { tsStart: 0, tsEnd: 0 }));
  assert.throws(() => decodeLocalEvent('***', variables));
});
