// A firmware update followed to the device's own account in the real window:
// a device that checks the whole image and refuses it, one whose first
// connection stalls while it connects again, a Firmware page left and shown
// again during the update, and an update that must end with its session.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { ownLoopback, startApp, startSim } from './harness.js';
import { acceptedLogin, fillLogin } from './login_steps.js';
import {
  FILE_CARD, FLASHING, SENT, clickModalButton, control, cutText, downloads, fileErrorAt, loginToOutdated, logoutToLogin, modalSeen,
  openFirmwareTab, progressSeen, packageImage, recordModal, recordProgress, sentAt, statusReads, within,
} from './firmware_steps.js';

const DEVICE = await ownLoopback();
// Two devices whose firmware is not this interface's: each login offers the packaged image.
const A = await ownLoopback();
const B = await ownLoopback();
const IMAGE = randomBytes(300_000);
const SIZE = IMAGE.length;

// A wrong rule waits minutes; on a shared machine that may stall, an
// outcome counts as prompt within this from the moment it could be told.
const PROMPT_MS = 60_000;
const REFUSED = 'Imagen inválida: firma incorrecta';
const IDLE = 'No hay actualización en curso.';
// It reads every byte, then checks the image for 2 s, active at 100 %.
const CHECKS_AND_REFUSES = { check: { ms: 2000, error: REFUSED } };

const work = join(tmpdir(), `tamvik-followed-${process.pid}`);
let app;
let device;
let a;
let b;


/** Waits until the device `sim` has read its status `count` more times (at most `ms`). */
async function statusReadsMore(sim, count, ms = PROMPT_MS) {
  const from = await statusReads(sim);
  await within(ms, () => statusReads(sim), (n) => n >= from + count);
}


// What the Firmware page shows now: [label (or the idle text), percentage,
// progress status line, file card status line ("!" first for an error)].
const pageNow = () => app.execute(`const card = document.querySelector('#content .card:nth-child(1)');
  const line = (element) => (element?.className.includes('state-off') ? '!' : '') + (element?.textContent ?? '');
  const part = (selector) => card.querySelector(selector)?.textContent ?? '';
  return [part('.fw-progress-label') || part('p'), part('.fw-progress-head b'), line(card.querySelector('.muted:last-child')),
    line(document.querySelector('${FILE_CARD} .muted:last-child'))];`);

const openFirmwarePage = () => openFirmwareTab(app);

async function chooseFile(name) {
  const path = join(work, `${name}.bin`);
  writeFileSync(path, IMAGE);
  await app.type(`${FILE_CARD} input[type=file]`, path);
  await app.waitFor(`return document.querySelector('${FILE_CARD} input[readonly]').value === ${JSON.stringify(basename(path))}
    && !document.querySelector('${FILE_CARD} .btn.primary').disabled;`);
}

/** Sends the file to `device`, which reads it as `script` says; records what the page shows from the click. */
async function sendFile(name, script) {
  await chooseFile(name);
  await control(device, '/__sim/ota_download', script);
  await recordProgress(app, FILE_CARD);
  await app.execute(`document.querySelector('${FILE_CARD} .btn.primary').click();`);
}

const logout = () => logoutToLogin(app);

const loginWithModal = (address) => loginToOutdated(app, address);

const modalButton = (text) => clickModalButton(app, text);

before(async () => {
  packageImage(work, IMAGE);
  [device, a, b] = await Promise.all([startSim(DEVICE), startSim(A, ['--firmware-version', '5002']), startSim(B, ['--firmware-version', '5002'])]);
  app = await startApp();
  await fillLogin(app, 'tcp', { 'tcp-host': DEVICE, 'tcp-pass': 'admin' });
  await acceptedLogin(app, 'CONECTADO · TCP/IP', `CONECTADO · TCP/IP · ${DEVICE}`);
  await openFirmwarePage();
});
after(async () => {
  await app?.quit();
  await Promise.all([device, a, b].map((sim) => sim?.stop()));
  rmSync(work, { recursive: true, force: true });
});

test('a device that checks the whole file and refuses it is shown its own words, never the success', async (t) => {
  await sendFile('refused', CHECKS_AND_REFUSES);
  const seen = await within(2000 + PROMPT_MS, () => progressSeen(app), (s) => fileErrorAt(s, REFUSED) !== undefined);
  // A few more of the device's readings change nothing.
  await statusReadsMore(device, 3);
  const after3 = await progressSeen(app);
  t.diagnostic(JSON.stringify(after3));
  assert.ok(fileErrorAt(seen, REFUSED) !== undefined, JSON.stringify(seen));
  assert.equal(sentAt(after3), undefined, JSON.stringify(after3));
  assert.equal(after3.at(-1)[4], `!${REFUSED}`, JSON.stringify(after3));
  assert.deepEqual((await downloads(device)).at(-1).size, SIZE);
});

