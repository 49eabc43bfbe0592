import assert from 'node:assert/strict';
import { test } from 'node:test';
import { barView, codePercent, compileStatus, compiledSlaveChips, deviceSlaveChips, hasProgram, runView, runningOf } from './scriptView.js';

test('compile outcome texts', () => {
  const ok = { success: true, errors: [], stats: { asmBytes: 120, asmPercent: 3 } };
  assert.deepEqual(compileStatus({ ...ok, warnings: [] }), { text: '✓ 120 bytes (3.0%)', kind: 'ok' });
  assert.equal(compileStatus({ ...ok, warnings: [{}] }).text, '✓ 120 bytes (3.0%) · ⚠ 1 aviso');
  assert.equal(compileStatus({ ...ok, warnings: [{}, {}] }).text, '✓ 120 bytes (3.0%) · ⚠ 2 avisos');
  assert.equal(compileStatus({ success: false, errors: [{}], warnings: [] }).text, '✗ 1 error');
  assert.equal(compileStatus({ success: false, errors: [{}, {}], warnings: [] }).text, '✗ 2 errores');
});

test('memory bars: the code share of 8000 bytes may pass 100 %', () => {
  assert.deepEqual([codePercent(80), codePercent(9000)], [1, 113]);
  assert.deepEqual(barView(113), { text: '113%', width: '100%' });
  assert.deepEqual(barView(null), { text: '—', width: '0%' });
});

test('run state from the module and the indicator', () => {
  assert.deepEqual([undefined, 0, '0', 1, '1', 'x'].map(runningOf), [null, false, false, true, true, false]);
  assert.deepEqual([runView(true, false).text, runView(false, false).text, runView(null, false).text, runView(true, true).text],
    ['Ejecutando', 'Detenido', 'Desconocido', 'Desconocido']);
  assert.deepEqual([hasProgram(''), hasProgram('AA=='), hasProgram('AAA='), hasProgram('%%'), hasProgram(undefined)],
    [false, false, true, false, false]);
});

test('slave map chips', () => {
  const list = Array(32).fill(null);
  list[1] = { iface: 1, error: false };
  list[3] = { iface: 3, error: true };
  list[4] = { iface: 0, error: true };
  const chips = deviceSlaveChips(list);
  assert.equal(chips.length, 32);
  assert.deepEqual([chips[0], chips[1].cls, chips[3].cls, chips[4].cls], [{ text: 'libre', cls: 'off' }, 'ok', 'err', 'off']);
  assert.equal(deviceSlaveChips(undefined).every((c) => c.cls === 'off'), true);
  assert.deepEqual(compiledSlaveChips([{ iface: 7 }]).slice(0, 2).map((c) => c.cls), ['warn', 'off']);
});
