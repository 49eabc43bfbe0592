// Links: those meant for a new window go to the desktop's handler, if in scope.
import assert from 'node:assert/strict';
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { createServer } from 'node:http';
import { after, before, test } from 'node:test';
import { makeHome, startApp } from './harness.js';

// A desktop handler for every kind of address, which records what it was given.
function installRecordingHandler(home) {
  const record = join(home, 'opened.txt');
  const script = join(home, 'record-open.sh');
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${record}'\n`);
  chmodSync(script, 0o755);
  const kinds = ['x-scheme-handler/http', 'x-scheme-handler/https', 'x-scheme-handler/mailto',
    'x-scheme-handler/tel', 'x-scheme-handler/file', 'text/plain', 'inode/directory'];
  const apps = join(home, '.local/share/applications');
  mkdirSync(apps, { recursive: true });
  writeFileSync(join(apps, 'record-open.desktop'), ['[Desktop Entry]', 'Type=Application', 'Name=Record',
    `Exec=${script} %u`, `MimeType=${kinds.join(';')};`, ''].join('\n'));
  mkdirSync(join(home, '.config'), { recursive: true });
  writeFileSync(join(home, '.config/mimeapps.list'),
    ['[Default Applications]', ...kinds.map((k) => `${k}=record-open.desktop`), ''].join('\n'));
  return () => (existsSync(record) ? readFileSync(record, 'utf8').split('\n').filter(Boolean) : []);
}

let app;
let opened;
before(async () => {
  const home = makeHome();
  opened = installRecordingHandler(home);
  app = await startApp({ home });
});
after(async () => { await app?.quit(); });

async function clickLink(href, target) {
  await app.execute(`document.querySelector('#probe')?.remove();
    const a = Object.assign(document.createElement('a'), { id: 'probe', href: arguments[0], textContent: 'enlace' });
    if (arguments[1]) a.target = arguments[1];
    document.body.append(a);`, href, target);
  await app.click('#probe');
}

async function untilOpened(count) {
  const deadline = Date.now() + 5_000;
  while (opened().length < count && Date.now() < deadline) await new Promise((r) => setTimeout(r, 50));
  return opened();
}

test('a "_blank" link to the web or a mail address opens in the desktop handler', async () => {
  await clickLink('https://example.com/manual', '_blank');
  await clickLink('mailto:soporte@example.com', '_blank');
  assert.deepEqual(await untilOpened(2), ['https://example.com/manual', 'mailto:soporte@example.com']);
  assert.equal(await app.execute('return location.href'), 'tamvik://localhost/index.html');
});

test('a "file:" link is never handed to the desktop', async () => {
  const before = opened().length;
  await clickLink('file:///etc/hostname', '_blank');
  await clickLink('file:///etc/hostname');
  await new Promise((r) => setTimeout(r, 1000));
  assert.equal(opened().length, before);
  assert.equal(await app.execute('return location.href'), 'tamvik://localhost/index.html');
});

test('openExternal refuses addresses outside the open scope', async () => {
  const cases = ['file:///etc/hostname', 'javascript:alert(1)', 'https://', 'ftp://example.com/x'];
  for (const url of cases) {
    const reply = await app.executeAsync(`const done = arguments[1];
      window.__TAMVIK__.openExternal(arguments[0]).then((value) => done({ value }), (error) => done({ error }));`, url);
    assert.match(reply.error ?? '', /outside the open scope/, url);
  }
  assert.ok(opened().every((url) => !url.startsWith('file:')));
});

test('a plain link leaves the page, and a page from elsewhere gets no bridge and no key', async () => {
  const server = createServer((_, response) => response.end('<!doctype html><title>fuera</title><p>fuera</p>'));
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  try {
    const before = opened().length;
    await clickLink(`http://127.0.0.1:${server.address().port}/`);
    await app.waitFor('return document.title === "fuera"');
    assert.equal(opened().length, before);
    assert.deepEqual(await app.execute('return [document.title, typeof window.__TAMVIK__, typeof window.__TAMVIK_EMIT__]'),
      ['fuera', 'undefined', 'undefined']);
    await app.navigate('tamvik://localhost/index.html');
    assert.equal(await app.execute('return typeof window.__TAMVIK__.invoke'), 'function');
  } finally {
    server.close();
  }
});