test('a first connection that stops reading and stays open does not hold back the device\'s retry', async (t) => {
  // It stops at 45 % (its Wi-Fi dropped), says so 1 s later, and 5 s after that connects again.
  const script = { stop_reading: 135_000, report_after_ms: 1000, end: 'open', retry_after_ms: 5000, buffer: 16_384 };
  const tries = (await downloads(device)).length;
  await sendFile('stalled', script);
  // The retry took the whole image: within seconds on a machine that serves side by side.
  const got = await within(6000 + PROMPT_MS, () => downloads(device), (d) => d.length >= tries + 2);
  assert.deepEqual(got.slice(tries).map((d) => d.size), [135_000, SIZE], 'the retry was served');
  const seen = await within(PROMPT_MS, () => progressSeen(app), (s) => sentAt(s) !== undefined);
  t.diagnostic(JSON.stringify(seen));
  assert.ok(sentAt(seen) !== undefined, JSON.stringify(seen));
  assert.deepEqual(seen.at(-1).slice(1), [SENT, '', FLASHING, ''], JSON.stringify(seen));
});

test('the Firmware page shown again during an update shows that update and its outcome, the device\'s own retry included', async (t) => {
  // Cut at 45 %, then the whole image by itself 6 s later.
  const script = { cut: 135_000, retry_after_ms: 6000 };
  // [case, what the device has done when the page is shown again (tries of this update)]
  const cases = [['back after the cut, before the retry', 1], ['back after the retry', 2]];
  for (const [name, triesBack] of cases) {
    await t.test(name, async () => {
      const tries = (await downloads(device)).length;
      await sendFile(name.replace(/\W+/g, '-'), script);
      await app.click('#nav [data-page="io"]');
      await within(6000 + PROMPT_MS, () => downloads(device), (d) => d.length >= tries + triesBack);
      const readsBack = await statusReads(device);
      await openFirmwarePage();
      const shownBack = await pageNow();
      const shown = await within(6000 + PROMPT_MS, pageNow, ([label, , line]) => label === SENT && line === FLASHING);
      t.diagnostic(`${name}: back ${JSON.stringify(shownBack)}, then ${JSON.stringify(shown)}`);
      // Its progress, or the cut the device may still come back from.
      assert.ok(shownBack[0] !== IDLE || shownBack[3] !== '', `the update is shown again: ${JSON.stringify(shownBack)}`);
      assert.deepEqual(shown, [SENT, '', FLASHING, ''], name);
      assert.deepEqual((await downloads(device)).slice(tries).map((d) => d.size), [135_000, SIZE]);
      // One watch, ended at the outcome: the device is read no more for it.
      const reads = await statusReads(device);
      await sleep(5000);
      assert.equal(await statusReads(device), reads, `${reads - readsBack} reads since back, then none`);
    });
  }
});

test('the version-mismatch modal shows the device\'s words when it refuses the whole image', async (t) => {
  await logout();
  await loginWithModal(A);
  await control(a, '/__sim/ota_download', CHECKS_AND_REFUSES);
  await recordModal(app);
  await modalButton('Actualizar ahora');
  const seen = await within(2000 + PROMPT_MS, () => modalSeen(app), (s) => s.some(([, , , line]) => line === `!${REFUSED}`));
  await statusReadsMore(a, 3);
  const after3 = await modalSeen(app);
  t.diagnostic(JSON.stringify(after3));
  assert.ok(seen.some(([, , , line]) => line === `!${REFUSED}`), JSON.stringify(seen));
  assert.ok(!after3.some(([, label]) => label === SENT), JSON.stringify(after3));
  assert.deepEqual(after3.at(-1).slice(3), [`!${REFUSED}`, '1,1'], JSON.stringify(after3));
  await modalButton('Conectar y actualizar más tarde');
  await logout();
});

test('an update of the modal ends with its session: the next device\'s modal stays untouched', async (t) => {
  // A cuts at 45 % and takes the whole image by itself 25 s later.
  await logout();
  await loginWithModal(A);
  await control(a, '/__sim/ota_download', { cut: 135_000, retry_after_ms: 25_000 });
  const tries = (await downloads(a)).length;
  await recordModal(app);
  await modalButton('Actualizar ahora');
  const cut = `!${cutText(135_000, SIZE)}`;
  const seenA = await within(PROMPT_MS, () => modalSeen(app), (s) => s.some(([, , , line]) => line === cut));
  t.diagnostic(`A: ${JSON.stringify(seenA)}`);
  await modalButton('Conectar y actualizar más tarde');
  await logout();
  await loginWithModal(B);
  await recordModal(app);
  // A's retry takes the whole image; A's serving answers, and a watch still
  // alive would read three times and tell it within seconds.
  const got = await within(25_000 + PROMPT_MS, () => downloads(a), (d) => d.length >= tries + 2);
  assert.deepEqual(got.slice(tries).map((d) => d.size), [135_000, SIZE]);
  await sleep(8000);
  const seenB = await modalSeen(app);
  t.diagnostic(`B: ${JSON.stringify(seenB)}`);
  assert.deepEqual(seenB.map((shown) => shown.slice(1)), [['Iniciando transferencia…', '', '', '1,1']]);
  assert.equal(await app.execute("return document.querySelector('#versionMismatchModal .fw-modal-progress').hidden;"), true);
  await modalButton('Conectar y actualizar más tarde');
});
