// The application frame in the real window at the default size: the header's
// buttons, message modals, the Debug page's glyphs, the footer's error line
// across sessions, and the footer over a dark page as painted.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { ownLoopback, startApp, startSim } from './harness.js';
import { acceptedLogin, fillLogin, waitText } from './login_steps.js';
import { decodePng } from './png.js';

const SIM_ADDRESS = await ownLoopback();
const TCP = 'CONECTADO · TCP/IP';

let app;
let sim;
let dir;
const control = (path, body) => sim.control(path, body);
const footerError = () => app.execute(`const line = document.getElementById('footer-error');
  return line.hidden ? null : line.textContent;`);
// The device answers the next `method path` with a refusal, after `pauseS` seconds.
const refuseNext = (error, method, path, pauseS = 0) => control('/__sim/behaviour', {
  reply: { status: 200, body: JSON.stringify({ ok: false, error, data: null }), content_type: 'application/json', pause_s: pauseS },
  count: 1, only: { method, path },
});
const pressSync = () => app.execute(`[...document.querySelectorAll('#content button')]
  .find((b) => b.textContent === 'Sincronizar fecha y hora').click();`);
const login = async () => {
  await app.click('#login-connect');
  await waitText(app, 'side-status', TCP, 20_000);
};
const logout = async () => {
  await app.click('#disconnect-btn');
  await app.waitFor("return !document.getElementById('login').hidden;");
};

before(async () => {
  dir = mkdtempSync(join(tmpdir(), 'tamvik-frame-'));
  sim = await startSim(SIM_ADDRESS);
  app = await startApp();
  assert.deepEqual(await app.execute('return [innerWidth, innerHeight];'), [1100, 720]);
  await fillLogin(app, 'tcp', { 'tcp-host': sim.host, 'tcp-pass': 'admin' });
  await acceptedLogin(app, TCP, `${TCP} · ${sim.host}`);
});
after(async () => {
  await app?.quit();
  await sim?.stop();
  if (dir) rmSync(dir, { recursive: true, force: true });
});

test('at 1100 x 720 the header buttons stand on one row on every page', async () => {
  const pages = await app.execute("return [...document.querySelectorAll('#nav .nav-btn')].map((b) => b.dataset.page);");
  assert.equal(pages.length, 8);
  for (const page of pages) {
    await app.click(`#nav [data-page="${page}"]`);
    const buttons = await app.execute(`const main = document.querySelector('.main').getBoundingClientRect();
      return [...document.querySelectorAll('.topbar-actions .btn')].filter((b) => !b.hidden).map((b) => {
        const r = b.getBoundingClientRect();
        return { text: b.textContent, top: r.top, height: r.height, inside: r.left >= main.left && r.right <= main.right };
      });`);
    assert.ok(buttons.some((b) => b.text === 'Desconectar'), page);
    assert.equal(await app.execute("const t = document.querySelector('.topbar-title'); return t.scrollWidth <= t.clientWidth;"),
      true, `${page}: the title is cut`);
    const [first] = buttons;
    for (const b of buttons) {
      assert.deepEqual([b.top, b.height, b.inside], [first.top, first.height, true], `${page}: "${b.text}" leaves the row`);
    }
  }
  await app.click('#nav [data-page="dashboard"]');
});

test('a message modal titles its message with an 18 px heading', async () => {
  const path = join(dir, 'roto.json');
  writeFileSync(path, '{ no es JSON');
  await app.type('#import-file', path);
  const shown = '.modal:not([hidden]) .modal-title';
  await app.waitFor(`return document.querySelector("${shown}")?.textContent === 'Error al importar';`);
  const [size, colour] = await app.execute(`const title = getComputedStyle(document.querySelector("${shown}"));
    return [title.fontSize, title.color];`);
  assert.deepEqual([size, colour], ['18px', 'rgb(229, 72, 77)']);
  await app.click('.modal:not([hidden]) .btn.primary');
  await app.waitFor("return !document.querySelector('.modal:not([hidden])');");
});

