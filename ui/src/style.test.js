// The stylesheet's font lists. Every family the system lacks costs a font
// lookup before the window's first paint, tens of milliseconds for the long
// fallback lists of other desktops; a list names the interface's own family at
// most, then a generic one.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

const css = readFileSync(new URL('./style.css', import.meta.url), 'utf8');
const GENERIC = new Set(['serif', 'sans-serif', 'monospace', 'cursive', 'fantasy']);
const lists = [...css.matchAll(/font-family:\s*([^;}]+)/g)].map(([, list]) => list.trim());

test('the interface font is Inter, falling back to the system sans-serif', () => {
  assert.equal(lists[0], 'Inter, sans-serif');
});

test('every font list names one family at most before a generic one', () => {
  for (const list of lists) {
    const names = list.split(',').map((name) => name.trim().replace(/^["']|["']$/g, ''));
    assert.ok(GENERIC.has(names.at(-1)), `"${list}" ends in a generic family`);
    assert.ok(names.length <= 2, `"${list}" names ${names.length - 1} families before its generic one`);
  }
});
