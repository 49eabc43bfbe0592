// The page's bridge to native code, through the real window.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { exitStatus, FREED_MEMORY_SHOWS, ownLoopback, startApp, startAppWithStatus, startSim, until } from './harness.js';
import { simState } from './peers.js';

// Nothing listens on port 9 of it, and the simulated device serves on its port 80.
const DEVICE = await ownLoopback();

let app;
let dir;
before(async () => {
  app = await startApp();
  dir = mkdtempSync(join(tmpdir(), 'tamvik-bridge-'));
});
after(async () => {
  await app?.quit();
  rmSync(dir, { recursive: true, force: true });
});

test('a command called from the page runs and answers', async () => {
  const path = join(dir, 'export.csv');
  assert.deepEqual(await app.invoke('write_text_file', { path, contents: 'ñandú;€\r\n' }), { value: null });
  assert.equal(readFileSync(path, 'utf8'), 'ñandú;€\r\n');
});

test('JSON calls travel as script messages, not as requests; only bytes are a request', async () => {
  // The page's fetch, counted: the bridge makes its requests through it.
  await app.execute(`const fetchOfThePage = window.fetch;
    window.__requests = 0;
    window.fetch = (...args) => { window.__requests += 1; return fetchOfThePage(...args); };
    return 1;`);
  const requests = () => app.execute('return window.__requests;');
  assert.deepEqual(await app.invoke('write_text_file', { path: join(dir, 'message.txt'), contents: 'x' }), { value: null });
  assert.equal(await requests(), 0);
  await app.executeAsync(`window.__TAMVIK__.invoke('write_text_file', new Uint8Array([1])).catch(() => {}).then(arguments[0]);`);
  assert.equal(await requests(), 1);
});

test('answers of tasks on worker threads reach the page, many at once', async () => {
  const replies = await app.executeAsync(`const done = arguments[0];
    const calls = Array.from({ length: 20 }, () => window.__TAMVIK__.invoke('rtu_get_status', { host: '${DEVICE}:9', token: 't' })
      .then((value) => ({ value }), (error) => ({ error })));
    Promise.all(calls).then(done);`);
  assert.equal(replies.length, 20);
  for (const reply of replies) assert.equal(typeof reply.error, 'string');
});

test('a large argument object arrives whole', async () => {
  const path = join(dir, 'large.txt');
  const contents = 'x'.repeat(4 << 20);
  assert.deepEqual(await app.invoke('write_text_file', { path, contents }), { value: null });
  assert.equal(readFileSync(path, 'utf8').length, contents.length);
});

test('listen handlers get events until they unlisten', async () => {
  const seen = await app.execute(`const seen = [];
    const unlisten = window.__TAMVIK__.listen('ota-progress', (e) => seen.push(e));
    window.__TAMVIK_EMIT__('ota-progress', { sent: 4096, total: 8192 });
    window.__TAMVIK_EMIT__('other', {});
    unlisten();
    window.__TAMVIK_EMIT__('ota-progress', { sent: 8192, total: 8192 });
    return seen;`);
  assert.deepEqual(seen, [{ event: 'ota-progress', payload: { sent: 4096, total: 8192 } }]);
});

