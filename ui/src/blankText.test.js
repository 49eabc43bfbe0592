import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { isBlank } from './blankText.js';

const table = JSON.parse(readFileSync(new URL('../../core/blank_text_table.json', import.meta.url), 'utf8'));
const point = (name) => Number.parseInt(name.slice(2), 16);
const ranges = [...table.blanks, ...table.bidi_controls, ...table.marks].map(([first, last]) => [point(first), point(last)]);
const inRange = (c) => ranges.some(([first, last]) => first <= c && c <= last);
const name = (c) => `U+${c.toString(16).toUpperCase().padStart(4, '0')}`;

test('every code point of the shared table is blank, alone and after others', () => {
  for (const [first, last] of ranges) {
    for (let c = first; c <= last; c++) {
      assert.ok(isBlank(String.fromCodePoint(c)), name(c));
      assert.ok(isBlank(` ${String.fromCodePoint(c)}\u200e`), `${name(c)} among others`);
    }
  }
});

test('the neighbours of each range and the visible characters of the table are not blank', () => {
  const neighbours = ranges.flatMap(([first, last]) => [first - 1, last + 1]).filter((c) => c >= 0 && !inRange(c));
  for (const c of [...neighbours, ...table.visible.map(point)]) {
    assert.equal(isBlank(String.fromCodePoint(c)), false, name(c));
    assert.equal(isBlank(`\u2066${String.fromCodePoint(c)}\u0301 `), false, `${name(c)} among blanks`);
  }
});
