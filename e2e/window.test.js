// The window "main": title, size, limits, the start page, drops, local storage.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { startApp } from './harness.js';

let app;
before(async () => { app = await startApp(); });
after(async () => { await app?.quit(); });

test('the window opens titled at 1100 x 720', async () => {
  const main = app.topLevelWindows().filter((w) => w.title === 'Tamvik Configurator');
  assert.deepEqual(main, [{ title: 'Tamvik Configurator', width: 1100, height: 720 }]);
  assert.deepEqual(await app.execute('return [innerWidth, innerHeight, location.href]'),
    [1100, 720, 'tamvik://localhost/index.html']);
  const icon = execFileSync('xprop', ['-display', app.display, '-name', 'Tamvik Configurator', '_NET_WM_ICON'],
    { timeout: 5_000 }).toString();
  assert.match(icon, /^_NET_WM_ICON\(CARDINAL\) = \s*Icon \(32 x 32\):/);
});

test('the window resizes freely above 800 x 600 and not below', async () => {
  const cases = [
    [{ width: 500, height: 400 }, { width: 800, height: 600 }],
    [{ width: 1500, height: 900 }, { width: 1500, height: 900 }],
    [{ width: 900, height: 300 }, { width: 900, height: 600 }],
  ];
  for (const [asked, got] of cases) {
    await app.setWindowRect(asked);
    const { width, height } = await app.windowRect();
    assert.deepEqual({ width, height }, got, JSON.stringify(asked));
  }
  await app.setWindowRect({ width: 1100, height: 720 });
});

test('the start page is served from the program and painted', async () => {
  await app.waitFor('const logo = document.querySelector("img"); return logo && logo.complete && logo.naturalWidth > 0');
  const types = await app.executeAsync(`const done = arguments[0];
    Promise.all(['/index.html', '/tamvik_logo.png', '/nowhere.js'].map((path) =>
      fetch(path).then((r) => r.headers.get('content-type'), () => 'failed'))).then(done);`);
  assert.deepEqual(types, ['text/html', 'image/png', 'failed']);
  const dir = mkdtempSync(join(tmpdir(), 'tamvik-shot-'));
  try {
    const file = join(dir, 'start.png');
    await app.screenshot(file);
    const png = readFileSync(file);
    assert.equal(png.subarray(1, 4).toString(), 'PNG');
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [1100, 720]);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test('inline scripts run: no content-security policy', async () => {
  assert.equal(await app.execute(`const s = document.createElement('script');
    s.textContent = 'window.inlineRan = true'; document.head.append(s); return window.inlineRan === true;`), true);
});

test('a file or an address dropped on the window leaves the page in place', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'tamvik-drop-'));
  const server = createServer((_, response) => response.end('<!doctype html><title>fuera</title>'));
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  try {
    const file = join(dir, 'config.json');
    writeFileSync(file, '{"wifi_ap":{}}');
    await app.execute('window.unsaved = "borrador"');
    for (const dropped of [pathToFileURL(file).href, `http://127.0.0.1:${server.address().port}/`]) {
      // On an empty corner of the page: a field that takes text would take the drop itself.
      await app.dropFile(dropped, { x: 40, y: 40 });
      // A navigation would have started at the drop; give it time to show.
      await new Promise((r) => setTimeout(r, 1000));
      assert.deepEqual(await app.execute('return [location.href, window.unsaved]'),
        ['tamvik://localhost/index.html', 'borrador'], dropped);
    }

    // Drops stay enabled: a page that takes them gets the file's address.
    await app.execute(`window.dropped = null;
      const take = (e) => { e.preventDefault(); if (e.type === 'drop') window.dropped = e.dataTransfer.getData('text/html'); };
      document.addEventListener('dragover', take);
      document.addEventListener('drop', take);`);
    await app.dropFile(pathToFileURL(file).href, { x: 40, y: 40 });
    assert.ok((await app.waitFor('return window.dropped', 5_000)).includes(pathToFileURL(file).href));
  } finally {
    server.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

test('local storage survives a restart', async () => {
  const value = `guardado ${Date.now()}`;
  await app.execute('localStorage.setItem("rtu_e2e", arguments[0])', value);
  await app.restart();
  assert.equal(await app.execute('return localStorage.getItem("rtu_e2e")'), value);
});
