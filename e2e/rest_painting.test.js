// A live page at rest in the real window, as the X server sees it drawn: the
// scrollbar stands still and takes its own room, and a value that changes
// repaints about its own box, not the whole main column.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { BURST_GAP_MS, watchDamage } from './damage.js';
import { ownLoopback, startApp, startSim, until } from './harness.js';
import { dashboardShows, fillLogin } from './login_steps.js';

const SIM_ADDRESS = await ownLoopback();

let app;
let sim;
let dir;
let damage;

before(async () => {
  dir = mkdtempSync(join(tmpdir(), 'tamvik-painting-'));
  sim = await startSim(SIM_ADDRESS);
  app = await startApp();
  damage = await watchDamage(dir, app.display);
  await fillLogin(app, 'tcp', { 'tcp-host': sim.host, 'tcp-pass': 'admin' });
  await app.click('#login-connect');
  await dashboardShows(app, 'TCP/IP', sim.host);
});
after(async () => {
  await damage?.stop();
  await app?.quit();
  await sim?.stop();
  if (dir) rmSync(dir, { recursive: true, force: true });
});

const clockCard = "[...document.querySelectorAll('#content .stat-label')].find((l) => l.textContent === 'Fecha y hora del equipo').parentElement";
const ledCard = "[...document.querySelectorAll('#content h3')].find((h) => h.textContent === 'Estado de LEDs').parentElement";
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
// [what changes, the card it stands in, what the page shows of it, what makes
// the device change it, how many changes to look at]. A lamp blinks between
// the polls; the poll that starts it also changes the clock, and what changes
// in one poll is repainted as one box around both.
const changes = [
  ["the device's ticking clock", clockCard, `${clockCard}.querySelector('.big').textContent`, async () => {}, 1],
  ['a blinking lamp', ledCard, `${ledCard}.querySelector('.led-dot.green').className`,
    () => sim.control('/__sim/leds', { green: 2 }), 5],
];

for (const [what, card, shown, cause, count] of changes) {
  test(`${what} repaints about its own card, not the whole main column`, async () => {
    const [cardArea, columnArea, before] = await app.execute(`const card = ${card}.getBoundingClientRect();
      const column = document.querySelector('.main').getBoundingClientRect();
      return [card.width * card.height, column.width * Math.min(column.height, innerHeight), ${shown}];`);
    await cause();
    await app.waitFor(`return ${shown} !== ${JSON.stringify(before)};`);
    const changed = Date.now();
    let drawn = [];
    await until(() => {
      drawn = damage.between(changed - 1000, Date.now());
      return drawn.length >= count && Date.now() - drawn.at(-1).end > 2 * BURST_GAP_MS;
    }, `${what} drawn ${count} times`);
    const area = median(drawn.slice(0, count).map((b) => b.area));
    assert.ok(area <= cardArea,
      `${what} repainted ${area} px, more than its card (${Math.round(cardArea)} px; the main column is ${Math.round(columnArea)} px)`);
  });
}

// After the changes: scrolling repaints the whole page.
test('the Dashboard scrolls with a classic scrollbar that takes its own room and answers the mouse', async () => {
  const [width, clientWidth, height, scrollHeight] = await app.execute(`const page = document.documentElement;
    return [innerWidth, page.clientWidth, innerHeight, page.scrollHeight];`);
  assert.ok(scrollHeight > height, `the Dashboard fits the window (${scrollHeight} px): nothing to scroll`);
  // An overlay scrollbar takes no room: it fades in over the page and out again.
  assert.ok(width - clientWidth >= 8, `the scrollbar takes ${width - clientWidth} px`);
  // A click on the track below the thumb scrolls the page down.
  app.clickScreen(width - Math.ceil((width - clientWidth) / 2), height - 10);
  await until(async () => (await app.execute('return scrollY;')) > 0, 'the page scrolled by the scrollbar');
  await app.execute('scrollTo(0, 0);');
});