test('an update from a file reports its progress to listeners until they unlisten', async () => {
  const sim = await startSim(DEVICE);
  try {
    const response = await fetch(`http://${sim.host}/__sim/token`, { signal: AbortSignal.timeout(5_000) });
    const args = { host: DEVICE, token: await response.json(), fileName: 'rtu.bin',
      fileBytes: Array.from({ length: 10_000 }, (_, i) => i % 251) };
    await app.execute(`window.ota = { first: [], second: [] };
      window.ota.unlistenFirst = window.__TAMVIK__.listen('ota-progress', (e) => window.ota.first.push(e));
      window.__TAMVIK__.listen('ota-progress', (e) => window.ota.second.push(e));`);
    const progress = [4096, 8192, 10_000].map((sent) => ({ event: 'ota-progress', payload: { sent, total: 10_000 } }));
    const finished = (list, count) =>
      `return window.ota.${list}.filter((e) => e.payload.sent === e.payload.total).length === ${count}`;

    assert.deepEqual(await app.invoke('rtu_ota_from_file', args), { value: null });
    await app.waitFor(finished('first', 1), 5_000);
    await app.execute('window.ota.unlistenFirst()');
    assert.deepEqual(await app.invoke('rtu_ota_from_file', args), { value: null });
    await app.waitFor(finished('second', 2), 5_000);
    // Late events of the second update would arrive by now.
    await new Promise((r) => setTimeout(r, 300));
    assert.deepEqual(await app.execute('return [window.ota.first, window.ota.second]'),
      [progress, [...progress, ...progress]]);
  } finally {
    await sim.stop();
  }
});

test('failures reject with the texts of the command surface', async () => {
  const cases = [
    ['rtu_auth ', {}, 'Command rtu_auth  not found'],
    ['plugin:fs|read_file', {}, 'plugin:fs|read_file not allowed on window main'],
    ['write_text_file', { contents: 'x' },
      'invalid args `path` for command `write_text_file`: command write_text_file missing required key path'],
    ['write_text_file', { path: join(dir, 'missing', 'x.txt'), contents: 'x' },
      'No such file or directory (os error 2)'],
  ];
  for (const [command, args, error] of cases)
    assert.deepEqual(await app.invoke(command, args), { error }, command);
});

test('raw bytes travel as a bytes payload', async () => {
  const reply = await app.executeAsync(`const done = arguments[0];
    window.__TAMVIK__.invoke('write_text_file', new Uint8Array([1, 2, 3])).then((value) => done({ value }), (error) => done({ error }));`);
  assert.match(reply.error, /^invalid args `path` for command `write_text_file`: .*bytes payload$/);
});

test('a call with a forged key gets no answer and does not run, by either channel', async () => {
  // As a request with its key in a header, and as a script message carrying it.
  const channels = {
    request: `fetch('/__ipc/write_text_file', {
      method: 'POST',
      headers: { 'Tamvik-Invoke-Key': 'x'.repeat(20), 'Content-Type': 'application/json' },
      body: JSON.stringify({ path, contents: 'x' }),
    })`,
    message: `window.webkit.messageHandlers.tamvikInvoke.postMessage({
      key: 'x'.repeat(20), command: 'write_text_file', args: JSON.stringify({ path, contents: 'x' }),
    })`,
  };
  for (const [channel, call] of Object.entries(channels)) {
    const path = join(dir, `forged-${channel}.txt`);
    const outcome = await app.executeAsync(`const [path, done] = arguments;
      const call = ${call}.then(() => 'answered', () => 'failed');
      Promise.race([call, new Promise((r) => setTimeout(() => r('pending'), 1500))]).then(done);`, path);
    assert.equal(outcome, 'pending', channel);
    assert.equal(existsSync(path), false, channel);
    // The program still answers calls with the right key.
    assert.deepEqual(await app.invoke('write_text_file', { path, contents: 'ok' }), { value: null }, channel);
  }
  assert.equal([...app.log.matchAll(/invoke key mismatch for write_text_file: expected \S{20}, received x{20}/g)].length, 2);
});

