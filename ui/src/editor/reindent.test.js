import { test } from 'node:test';
import assert from 'node:assert/strict';
import { EditorState } from '@codemirror/state';
import { ensureSyntaxTree, indentRange } from '@codemirror/language';
import { tamvikC } from './editorExtensions.js';
import { reindentAll } from './reindent.js';

const reindented = (doc) => {
  const state = EditorState.create({ doc, extensions: [tamvikC] });
  return state.update({ changes: reindentAll(state, tamvikC) }).state.doc.toString();
};

test('reindenting in one pass gives what the library gives on a short script', () => {
  const sources = [
    'task {\nx = 1;\n      if (a)\ny = 2;\nelse {\nz = 3;\n}\n}',
    'function f(int a) {\n  /* note\n     kept */\nreturn a +\n1;\n}\n\n   \nslave(ble, AABBCCDDEEFF, 5) {\nfloat t = query(efento, temperature);\n}',
    '        int x;\n{\n{\n// deep\nx = "{";\n}\n}',
    'while (a) {\n\tb = f(1,\n2);\n}',
  ];
  for (const doc of sources) {
    const state = EditorState.create({ doc, extensions: [tamvikC] });
    ensureSyntaxTree(state, doc.length, 10_000);
    const expected = state.update({ changes: indentRange(state, 0, doc.length) }).state.doc.toString();
    assert.equal(reindented(doc), expected, doc);
  }
});

test('every line of a long script is reindented', () => {
  const doc = Array.from({ length: 1500 }, (_, i) => `task {\nx = ${i};\n}`).join('\n');
  const lines = reindented(doc).split('\n');
  assert.equal(lines.length, 4500);
  lines.forEach((line, i) => assert.equal(line, i % 3 === 1 ? `  x = ${(i - 1) / 3};` : line.trim(), `line ${i + 1}`));
});
