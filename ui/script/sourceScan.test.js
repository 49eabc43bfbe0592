import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  bracketClasses, continuesLineComment, openCall, scanDeclaredVariables, scanSourceConstants, tidyBreaks,
} from './sourceScan.js';

describe('bracket depth colours', () => {
  const classesOf = (text) => bracketClasses(text).map(({ pos, className }) => `${text[pos]}${className.replace('cm-bracket-', ':')}`);
  for (const [name, text, expected] of [
    ['crossed pairs leave the outer pair unmatched', 'f(a[b)]', ['(:unmatched', '[:depth-1', '):unmatched', ']:depth-1']],
    ['depths cycle through three colours', '{([{}])}', ['{:depth-0', '(:depth-1', '[:depth-2', '{:depth-0', '}:depth-0', ']:depth-2', '):depth-1', '}:depth-0']],
    ['brackets in strings and comments do not count', 'x("(", /* [ */ 1) // {', ['(:depth-0', '):depth-0']],
    ['an escaped quote keeps the string open', 'a("\\")(")', ['(:depth-0', '):depth-0']],
    ['an opener left open is unmatched', 'if (a {', ['(:unmatched', '{:unmatched']],
  ]) test(name, () => assert.deepEqual(classesOf(text), expected));
});

describe('comment continuation on Enter', () => {
  for (const [name, before, expected] of [
    ['an indented comment line', 'x;\n    // note', '\n    // '],
    ['code before the comment', 'x = 1; // note', null],
    ['inside an unclosed block comment', '/* open\n// note', null],
    ['after a closed block comment', '/* a */\n// note', '\n// '],
    ['a block opener inside a string does not count', 'x = "/*";\n// note', '\n// '],
  ]) test(name, () => assert.equal(continuesLineComment(before), expected));
});

test('tidy breaks the line after an opening brace with code behind it', () => {
  assert.deepEqual(tidyBreaks('if (a) { b = 1; }'), [8]);
  assert.deepEqual(tidyBreaks('{ {x\n\t{\ty'), [1, 3, 7]);
  for (const kept of ['task {\n}', 'f() {}', 'x = "{ a"; // { b', 'g() {   \n}']) assert.deepEqual(tidyBreaks(kept), [], kept);
});

test('declared variables keep the first declaration and skip comments', () => {
  const text = 'static telemetry float t;\n  const int k = 3;\nalias ulong a as b;\n// int hidden;\n/* uint gone;\n*/int t;\nshared long s[4];';
  assert.deepEqual(scanDeclaredVariables(text), [
    { name: 't', type: 'float', qualifier: 'telemetry' },
    { name: 'k', type: 'int', qualifier: '' },
    { name: 'a', type: 'ulong', qualifier: '' },
    { name: 's', type: 'long', qualifier: 'shared' },
  ]);
});

test('source constants are read from whole const lines', () => {
  assert.deepEqual([...scanSourceConstants('const A = -2.5 ;\nconst B=7;\n// const C = 1;\nconst D = x;')], [['A', -2.5], ['B', 7]]);
});

describe('the innermost open call', () => {
  for (const [text, stops, expected] of [
    ['x = f(a, g(b), ', ';}{', { name: 'f', args: ['a', 'g(b)', ''] }],
    ['f (a, b', ';}{', { name: 'f', args: ['a', 'b'] }],
    ['f(a); g', ';}{', null],
    ['f(a) { b', ';}{', null],
    ['f(a) { b', ';}', null],
    ['x = (a', ';}{', null],
  ]) {
    test(JSON.stringify(text), () => {
      const call = openCall(text, stops);
      assert.deepEqual(call && { name: call.name, args: call.args }, expected);
    });
  }
});
