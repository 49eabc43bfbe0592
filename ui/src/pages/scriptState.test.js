import assert from 'node:assert/strict';
import { test } from 'node:test';
import { notifyNewSession } from '../session.js';
import { compatible, draftAtSessionEnd, script } from './scriptState.js';

test('fingerprints differ only where both sides know the part', () => {
  for (const [a, b, expected] of [
    [{ asm: 'A', src: 'x' }, { asm: 'A', src: 'x' }, true],
    [{ asm: 'A', src: null }, { asm: 'A', src: 'y' }, true],
    [{ asm: 'A', src: 'x' }, { asm: 'B', src: 'x' }, false],
    [{ asm: null, src: 'x' }, { asm: 'B', src: 'y' }, false],
    [null, { asm: 'B', src: 'y' }, true],
  ]) assert.equal(compatible(a, b), expected, JSON.stringify([a, b]));
});

test('the draft kept when a session ends', () => {
  const base = { generation: 2, readGeneration: 2, source: 'task {}', crc: 5, fingerprint: null, dirty: true };
  assert.deepEqual(draftAtSessionEnd(base), { source: 'task {}', crc: 5, fingerprint: null, dirty: true });
  assert.equal(draftAtSessionEnd({ ...base, readGeneration: 1 }), undefined);
  assert.equal(draftAtSessionEnd({ ...base, source: '  ' }), null);
  assert.equal(draftAtSessionEnd({ ...base, crc: null }), null);
});

test('a new session keeps the draft and starts the rest of the page memory clean', () => {
  Object.assign(script, {
    readGeneration: script.generation, source: 'task {}', crc: 5, fingerprint: { asm: 'A', src: 'task {}' }, dirty: true,
    running: true, rows: [{ name: 'x' }], actedCrc: 7,
  });
  const generation = script.generation;
  notifyNewSession();
  assert.deepEqual(script.draft, { source: 'task {}', crc: 5, fingerprint: { asm: 'A', src: 'task {}' }, dirty: true });
  const { source, crc, fingerprint, dirty, running, rows, actedCrc } = script;
  assert.deepEqual({ source, crc, fingerprint, dirty, running, rows, actedCrc },
    { source: '', crc: null, fingerprint: null, dirty: false, running: null, rows: [], actedCrc: null });
  assert.equal(script.generation, generation + 1);
});
