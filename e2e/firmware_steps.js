// What a technician sees of a firmware update on the Firmware page.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fillLogin } from './login_steps.js';

export const FILE_CARD = '#content .card:nth-child(2)';
export const SENT = 'Archivo enviado al dispositivo';
export const FLASHING = 'El dispositivo está grabando el firmware y se reiniciará automáticamente.';

// When (ms from the click) something was first shown in what `recordProgress` recorded, or undefined.
const firstAt = (seen, matches) => seen.find((shown) => matches(shown.slice(1)))?.[0];
export const sentAt = (seen) => firstAt(seen, ([label, , line]) => label === SENT && line === FLASHING);
export const fileErrorAt = (seen, text) => firstAt(seen, ([, , , fileLine]) => fileLine === `!${text}`);

export const cutText = (written, total) => `La descarga se interrumpió: el dispositivo recibió ${written} de ${total} bytes.`;

/** The simulated device's record of each download: `{url, size, crc32, error}`. */
export const downloads = (sim) => sim.control('/__sim/firmware');
/** How many times the simulated device was asked its download status. */
export const statusReads = async (sim) => (await sim.control('/__sim/requests')).filter((r) => r.path === '/api/v1/ota/status').length;

/** Polls `now()` until `done(value)` or `ms` pass; answers the last value. */
export async function within(ms, now, done) {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await now();
    if (done(value) || Date.now() > deadline) return value;
    await sleep(100);
  }
}

/** Opens the Firmware page ("Mantenimiento", its second tab). */
export async function openFirmwareTab(app) {
  await app.click('#nav [data-page="maintenance"]');
  await app.click('#content .tabs .tab:nth-child(2)');
  await app.waitFor("return document.querySelector('#content input[type=url]') !== null;");
}

/** Leaves a live session for the login screen ("Desconectar"); nothing when already there. */
export async function logoutToLogin(app) {
  if (await app.execute("return document.getElementById('frame').hidden;")) return;
  await app.click('#disconnect-btn');
  await app.waitFor("return !document.getElementById('login').hidden;");
}

/** Logs in over TCP/IP to the outdated device on `address` and waits for its version-mismatch modal. */
export async function loginToOutdated(app, address) {
  await fillLogin(app, 'tcp', { 'tcp-host': address, 'tcp-pass': 'admin' });
  await app.click('#login-connect');
  await app.waitFor(`const m = document.getElementById('versionMismatchModal');
    return !!m && !m.hidden && m.textContent.includes('tiene el firmware versión v5.0.02');`, 20_000);
}

/** Clicks the version-mismatch modal's button that reads `text`. */
export const clickModalButton = (app, text) => app.execute(`[...document.querySelectorAll('#versionMismatchModal button')]
  .find((b) => b.textContent === arguments[0]).click();`, text);

/**
 * Makes `image` the image packaged with the program, which reads it from
 * ../Firmware/build/rtu.bin of its working folder: this process moves to
 * `work`/cwd, and the program inherits it.
 */
export function packageImage(work, image) {
  mkdirSync(join(work, 'Firmware', 'build'), { recursive: true });
  mkdirSync(join(work, 'cwd'));
  writeFileSync(join(work, 'Firmware', 'build', 'rtu.bin'), image);
  process.chdir(join(work, 'cwd'));
}

/** Sends a control to the simulated device `sim`, which must take it. */
export const control = async (sim, path, body) => assert.deepEqual(await sim.control(path, body), {}, `${path} ${JSON.stringify(body)}`);

/**
 * From now on, records what the progress card shows at each change, as
 * [ms from now, label, percentage, status line ("!" first for an error)],
 * followed by the status line of the card `alsoCard` when one is named.
 */
export const recordProgress = (app, alsoCard = null) => app.execute(`const card = document.querySelector('#content .card:nth-child(1)');
  const also = arguments[0] && document.querySelector(arguments[0]);
  const started = performance.now();
  const seen = [];
  window.__progressSeen = seen;
  const lineOf = (inCard) => {
    const line = inCard.querySelector('.muted:last-child');
    return (line?.className.includes('state-off') ? '!' : '') + (line?.textContent ?? '');
  };
  const note = () => {
    const part = (selector) => card.querySelector(selector)?.textContent ?? '';
    const shown = [part('.fw-progress-label'), part('.fw-progress-head b'), lineOf(card), ...(also ? [lineOf(also)] : [])];
    if (JSON.stringify(shown) !== JSON.stringify(seen.at(-1)?.slice(1))) seen.push([Math.round(performance.now() - started), ...shown]);
  };
  for (const watched of [card, also].filter(Boolean)) {
    new MutationObserver(note).observe(watched, { subtree: true, childList: true, characterData: true, attributes: true });
  }`, alsoCard);

/** What `recordProgress` recorded so far. */
export const progressSeen = (app) => app.execute('return window.__progressSeen;');

/**
 * Opens the Firmware page and starts an update from a URL whose download the
 * simulated device `sim` (on `address`) reports moving, held at 98 KB of 293 KB.
 * It is seen within seconds; the wait allows for a shared machine stalling.
 */
export async function startHeldUrlUpdate(app, sim, address) {
  await app.click('#nav [data-page="maintenance"]');
  await app.click('#content .tabs .tab:nth-child(2)');
  await app.waitFor("return document.querySelector('#content input[type=url]') !== null;");
  await sim.control('/__sim/ota_script', {
    before: { active: false, written: 0, total: 0 }, after: [[{ active: true, written: 100_000, total: 300_000 }, null]],
  });
  await app.type('#content input[type=url]', `http://${address}:8081/rtu.bin`);
  await app.execute("document.querySelector('#content input[type=url]').closest('.card').querySelector('.btn.primary').click();");
  await app.waitFor("return document.querySelector('#content .fw-progress-label')?.textContent === '98 KB de 293 KB';", 60_000);
}

/**
 * From now on, records what the version-mismatch modal shows at each change,
 * as [ms from now, label, percentage, status line ("!" first for an error),
 * buttons enabled ("later,now": 1 enabled, 0 disabled)].
 */
export const recordModal = (app) => app.execute(`const modal = document.getElementById('versionMismatchModal');
  const started = performance.now();
  const seen = [];
  window.__modalSeen = seen;
  const note = () => {
    const head = modal.querySelector('.fw-progress-head');
    const status = modal.querySelector('.modal-card > p:not(.modal-message)');
    const buttons = [...modal.querySelectorAll('.modal-actions button')].map((b) => (b.disabled ? 0 : 1)).join(',');
    const shown = [head.children[0].textContent, head.children[1].textContent,
      (status.className === 'error' ? '!' : '') + status.textContent, buttons];
    if (JSON.stringify(shown) !== JSON.stringify(seen.at(-1)?.slice(1))) seen.push([Math.round(performance.now() - started), ...shown]);
  };
  note();
  new MutationObserver(note).observe(modal, { subtree: true, childList: true, characterData: true, attributes: true });`);

/** What `recordModal` recorded so far. */
export const modalSeen = (app) => app.execute('return window.__modalSeen;');
