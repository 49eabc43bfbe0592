// The web engine's settings for a page that polls a small heap for hours: the
// script engine marks its heap on one thread (a live page collects every few
// seconds, and a helper per core started anew for each collection cost more
// than the marking), and the page's allocator is the system's (the engine's
// own handed pages back and faulted them in again on every poll).
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { descendants, processes, startApp } from './harness.js';

let app;
before(async () => { app = await startApp(); });
after(async () => { await app?.quit(); });

const comm = (path) => { try { return readFileSync(path, 'utf8').trim(); } catch { return ''; } };
const threadNames = (pid) => readdirSync(`/proc/${pid}/task`).map((tid) => comm(`/proc/${pid}/task/${tid}/comm`));
const webProcess = () => {
  const web = descendants(processes(), app.program()).find((p) => comm(`/proc/${p.pid}/comm`) === 'WebKitWebProces');
  assert.ok(web, 'the window has a web process');
  return web;
};
// Address space reserved, in GiB.
const reservedGiB = (pid) => Number(/^VmSize:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))[1]) / 2 ** 20;

test('collections of the page heap start no marking helpers', async () => {
  const web = webProcess();
  // 240 MB allocated, at most 8 MB of it alive at once: many collections.
  assert.equal(await app.execute(`let keep = [];
    for (let i = 0; i < 300; i++) { keep.push(new Array(100000).fill(i)); if (keep.length > 10) keep.shift(); }
    return keep.length;`), 10);
  const helpers = threadNames(web.pid).filter((name) => name === 'HeapHelper');
  assert.deepEqual(helpers, [], 'the web process started marking helpers');
});

test('the page allocates with the system\'s allocator', () => {
  // The engine's own allocator reserves tens of GiB at start for its cages;
  // the system's reserves what is used.
  const reserved = reservedGiB(webProcess().pid);
  assert.ok(reserved < 32, `the web process reserved ${reserved.toFixed(1)} GiB`);
});