test('the Debug page draws its pause and stop glyphs', async () => {
  await app.click('#nav [data-page="maintenance"]');
  await app.waitFor("return [...document.querySelectorAll('#content button')].some((b) => b.textContent === '⏸ Pausar');");
  // A glyph no font has is drawn as the same empty box as any other such one.
  const drawn = await app.execute(`const font = getComputedStyle([...document.querySelectorAll('#content button')]
      .find((b) => b.textContent === '⏸ Pausar')).font;
    const pixels = (glyph) => {
      const canvas = document.createElement('canvas');
      canvas.width = 40; canvas.height = 40;
      const context = canvas.getContext('2d');
      context.font = font;
      context.fillText(glyph, 5, 30);
      return context.getImageData(0, 0, 40, 40).data.join(',');
    };
    const box = pixels('\\u{F0000}');
    return { pause: pixels('⏸') !== box, stop: pixels('⏹') !== box, missing: pixels('\\u{F0001}') !== box };`);
  assert.deepEqual(drawn, { pause: true, stop: true, missing: false });
  await app.click('#nav [data-page="dashboard"]');
});

test("an ended session's error never shows in the next session's footer", async () => {
  await app.waitFor("return [...document.querySelectorAll('#content button')].some((b) => b.textContent === 'Sincronizar fecha y hora');");
  // Shown just before leaving: the next session starts with a clear footer.
  await refuseNext('Reloj ocupado', 'POST', '/api/v1/ntp/sync');
  await pressSync();
  await app.waitFor("return document.getElementById('footer-error').textContent === 'Reloj ocupado';");
  assert.equal(await footerError(), 'Reloj ocupado');
  await logout();
  await login();
  assert.equal(await footerError(), null);

  // Refused after the next session began.
  await app.waitFor("return [...document.querySelectorAll('#content button')].some((b) => b.textContent === 'Sincronizar fecha y hora');");
  await refuseNext('Reloj ocupado', 'POST', '/api/v1/ntp/sync', 3);
  const syncs = async () => (await control('/__sim/requests')).filter((r) => r.path === '/api/v1/ntp/sync').length;
  await pressSync();
  for (let i = 0; i < 50 && await syncs() < 2; i += 1) await sleep(100);
  assert.equal(await syncs(), 2);
  await logout();
  await login();
  const deadline = Date.now() + 5_000;
  while (Date.now() < deadline) {
    assert.equal(await footerError(), null);
    await sleep(200);
  }
});

test("the footer's background stays near white over the Debug page's dark console", async () => {
  await app.click('#nav [data-page="maintenance"]');
  await app.waitFor("return !!document.querySelector('#content .debug-console');");
  // The console's lower part scrolled under the footer.
  const { panel, footer } = await app.execute(`const panel = document.querySelector('#content .debug-console');
    panel.scrollIntoView({ block: 'end' });
    const box = (r) => ({ left: Math.ceil(r.left), right: Math.floor(r.right), top: Math.ceil(r.top), bottom: Math.floor(r.bottom) });
    return { panel: box(panel.getBoundingClientRect()), footer: box(document.querySelector('.footer').getBoundingClientRect()) };`);
  assert.ok(panel.top < footer.top - 10 && panel.bottom >= footer.bottom - 3, 'the console is not under the footer');
  const path = join(dir, 'footer.png');
  await app.screenshot(path);
  const shot = decodePng(readFileSync(path));
  assert.deepEqual([shot.width, shot.height], [1100, 720]);
  // Clear of the console's rounded corners, in the footer's padding above
  // and below its text; the console itself is dark just above the footer.
  const xs = Array.from({ length: panel.right - panel.left - 40 }, (_, i) => panel.left + 20 + i);
  const above = shot.at(xs[xs.length >> 1], footer.top - 4);
  assert.ok(above.every((v) => v < 60), `the console above the footer is ${above}`);
  for (const y of [footer.top + 3, footer.bottom - 3]) {
    const darkest = Math.min(...xs.flatMap((x) => shot.at(x, y)));
    assert.ok(darkest >= 240, `the footer at y ${y} is as dark as ${darkest}`);
  }
  await app.click('#nav [data-page="dashboard"]');
});
