// The relative ES imports among the interface's modules, and the first
// circle among them: what the import check in importGraph.test.js walks.
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';

// `import … from`, `export … from`, `import '…'` and `import('…')` of a
// relative path; packages are not ours to check.
const IMPORT = /(?:\bfrom\s*|\bimport\s*\(?\s*)(['"])(\.{1,2}\/[^'"]+)\1/g;

export const importsOf = (text) => [...text.matchAll(IMPORT)].map((match) => match[2]);

function modulesUnder(folder) {
  return readdirSync(folder, { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile() && /\.m?js$/.test(entry.name))
    .map((entry) => join(entry.parentPath ?? entry.path, entry.name));
}

// Module -> the modules it imports, as paths relative to `root`.
export function importGraph(root, folders) {
  const graph = new Map();
  for (const file of folders.flatMap((folder) => modulesUnder(join(root, folder)))) {
    const targets = importsOf(readFileSync(file, 'utf8')).map((spec) => relative(root, resolve(dirname(file), spec)));
    graph.set(relative(root, file), targets);
  }
  return graph;
}

// The modules of one circle, its first module repeated at the end; null when there is none.
export function findCycle(graph) {
  const done = new Set();
  const path = [];
  const visit = (module) => {
    const open = path.indexOf(module);
    if (open >= 0) return [...path.slice(open), module];
    if (done.has(module)) return null;
    path.push(module);
    for (const target of graph.get(module) ?? []) {
      const cycle = visit(target);
      if (cycle) return cycle;
    }
    path.pop();
    done.add(module);
    return null;
  };
  for (const module of graph.keys()) {
    const cycle = visit(module);
    if (cycle) return cycle;
  }
  return null;
}
