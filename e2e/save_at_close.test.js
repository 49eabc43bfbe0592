// A save the user asked for is written whole even when the window is closed
// right after it: the file holds the new text, nothing is left beside it.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { alive, startApp, until } from './harness.js';

// Large enough that writing it takes longer than the quickest close.
const LINES = 40 * (1 << 20) / 10;
// Numbered lines: a text cut short or out of order shows. The page builds
// the same text from this function's source.
const numberedLines = (count) => Array.from({ length: count }, (_, i) => `${String(i).padStart(9, '0')}\n`).join('');
const DELAYS_MS = [0, 50, 100, 200, 300, 600];

let app;
let dir;
before(async () => {
  app = await startApp();
  dir = mkdtempSync(join(tmpdir(), 'tamvik-close-'));
});
after(async () => {
  await app?.quit();
  rmSync(dir, { recursive: true, force: true });
});

test('closing the window after a large save keeps the save, whole, whatever the delay', async () => {
  const text = numberedLines(LINES);
  const seen = [];
  for (const delay of DELAYS_MS) {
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
    if (delay !== DELAYS_MS.at(-1)) await app.restart();
  }
  console.log(JSON.stringify(seen));
  assert.deepEqual(seen.map(({ delay, whole, beside }) => ({ delay, whole, beside })),
    DELAYS_MS.map((delay) => ({ delay, whole: true, beside: ['export.txt'] })));
});