test('calls refused for their key are let go once, with their page, however many pages follow', async () => {
  // A window of its own, whose use of freed memory shows: a call let go twice ends it.
  const status = join(dir, 'refused-status');
  const own = await startAppWithStatus(status, { env: FREED_MEMORY_SHOWS });
  try {
    const refused = `const key = 'x'.repeat(20);
      for (let i = 0; i < 3; i += 1) {
        fetch('/__ipc/write_text_file', { method: 'POST', headers: { 'Tamvik-Invoke-Key': key }, body: '{}' }).catch(() => {});
        window.webkit.messageHandlers.tamvikInvoke.postMessage({ key, command: 'write_text_file', args: '{}' })
          .catch(() => {});
      }`;
    const pages = 4;
    for (let page = 1; page <= pages; page += 1) {
      // Each page leaves refused calls behind; the next one lets them go.
      own.log = '';
      await own.execute(refused);
      await until(async () => [...own.log.matchAll(/invoke key mismatch for write_text_file/g)].length === 6,
        `the refused calls of page ${page} arrive`, 5_000);
      await own.execute('location.reload();');
      const ready = 'return document.documentElement.dataset.ready === "true"';
      await until(async () => exitStatus(status) !== null || await own.execute(ready).catch(() => false),
        `the page after page ${page}`, 10_000);
      assert.equal(exitStatus(status), null, `the window ended, status ${exitStatus(status)}, after page ${page}`);
      const path = join(dir, `after-page-${page}.txt`);
      assert.deepEqual(await own.invoke('write_text_file', { path, contents: 'ok' }), { value: null }, `page ${page}`);
    }
  } finally {
    await own.quit();
  }
});

test('a name or key holding a NUL is read whole: it names no command and is no key, by either channel', async () => {
  const sim = await startSim(DEVICE);
  try {
    const response = await fetch(`http://${sim.host}/__sim/token`, { signal: AbortSignal.timeout(5_000) });
    const token = await response.json();
    const dout = (number) => JSON.stringify({ host: DEVICE, token, number, state: 1 });
    // The page's own key, taken from a call of its bridge; then calls crafted with it.
    const outcomes = await app.executeAsync(`const [dout, done] = arguments;
      const handler = window.webkit.messageHandlers.tamvikInvoke;
      const post = handler.postMessage.bind(handler);
      let key;
      handler.postMessage = (message) => { key = message.key; return post(message); };
      const settled = (call) => Promise.race([
        call.then((answer) => ({ answer }), (error) => ({ error: String(error) })),
        new Promise((r) => setTimeout(() => r('pending'), 1500)),
      ]);
      window.__TAMVIK__.invoke('rtu_auth ', {}).catch(() => {}).then(async () => {
        handler.postMessage = post;
        const command = 'rtu_set_dout\\0 and more';
        done({
          message: await settled(post({ key, command, args: dout[2] }).catch(({ message }) => JSON.parse(message))),
          request: await settled(fetch('/__ipc/' + encodeURIComponent(command), {
            method: 'POST', headers: { 'Tamvik-Invoke-Key': key, 'Content-Type': 'application/json' }, body: dout[2],
          }).then(async (r) => [r.status, await r.json()])),
          key: await settled(post({ key: key + '\\0garbage', command: 'rtu_set_dout', args: dout[3] })),
          whole: await settled(post({ key, command: 'rtu_set_dout', args: dout[1] }).catch(({ message }) => JSON.parse(message))),
        });
      });`, { 1: dout(1), 2: dout(2), 3: dout(3) });
    const refusal = 'Command rtu_set_dout\0 and more not found';
    assert.deepEqual(outcomes, {
      message: { answer: [false, refusal] },
      request: { answer: [400, refusal] },
      key: 'pending',
      whole: { answer: [true, null] },
    });
    assert.deepEqual((await simState(sim)).dout.slice(0, 4), [0, 1, 0, 0]);
    assert.match(app.log, /invoke key mismatch for rtu_set_dout: expected (\S{20}), received \1\\u0000garbage\n/);
  } finally {
    await sim.stop();
  }
});

