// A firmware update in the real window, told only from the device's news: a
// device that keeps reporting its last update's account a while, one that
// answers status reads with HTTP 500 while it checks the image, a
// version-mismatch modal closed before its update ended, and the same device
// logged in again while its image is still served.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { after, before, test } from 'node:test';
import { ownLoopback, startApp, startSim } from './harness.js';
import { acceptedLogin, fillLogin } from './login_steps.js';
import {
  FILE_CARD, FLASHING, SENT, clickModalButton, control, cutText, downloads, fileErrorAt, loginToOutdated, logoutToLogin, modalSeen,
  openFirmwareTab, progressSeen, packageImage, recordModal, recordProgress, sentAt, statusReads, within,
} from './firmware_steps.js';

const DEVICE = await ownLoopback();
// A device whose firmware is not this interface's: the login offers the packaged image.
const OUTDATED = await ownLoopback();
const LARGE = randomBytes(4 * 1024 * 1024);
const SIZE = 300_000;
const IMAGE = LARGE.subarray(0, SIZE);

// An outcome counts as prompt within this from the moment it could be told,
// on a shared machine that may stall; a wrong rule waits minutes.
const PROMPT_MS = 60_000;
const IDLE = 'No hay actualización en curso.';
const REFUSED = 'Imagen inválida: firma incorrecta';
const CUT = cutText(135_000, SIZE);

const work = join(tmpdir(), `tamvik-news-${process.pid}`);
let app;
let device;
let outdated;

const openFirmwarePage = () => openFirmwareTab(app);
const logout = () => logoutToLogin(app);

async function login(address) {
  await fillLogin(app, 'tcp', { 'tcp-host': address, 'tcp-pass': 'admin' });
  await acceptedLogin(app, 'CONECTADO · TCP/IP', `CONECTADO · TCP/IP · ${address}`);
}

/** Sends `bytes` "Desde archivo" to `device`, which reads it as `script` says; records what is shown from the click. */
async function sendFile(name, bytes, script) {
  const path = join(work, `${name}.bin`);
  writeFileSync(path, bytes);
  await app.type(`${FILE_CARD} input[type=file]`, path);
  await app.waitFor(`return document.querySelector('${FILE_CARD} input[readonly]').value === ${JSON.stringify(basename(path))}
    && !document.querySelector('${FILE_CARD} .btn.primary').disabled;`);
  await control(device, '/__sim/ota_download', script);
  await recordProgress(app, FILE_CARD);
  await app.execute(`document.querySelector('${FILE_CARD} .btn.primary').click();`);
}

const modalButton = (text) => clickModalButton(app, text);

before(async () => {
  packageImage(work, IMAGE);
  [device, outdated] = await Promise.all([startSim(DEVICE), startSim(OUTDATED, ['--firmware-version', '5002'])]);
  app = await startApp();
  await login(DEVICE);
  await openFirmwarePage();
});
after(async () => {
  await app?.quit();
  await Promise.all([device, outdated].map((sim) => sim?.stop()));
  rmSync(work, { recursive: true, force: true });
});

test('a device that keeps reporting its last update\'s account is shown the progress, then the success once it holds the whole image', async (t) => {
  // The last update took this very image; the device reports that account
  // for 4 s after the new one starts (until it has erased its flash), then
  // its own, reading 200 KB/s.
  const old = { active: false, written: LARGE.length, total: LARGE.length };
  await control(device, '/__sim/ota_script', { before: old, after: [[old, 4000], [null, null]] });
  const tries = (await downloads(device)).length;
  await sendFile('large', LARGE, { rate: 200_000 });
  const seen = await within(25_000 + PROMPT_MS, () => progressSeen(app), (s) => sentAt(s) !== undefined);
  const got = await within(PROMPT_MS, () => downloads(device), (d) => d.length > tries);
  await control(device, '/__sim/ota_script', {});
  t.diagnostic(JSON.stringify(seen));
  t.diagnostic(JSON.stringify(got.slice(tries)));
  assert.deepEqual(got.slice(tries).map((d) => [d.size, d.error]), [[LARGE.length, null]], 'the device took the whole image');
  assert.ok(sentAt(seen) !== undefined, JSON.stringify(seen));
  // Its own progress came before the success, and no failure at all.
  const before = seen.filter(([ms]) => ms < sentAt(seen));
  assert.ok(before.some(([, label, percentage]) => /KB de/.test(label) && percentage !== ''), JSON.stringify(seen));
  assert.ok(!seen.some((shown) => shown.slice(3).some((line) => line.startsWith('!'))), JSON.stringify(seen));
});

