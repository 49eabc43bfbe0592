import assert from 'node:assert/strict';
import { test } from 'node:test';
import { buildCrashLogJson, crashCells, formatCrashTime, heapText } from './crashLogView.js';

const UNRELIABLE = '(hora no confiable — reloj sin sincronizar en ese boot)';
const crash = {
  sequence: 4, unix_time: 1700000000, repeat_count: 0, last_unix_time: 1700000000, reset_reason: 'PANIC', task_name: '',
  has_coredump: false, pc: '0x400d1234', backtrace: ['0x1:0x2', '0x3:0x4'], fw_version: 5003, elf_sha256: 'abc', free_heap: 1536,
};
const texts = (entry) => crashCells(entry, 'en-GB').map((c) => c.text);

test('times before 2020 or missing are marked unreliable', () => {
  for (const t of [undefined, null, 0, 1000, 1577836799]) assert.equal(formatCrashTime(t), UNRELIABLE, String(t));
  assert.equal(formatCrashTime(1577836800, 'en-GB'), new Date(1577836800000).toLocaleString('en-GB'));
  assert.equal(formatCrashTime(1700000000), new Date(1700000000000).toLocaleString());
});

test('a crash without core dump, seen once', () => {
  assert.deepEqual(texts(crash), ['4', formatCrashTime(1700000000, 'en-GB'), 'PANIC', '1', '—', '—', 'sin core dump', '5003', 'abc', '2 KB']);
  const cells = crashCells(crash, 'en-GB');
  assert.equal(cells[1].sub, undefined);
  assert.deepEqual(cells.map((c) => c.style), [undefined, undefined, undefined, undefined, undefined, undefined, 'grey', undefined, 'code', undefined]);
});

test('a repeated crash with core dump', () => {
  const cells = crashCells({ ...crash, repeat_count: 2, last_unix_time: undefined, has_coredump: true, task_name: '<b>t</b>', unix_time: 1000 });
  assert.equal(cells[1].text, UNRELIABLE);
  assert.equal(cells[1].sub, `última: ${UNRELIABLE}`);
  assert.deepEqual(cells[3], { text: '3', style: 'bold' });
  assert.equal(cells[4].text, '<b>t</b>');
  assert.deepEqual(cells[5], { text: '0x400d1234', style: 'code' });
  assert.deepEqual(cells[6], { text: '0x1:0x2 0x3:0x4', style: 'trace' });
  assert.equal(crashCells({ ...crash, has_coredump: true, backtrace: undefined })[6].text, '');
  assert.deepEqual([heapText(1536), heapText(81234), heapText(0), heapText(undefined)], ['2 KB', '79 KB', '0 KB', '—']);
});

test('the export keeps its key order and every entry as the device sent it', () => {
  const entries = [{ zeta: 1, sequence: 1, extra: { b: 1, a: 2 } }, crash];
  const text = buildCrashLogJson({ exportedAt: new Date(Date.UTC(2026, 11, 12, 14, 5, 6, 7)), bootCount: 7, totalCount: 2, entries });
  assert.equal(text.split('\n')[1], '  "exported_at": "2026-12-12T14:05:06.007Z",');
  assert.deepEqual(Object.keys(JSON.parse(text)), ['exported_at', 'boot_count', 'total_count', 'entries']);
  assert.deepEqual(JSON.parse(text).entries, entries);
  assert.ok(text.includes('{\n      "zeta": 1,\n      "sequence": 1,'));
  assert.ok(text.endsWith('}') && !text.endsWith('\n'));
  assert.equal(JSON.parse(buildCrashLogJson({ exportedAt: new Date(0), totalCount: 0, entries: [] })).boot_count, null);
});