test('arguments holding a NUL outside a string are refused, by either channel: nothing runs', async () => {
  const sim = await startSim(DEVICE);
  try {
    const response = await fetch(`http://${sim.host}/__sim/token`, { signal: AbortSignal.timeout(5_000) });
    const token = await response.json();
    const head = JSON.stringify({ host: DEVICE, token }).slice(0, -1);
    // The JSON reader alone would read the first as number 1 and the second as the object before the NUL.
    const texts = { message: `${head},"number":1\0 999,"state":1}`, request: `${head},"number":2,"state":1}\0junk` };
    const refusal = (text) => 'invalid args `host` for command `rtu_set_dout`: parse error at line 1, column ' +
      `${text.indexOf('\0') + 1}: NUL byte outside a string`;
    const outcomes = await app.executeAsync(`const [texts, done] = arguments;
      const handler = window.webkit.messageHandlers.tamvikInvoke;
      const post = handler.postMessage.bind(handler);
      let key;
      handler.postMessage = (message) => { key = message.key; return post(message); };
      window.__TAMVIK__.invoke('rtu_auth ', {}).catch(() => {}).then(async () => {
        handler.postMessage = post;
        done({
          message: await post({ key, command: 'rtu_set_dout', args: texts.message }).catch(({ message }) => JSON.parse(message)),
          request: await fetch('/__ipc/rtu_set_dout', {
            method: 'POST', headers: { 'Tamvik-Invoke-Key': key, 'Content-Type': 'application/json' }, body: texts.request,
          }).then(async (r) => [r.status, await r.json()]),
        });
      });`, texts);
    assert.deepEqual(outcomes, { message: [false, refusal(texts.message)], request: [400, refusal(texts.request)] });
    assert.deepEqual((await simState(sim)).dout.slice(0, 4), [0, 0, 0, 0]);
  } finally {
    await sim.stop();
  }
});

test('alert opens a native dialog and returns at once', async () => {
  const dialogs = () => app.topLevelWindows().filter((w) => w.title === 'Tamvik Configurator').length;
  const before = dialogs();
  const [result, ms] = await app.execute(
    'const t = performance.now(); const r = alert("Guardado"); return [r, performance.now() - t];');
  assert.equal(result, null);
  assert.ok(ms < 100, `alert took ${ms} ms`);
  const deadline = Date.now() + 5_000;
  while (dialogs() === before && Date.now() < deadline) await new Promise((r) => setTimeout(r, 50));
  assert.equal(dialogs(), before + 1);
});

test('confirm returns a promise that is refused', async () => {
  const reply = await app.executeAsync(`const done = arguments[0];
    const answer = confirm('¿Seguro?');
    answer.then((value) => done({ value }), (error) => done({ error, promise: answer instanceof Promise }));`);
  assert.deepEqual(reply, { error: 'plugin:dialog|confirm not allowed on window main', promise: true });
});

test('the save dialog answers the chosen path, or null when cancelled', async () => {
  const save = (defaultPath) => app.execute(`window.saved = undefined;
    window.__TAMVIK__.saveDialog({ defaultPath: arguments[0], filters: [{ name: 'JSON', extensions: ['json'] }] })
      .then((path) => { window.saved = { path }; }, (error) => { window.saved = { error }; });`, defaultPath);
  const cases = [['Return', { path: join(dir, 'config.json') }], ['Escape', { path: null }]];
  for (const [key, answer] of cases) {
    await save(join(dir, 'config.json'));
    await app.pressKey('Save File', key);
    assert.deepEqual(await app.waitFor('return window.saved'), answer, key);
  }
  // The Escape is released: the next dialog stays open until answered.
  await save(join(dir, 'config.json'));
  const open = () => app.topLevelWindows().some((w) => w.title === 'Save File');
  for (let i = 0; i < 50 && !open(); i += 1) await new Promise((r) => setTimeout(r, 100));
  await new Promise((r) => setTimeout(r, 1_000));
  assert.deepEqual([open(), await app.execute('return window.saved;')], [true, null]);
  await app.pressKey('Save File', 'Return');
  assert.deepEqual(await app.waitFor('return window.saved'), { path: join(dir, 'config.json') });
});
