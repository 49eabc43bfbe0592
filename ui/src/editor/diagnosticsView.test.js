import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { compileDiagnostics, lineTooltip, stepPosition } from './diagnosticsView.js';
import { counterText, currentIndex, findMatches, replacedText } from './findMatches.js';

const failed = (errors, warnings = []) => ({ success: false, errors, warnings });
const passed = (warnings) => ({ success: true, errors: [], warnings });
const d = (line, message) => ({ line, message });

describe('compile diagnostics', () => {
  for (const [name, result, lines, toast] of [
    ['one error', failed([d(2, 'falta ;')]), [2], '✗ Línea 2: falta ;'],
    ['an error of the whole program', failed([d(-1, 'sin memoria')]), [], '✗ sin memoria'],
    ['errors out of range are counted but not marked', failed([d(0, 'a'), d(9, 'b'), d(1, 'c')], [d(3, 'w')]), [1, 3],
      '✗ 3 errores de compilación\n⚠ además, 1 aviso'],
    ['two warnings with errors', failed([d(1, 'a')], [d(2, 'w'), d(2, 'x')]), [1, 2], '✗ Línea 1: a\n⚠ además, 2 avisos'],
    ['one warning of a success', passed([d(3, 'w')]), [3], '⚠ Línea 3: w'],
    ['warnings of a success', passed([d(3, 'w'), d(1, 'v')]), [1, 3], '⚠ 2 avisos de compilación'],
  ]) {
    test(name, () => {
      const shown = compileDiagnostics(result, 4);
      assert.deepEqual(shown.lines, lines);
      assert.equal(shown.toast.text, toast);
      assert.equal(shown.toast.warning, result.success);
    });
  }
  test('a clean success or a failure without errors clears', () => {
    assert.equal(compileDiagnostics(passed([]), 4), null);
    assert.equal(compileDiagnostics(failed([], [d(1, 'w')]), 4), null);
  });
  test('the cursor line tooltip joins its messages', () => {
    const list = [{ line: 2, message: 'a', warning: false }, { line: 2, message: 'b', warning: true }, { line: 3, message: 'c', warning: true }];
    assert.deepEqual(lineTooltip(list, 2), { text: 'a / b', warning: false });
    assert.deepEqual(lineTooltip(list, 3), { text: 'c', warning: true });
    assert.equal(lineTooltip(list, 1), null);
  });
  test('the navigator wraps both ways from before the first line', () => {
    assert.equal(stepPosition(-1, 1, 3), 0);
    assert.equal(stepPosition(-1, -1, 3), 1);
    assert.equal(stepPosition(0, -1, 3), 2);
    assert.equal(stepPosition(2, 1, 3), 0);
  });
});

describe('find', () => {
  test('plain text, case-insensitive unless asked', () => {
    assert.deepEqual(findMatches('Ab ab AB.*', 'ab', false).map((m) => m.from), [0, 3, 6]);
    assert.deepEqual(findMatches('Ab ab AB.*', 'ab', true).map((m) => m.from), [3]);
    assert.deepEqual(findMatches('a.*b', '.*', false), [{ from: 1, to: 3 }]);
  });
  test('at most 5000 matches', () => {
    const matches = findMatches('x'.repeat(6000), 'x', false);
    assert.equal(matches.length, 5000);
    assert.equal(counterText('x', matches, 0), '1/5000');
  });
  test('the current match and the counter', () => {
    const matches = findMatches('a a a', 'a', false);
    assert.equal(currentIndex(matches, 1), 1);
    assert.equal(currentIndex(matches, 5), 0);
    assert.equal(counterText('', [], -1), '');
    assert.equal(counterText('z', [], -1), 'Sin resultados');
    assert.deepEqual([replacedText(1), replacedText(3)], ['1 reemplazo', '3 reemplazos']);
  });
});