test('a device that answers three status reads with HTTP 500 while it checks the image is shown its own words', async (t) => {
  // It reads the whole image at once, checks it 30 s (active, whole) and
  // answers status reads with HTTP 500 from 10 s to 16 s.
  await control(device, '/__sim/ota_script', { after: [[null, 10_000], ['busy', 6000], [null, null]] });
  await sendFile('checked', IMAGE, { check: { ms: 30_000, error: REFUSED } });
  const seen = await within(30_000 + PROMPT_MS, () => progressSeen(app), (s) => fileErrorAt(s, REFUSED) !== undefined || sentAt(s) !== undefined);
  const requests = await device.control('/__sim/requests');
  await control(device, '/__sim/ota_script', {});
  t.diagnostic(JSON.stringify(seen));
  assert.ok(requests.filter((r) => r.path === '/api/v1/ota/status').length >= 3);
  assert.equal(sentAt(seen), undefined, JSON.stringify(seen));
  assert.ok(fileErrorAt(seen, REFUSED) !== undefined, JSON.stringify(seen));
});

test('an update whose modal was closed before it ended is shown on the Firmware page, once', async (t) => {
  // Cut at 45 %; the device takes the whole image by itself 20 s later.
  await logout();
  await loginToOutdated(app, OUTDATED);
  await control(outdated, '/__sim/ota_download', { cut: 135_000, retry_after_ms: 20_000 });
  const tries = (await downloads(outdated)).length;
  await recordModal(app);
  await modalButton('Actualizar ahora');
  const seenModal = await within(PROMPT_MS, () => modalSeen(app), (s) => s.some(([, , , line]) => line === `!${CUT}`));
  t.diagnostic(`modal: ${JSON.stringify(seenModal)}`);
  await modalButton('Conectar y actualizar más tarde');
  const got = await within(20_000 + PROMPT_MS, () => downloads(outdated), (d) => d.length >= tries + 2);
  assert.deepEqual(got.slice(tries).map((d) => d.size), [135_000, SIZE]);
  // The watch reads a few more times: the device's whole image is told by then.
  const from = await statusReads(outdated);
  await within(PROMPT_MS, () => statusReads(outdated), (n) => n >= from + 3);
  await openFirmwarePage();
  const shown = await app.execute("return document.querySelector('#content .card:nth-child(1)').textContent;");
  await app.click('#nav [data-page="io"]');
  await openFirmwarePage();
  const again = await app.execute("return document.querySelector('#content .card:nth-child(1)').textContent;");
  t.diagnostic(`page: ${shown}; again: ${again}`);
  assert.ok(shown.includes(SENT) && shown.includes(FLASHING), shown);
  assert.ok(again.includes(IDLE), `once: ${again}`);
  await logout();
});

test('the same device logged in again while its cut update is still served is shown the success of its own retry', async (t) => {
  await logout();
  await login(DEVICE);
  await openFirmwarePage();
  // Cut at 45 %; the device takes the whole image by itself 10 s later.
  const tries = (await downloads(device)).length;
  await sendFile('cut', IMAGE, { cut: 135_000, retry_after_ms: 10_000 });
  const seenCut = await within(PROMPT_MS, () => progressSeen(app), (s) => fileErrorAt(s, CUT) !== undefined);
  t.diagnostic(`first session: ${JSON.stringify(seenCut)}`);
  await logout();
  await login(DEVICE);
  await openFirmwarePage();
  await recordProgress(app, FILE_CARD);
  t.diagnostic(`opened: ${await app.execute("return document.querySelector('#content .card:nth-child(1)').textContent;")}`);
  const got = await within(10_000 + PROMPT_MS, () => downloads(device), (d) => d.length >= tries + 2);
  assert.deepEqual(got.slice(tries).map((d) => d.size), [135_000, SIZE]);
  const seen = await within(PROMPT_MS, () => progressSeen(app), (s) => sentAt(s) !== undefined);
  t.diagnostic(`next session: ${JSON.stringify(seen)}`);
  assert.ok(sentAt(seen) !== undefined, JSON.stringify(seen));
  assert.deepEqual(seen.at(-1).slice(1), [SENT, '', FLASHING, ''], JSON.stringify(seen));
});
