// Saving from the page never freezes the window: a FIFO that no one reads is
// refused at once, a save that waits on a slow reader answers once the reader
// has taken the text, and meanwhile the window answers other calls. Should a
// save wait on the window's thread after all, a reader comes after a bound
// and ends the wait: the scenario then fails on what it saw, it never hangs.
// A save asked for just before the window closes is written whole.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { chmodSync, closeSync, constants, lchownSync, mkdirSync, mkdtempSync, openSync, readdirSync, readFileSync, readSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, test } from 'node:test';
import { alive, startApp, until } from './harness.js';

// Puts its FIFO in a shared folder: an id no account holds.
const STRANGER = 3900103;
// How long a waiting save is given before the test reads its FIFO for it.
const BOUND_MS = 15_000;
// A save large enough that writing it takes longer than the quickest close.
const LINES = 40 * (1 << 20) / 10;
// Numbered lines: a text cut short or out of order shows. The page builds
// the same text from this function's source.
const numberedLines = (count) => Array.from({ length: count }, (_, i) => `${String(i).padStart(9, '0')}\n`).join('');
const CLOSE_DELAYS_MS = [0, 50, 100, 200, 300, 600];

let app;
let dir;
before(async () => {
  app = await startApp();
  dir = mkdtempSync(join(tmpdir(), 'tamvik-save-'));
});
after(async () => {
  await app?.quit();
  rmSync(dir, { recursive: true, force: true });
});

const mkfifo = (path) => execFileSync('mkfifo', ['-m', '0666', path]);
const openReader = (path) => openSync(path, constants.O_RDONLY | constants.O_NONBLOCK);

/** Reads the FIFO open at `fd` until its writer closes it, within `ms`; answers the bytes. */
async function drain(fd, ms) {
  const chunks = [];
  const chunk = Buffer.alloc(1 << 16);
  const deadline = Date.now() + ms;
  while (Date.now() < deadline) {
    let n = -1;
    try {
      n = readSync(fd, chunk);
    } catch (error) {
      if (error.code !== 'EAGAIN') throw error;
    }
    if (n > 0) chunks.push(Buffer.from(chunk.subarray(0, n)));
    else if (n === 0 && chunks.length > 0) break;
    else await sleep(20);
  }
  return Buffer.concat(chunks);
}

test('a FIFO no one reads, another user\'s in a shared folder, is refused at once and the window answers meanwhile', async () => {
  const shared = join(dir, 'shared');
  mkdirSync(shared);
  chmodSync(shared, 0o1777);
  const fifo = join(shared, 'export.json');
  mkfifo(fifo);
  if (process.getuid() === 0) lchownSync(fifo, STRANGER, STRANGER);
  let reader = null;
  const bound = setTimeout(() => { reader = openReader(fifo); }, BOUND_MS);

  const started = Date.now();
  const seen = await app.executeAsync(`const done = arguments[arguments.length - 1];
    const settle = (call) => call.then((value) => ({ value }), (error) => ({ error }));
    const order = [];
    const save = settle(window.__TAMVIK__.invoke('write_text_file', { path: arguments[0], contents: '{"export": 1}\\n' }))
      .then((answer) => { order.push('save'); return answer; });
    const other = settle(window.__TAMVIK__.invoke('write_text_file', { path: arguments[1], contents: 'other' }))
      .then((answer) => { order.push('other'); return answer; });
    Promise.all([save, other]).then(([save, other]) => done({ save, other, order }));`,
  fifo, join(dir, 'other.txt')).catch((error) => ({ failed: error.message }));
  const elapsed = Date.now() - started;
  const script = await app.execute('return document.documentElement.dataset.ready;').catch((error) => error.message);
  clearTimeout(bound);
  const got = reader === null ? Buffer.alloc(0) : await drain(reader, 10_000);
  if (reader !== null) closeSync(reader);

  console.log(`save to a FIFO no one reads answered in ${elapsed} ms: ${JSON.stringify(seen)}`);
  assert.equal(reader, null, `the save waited for a reader ${BOUND_MS} ms`);
  assert.deepEqual(seen.save, { error: 'No such device or address (os error 6)' });
  assert.deepEqual(seen.other, { value: null });
  assert.equal(readFileSync(join(dir, 'other.txt'), 'utf8'), 'other');
  assert.equal(script, 'true');
  assert.equal(got.length, 0);
});

test('a save that waits on its slow reader answers when the reader has read, and the window answers meanwhile', async () => {
  const fifo = join(dir, 'slow-reader');
  mkfifo(fifo);
  const reader = openReader(fifo);
  // More than a FIFO holds: the save waits until the reader reads.
  const contents = 's'.repeat(1 << 20);
  let reading = null;
  const read = () => (reading ??= drain(reader, 30_000));
  const bound = setTimeout(read, BOUND_MS);

  const started = Date.now();
  await app.execute(`window.__slowSave = null;
    window.__TAMVIK__.invoke('write_text_file', { path: arguments[0], contents: arguments[1] })
      .then((value) => { window.__slowSave = { value }; }, (error) => { window.__slowSave = { error }; });
    return true;`, fifo, contents).catch(() => {});
  const other = await app.invoke('write_text_file', { path: join(dir, 'meanwhile.txt'), contents: 'meanwhile' })
    .catch((error) => ({ failed: error.message }));
  const script = await app.execute('return window.__slowSave;').catch((error) => ({ failed: error.message }));
  const answeredBeforeReading = reading === null;
  const elapsed = Date.now() - started;
  clearTimeout(bound);
  const got = await read();
  closeSync(reader);
  const save = await app.waitFor('return window.__slowSave;', 30_000);

  console.log(`the save started, another call and a page script answered in ${elapsed} ms, ${answeredBeforeReading ? 'before' : 'only after'} the FIFO was read`);
  assert.equal(answeredBeforeReading, true, `the window answered nothing until its FIFO was read after ${BOUND_MS} ms`);
  assert.deepEqual(other, { value: null });
  assert.equal(script, null, 'the save answered before its reader read');
  assert.deepEqual(save, { value: null });
  assert.equal(got.length, contents.length);
});

test('closing the window after a large save keeps the save, whole, whatever the delay', async () => {
  const text = numberedLines(LINES);
  const seen = [];
  for (const delay of CLOSE_DELAYS_MS) {
    const folder = join(dir, `after-${delay}-ms`);
    const path = join(folder, 'export.txt');
    mkdirSync(folder);
    writeFileSync(path, 'old text\n');
    const program = app.program().pid;
    // The page asks for the save and closes its window `delay` ms later, as a user would.
    await app.execute(`window.__TAMVIK__.invoke('write_text_file', { path: arguments[0], contents: (${numberedLines})(${LINES}) });
      setTimeout(() => window.close(), arguments[1]);
      return true;`, path, delay).catch(() => {});
    await until(() => !alive(program), `the program ended after the close ${delay} ms after the save`, 30_000);
    const saved = readFileSync(path, 'utf8');
    const beside = readdirSync(folder);
    seen.push({ delay, whole: saved === text, length: saved.length, beside });
    await app.restart();
  }
  console.log(JSON.stringify(seen));
  assert.deepEqual(seen.map(({ delay, whole, beside }) => ({ delay, whole, beside })),
    CLOSE_DELAYS_MS.map((delay) => ({ delay, whole: true, beside: ['export.txt'] })));
});
