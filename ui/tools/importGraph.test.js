import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import test from 'node:test';
import { findCycle, importGraph, importsOf } from './importGraph.js';

const ui = fileURLToPath(new URL('..', import.meta.url));

test('every form of relative import is read; packages are not', () => {
  const cases = [
    ["import { a } from './a.js';", ['./a.js']],
    ['import {\n  b,\n  c,\n} from "../src/b.js";', ['../src/b.js']],
    ["export { d } from './d.js';", ['./d.js']],
    ["import './style.css';", ['./style.css']],
    ["tab('Inicio', () => import('../pages/home.js'))", ['../pages/home.js']],
    ["import { EditorView } from '@codemirror/view';\nimport { readFile } from 'node:fs/promises';", []],
  ];
  for (const [text, expected] of cases) assert.deepEqual(importsOf(text), expected, text);
});

test('a circle is found with the modules it runs through; shared imports are no circle', () => {
  const graph = (edges) => new Map(Object.entries(edges));
  assert.deepEqual(findCycle(graph({ frame: ['login'], login: ['modals'], modals: ['frame'], main: ['frame'] })),
    ['frame', 'login', 'modals', 'frame']);
  assert.deepEqual(findCycle(graph({ self: ['self'] })), ['self', 'self']);
  assert.equal(findCycle(graph({ main: ['frame', 'login'], frame: ['dom'], login: ['dom'], dom: [] })), null);
});

test('the interface and the script language import one way, without circles', () => {
  assert.equal(findCycle(importGraph(ui, ['src', 'script'])), null);
});

// The compiler runs under node on its own: of the interface it needs only the device constants.
test('nothing the script language imports reaches into the interface but its constants', () => {
  const graph = importGraph(ui, ['src', 'script']);
  const reached = new Set();
  const reach = (module) => {
    if (reached.has(module)) return;
    reached.add(module);
    for (const target of graph.get(module) ?? []) reach(target);
  };
  for (const module of graph.keys()) if (module.startsWith('script/')) reach(module);
  assert.deepEqual([...reached].filter((module) => module.startsWith('src/')), ['src/constants.js']);
});
