import assert from 'node:assert/strict';
import { test } from 'node:test';
import { entriesOf, pageCount, pageLoad, pageWindow, readHistoryPage, readInChunks, typedPage } from './historyPaging.js';

test('pages hold the newest entries first and the last page the oldest', () => {
  const cases = [
    // total, page, size -> page, from, count
    [250, 1, 100, { page: 1, from: 150, count: 100 }],
    [250, 2, 100, { page: 2, from: 50, count: 100 }],
    [250, 3, 100, { page: 3, from: 0, count: 50 }],
    [250, 9, 100, { page: 3, from: 0, count: 50 }],
    [250, 0, 100, { page: 1, from: 150, count: 100 }],
    [0, 1, 100, { page: 1, from: 0, count: 0 }],
    [0, 4, 20, { page: 1, from: 0, count: 0 }],
    [40, 2, 20, { page: 2, from: 0, count: 20 }],
    [41, 3, 20, { page: 3, from: 0, count: 1 }],
  ];
  for (const [total, page, size, expected] of cases) assert.deepEqual(pageWindow(total, page, size), expected, `${total} ${page}`);
  assert.deepEqual([0, 1, 100, 101, 250].map((t) => pageCount(t, 100)), [1, 1, 1, 2, 3]);
});

test('a typed page counts only when it is another whole page', () => {
  const cases = [['2', 2], [' 3 ', 3], ['1', null], ['4', null], ['0', null], ['2.5', null], ['', null], ['x', null], ['-1', null]];
  for (const [text, expected] of cases) assert.equal(typedPage(text, 3, 1), expected, text);
});

test('long stretches are read in chunks, each counted as asked even when fewer come back', async () => {
  const asked = [];
  const progress = [];
  const readRange = async (from, count) => {
    asked.push([from, count]);
    // The device answers one entry fewer than asked for the middle chunk.
    const n = from === 100 ? count - 1 : count;
    return { entries: Array.from({ length: n }, (_, i) => from + i) };
  };
  const entries = await readInChunks(readRange, 0, 250, 100, (done, all) => progress.push([done, all]));
  assert.deepEqual(asked, [[0, 100], [100, 100], [200, 50]]);
  assert.deepEqual(progress, [[0, 250], [100, 250], [199, 250], [249, 250]]);
  assert.equal(entries.length, 249);
  assert.equal(entries[199], 200);

  asked.length = 0;
  await readInChunks(readRange, 4, 1, 100, () => {});
  assert.deepEqual(asked, [[4, 1]]);
});

test('a failed chunk ends the reading with its error', async () => {
  const asked = [];
  const readRange = async (from, count) => {
    asked.push(from);
    if (from === 20) throw new Error('Token inválido');
    return { entries: new Array(count).fill({}) };
  };
  await assert.rejects(readInChunks(readRange, 0, 50, 20, () => {}), /Token inválido/);
  assert.deepEqual(asked, [0, 20]);
  assert.deepEqual([entriesOf(null), entriesOf({ entries: 'x' }), entriesOf({ entries: [1] })], [[], [], [1]]);
});

test('a page is read after the status is shown, also when the history is empty', async () => {
  const asked = [];
  const showCounts = (counts, total) => asked.push(['counts', counts.pending_count, total]);
  const reader = (total) => [async () => { asked.push('status'); return { total_count: total, pending_count: 2 }; },
    async (from, count) => { asked.push([from, count]); return { entries: Array.from({ length: count }, (_, i) => from + i) }; }];
  const shown = await readHistoryPage(...reader(250), 7, 100, showCounts);
  assert.deepEqual(asked, ['status', ['counts', 2, 250], [0, 50]]);
  assert.deepEqual([shown.page, shown.pages, shown.entries.length], [3, 3, 50]);
  asked.length = 0;
  const empty = await readHistoryPage(...reader(0), 1, 20, showCounts);
  assert.deepEqual(asked, ['status', ['counts', 2, 0], [0, 0]]);
  assert.deepEqual(empty, { page: 1, pages: 1, entries: [] });

  // A failed status shows nothing; a failed page read leaves the new counts shown.
  asked.length = 0;
  await assert.rejects(readHistoryPage(async () => { throw new Error('Log no disponible en este modo'); }, reader(0)[1], 1, 20, showCounts),
    /Log no disponible en este modo/);
  assert.deepEqual(asked, []);
  await assert.rejects(readHistoryPage(reader(0)[0], async () => { throw new Error('Token inválido'); }, 1, 20, showCounts), /Token inválido/);
  assert.deepEqual(asked, ['status', ['counts', 2, 0]]);
});

test('a page load reads the page asked for, and only a load that succeeds and is the newest is drawn', async () => {
  const said = [];
  const status = { show: (text) => said.push(text), fail: (error) => said.push(error.message) };
  const drawn = [];
  const replies = new Map();
  const read = (page) => new Promise((resolve, reject) => replies.set(page, { resolve, reject }));
  const load = pageLoad(status, read, (shown) => drawn.push(shown));

  const failed = load(2);
  replies.get(2).reject(new Error('Log ocupado'));
  await assert.rejects(failed, /Log ocupado/);
  assert.deepEqual([drawn, said], [[], ['Cargando…', 'Log ocupado']]);

  const older = load(3);
  const newer = load(4);
  replies.get(4).resolve(4);
  replies.get(3).resolve(3);
  await Promise.all([older, newer]);
  assert.deepEqual(drawn, [4]);
});
