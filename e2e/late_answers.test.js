// Answers that come long after the page's last call, through the real window.
// The web view drops the JavaScript context of its script messages after
// about 10 s without one; each round here sends one call to a ThingsBoard
// server that accepts and never answers, so that its answer (the call's own
// time-out) comes after that. The window must outlive every such answer and
// still hand it to a page that waits for it.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { exitStatus, FREED_MEMORY_SHOWS, ownLoopback, startAppWithStatus, until } from './harness.js';

const HOST = await ownLoopback([8080]);
// The call gives up 5 s after this: 12 s after it went out, past the web view's release.
const RPC_TIMEOUT_MS = 7_000;
const GIVES_UP_MS = RPC_TIMEOUT_MS + 5_000;

let dir;
let app;
let server;
let accepted = 0;
const held = new Set();

before(async () => {
  dir = mkdtempSync(join(tmpdir(), 'tamvik-late-'));
  server = createServer((socket) => {
    accepted += 1;
    held.add(socket);
    socket.on('close', () => held.delete(socket));
    socket.on('error', () => {});
  });
  await new Promise((resolve) => server.listen(8080, HOST, resolve));
});
after(async () => {
  await app?.quit();
  for (const socket of held) socket.destroy();
  await new Promise((resolve) => server.close(resolve));
  rmSync(dir, { recursive: true, force: true });
});

const reload = async () => {
  await app.execute('location.reload();');
  await app.waitFor('return document.documentElement.dataset.ready === "true"');
};

// [what the page does while the answer is on its way, whether it then holds the answer]
const rounds = [
  ['waits', async () => {}, true],
  ['reloads', reload, false],
  ['waits', async () => {}, true],
];

test('answers that come after the web view let go of the calls\' context leave the window running', async (t) => {
  const status = join(dir, 'status');
  app = await startAppWithStatus(status, { env: FREED_MEMORY_SHOWS });
  const ended = () => exitStatus(status) !== null;
  for (const [i, [meanwhile, act, answered]] of rounds.entries()) {
    const before = accepted;
    await app.execute(`window.__late = [];
      window.__TAMVIK__.invoke('tb_rpc_twoway', { server: 'http://${HOST}:8080', deviceId: 'd', jwt: 'j',
        method: 'getStatus', params: null, timeoutMs: ${RPC_TIMEOUT_MS} })
        .then((value) => window.__late.push({ value }), (error) => window.__late.push({ error }));`);
    await until(async () => accepted > before, 'the call reaches the server', 5_000);
    const sent = Date.now();
    await act();
    // Past the call's time-out; the window's end stops the wait at once.
    await until(async () => ended() || Date.now() - sent > GIVES_UP_MS + 1_000, 'the call gives up', GIVES_UP_MS + 5_000);
    t.diagnostic(`round ${i + 1}, the page ${meanwhile}: window ${ended() ? `ended, status ${exitStatus(status)}` : 'running'}`);
    assert.equal(exitStatus(status), null, `round ${i + 1}, the page ${meanwhile}: the window ended, status ${exitStatus(status)}`);
    const late = await app.execute('return window.__late ?? [];');
    if (answered) assert.match(late[0]?.error ?? '', /^error sending request for url /, JSON.stringify(late));
    else assert.deepEqual(late, []);
  }
  // The window still answers.
  assert.deepEqual(await app.invoke('write_text_file', { path: join(dir, 'after.txt'), contents: 'x' }), { value: null });
});
