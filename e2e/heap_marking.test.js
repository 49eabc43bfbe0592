// The page's script engine marks its heap on one thread: a live page collects
// every few seconds, and a helper per core started anew for each collection
// cost more than the marking.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { descendants, processes, startApp } from './harness.js';

let app;
before(async () => { app = await startApp(); });
after(async () => { await app?.quit(); });

const comm = (path) => { try { return readFileSync(path, 'utf8').trim(); } catch { return ''; } };
const threadNames = (pid) => readdirSync(`/proc/${pid}/task`).map((tid) => comm(`/proc/${pid}/task/${tid}/comm`));

test('collections of the page heap start no marking helpers', async () => {
  const web = descendants(processes(), app.program()).find((p) => comm(`/proc/${p.pid}/comm`) === 'WebKitWebProces');
  assert.ok(web, 'the window has a web process');
  // 240 MB allocated, at most 8 MB of it alive at once: many collections.
  assert.equal(await app.execute(`let keep = [];
    for (let i = 0; i < 300; i++) { keep.push(new Array(100000).fill(i)); if (keep.length > 10) keep.shift(); }
    return keep.length;`), 10);
  const helpers = threadNames(web.pid).filter((name) => name === 'HeapHelper');
  assert.deepEqual(helpers, [], 'the web process started marking helpers');
});
