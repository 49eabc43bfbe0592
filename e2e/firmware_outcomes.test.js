// How a firmware update ends in the real window, against a simulated device
// that reads the image in its own way: the device's account of what it holds
// decides, whether it reads slowly, cuts and comes back, or ends the
// connection at once, and a download that keeps restarting times out.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { ownLoopback, startApp, startSim } from './harness.js';
import { acceptedLogin, fillLogin } from './login_steps.js';
import {
  FILE_CARD, FLASHING, SENT, control, cutText, fileErrorAt, modalSeen, progressSeen, recordModal, recordProgress, sentAt,
} from './firmware_steps.js';
import { startBroker } from './peers.js';

const DEVICE = await ownLoopback([80, 502, 1883]);
// A device whose firmware is not this interface's: the login offers the packaged image.
const OUTDATED = await ownLoopback();
const IMAGE_HOST = await ownLoopback([8080]);
const TOPIC = 'halvin/outcomes';
const IMAGE = randomBytes(1_200_000);
const PACKAGED_SIZE = 300_000;

// The outcome is shown within 5 s of the device's status telling it, on the
// page's own clock: otaOutcome's tests hold that on injected time. Here, on
// a shared machine that may stall for a while, an outcome counts as prompt
// within this from the moment it could be told; a wrong rule waits minutes.
const PROMPT_MS = 60_000;
const URL_DONE = 'Descarga completa. El dispositivo se reiniciará automáticamente.';
const TIMEOUT = 'Timeout esperando progreso del dispositivo (6 min)';
const LIMIT_MS = 360_000;

// The packaged image is read from ../Firmware/build/rtu.bin of the working
// folder, which the program inherits from this process.
const work = join(tmpdir(), `tamvik-outcomes-${process.pid}`);
let app;
let sim;
let outdated;
let broker;
let imageServer;
// The I/O page's device requests in 15 s before any update.
let paceBefore;

const downloads = () => sim.control('/__sim/firmware');
const clickPrimary = (card) => app.execute(`document.querySelector('${card} .btn.primary').click();`);
const URL_BUTTON = "document.querySelector('#content input[type=url]').closest('.card').querySelector('.btn.primary')";

/** Polls what was shown until `done(seen)` or `ms` pass; answers what was shown. */
async function seenWithin(ms, done, seenNow = () => progressSeen(app)) {
  const deadline = Date.now() + ms;
  for (;;) {
    const seen = await seenNow();
    if (done(seen) || Date.now() > deadline) return seen;
    await sleep(100);
  }
}

const anyError = (seen) => seen.some(([, , , line, fileLine = '']) => line.startsWith('!') || fileLine.startsWith('!'));

async function chooseFile(name, size) {
  const path = join(work, `${name}.bin`);
  writeFileSync(path, IMAGE.subarray(0, size));
  await app.type(`${FILE_CARD} input[type=file]`, path);
  await app.waitFor(`return document.querySelector('${FILE_CARD} input[readonly]').value === ${JSON.stringify(basename(path))}
    && !document.querySelector('${FILE_CARD} .btn.primary').disabled;`);
}

/**
 * Sends a file of `size` bytes "Desde archivo" to a device that reads it as
 * `script` says, and records what is shown until `done(seen)` or `ms` pass.
 */
async function fileUpdateSeen(t, name, size, script, done, ms) {
  await chooseFile(name, size);
  await control(sim, '/__sim/ota_download', script);
  await recordProgress(app, FILE_CARD);
  await clickPrimary(FILE_CARD);
  const seen = await seenWithin(ms, done);
  t.diagnostic(`${name}: ${JSON.stringify(seen)}`);
  return seen;
}

async function openFirmwarePage() {
  await app.click('#nav [data-page="maintenance"]');
  await app.click('#content .tabs .tab:nth-child(2)');
  await app.waitFor("return document.querySelector('#content input[type=url]') !== null;");
}

// The I/O page's and the watchdog's requests reaching the device in the 15 s
// after the I/O page opens.
const PACED = new Set(['/api/v1/io/status', '/api/v1/status']);
async function ioPace() {
  const from = Date.now();
  await app.click('#nav [data-page="io"]');
  await sleep(from + 15_000 - Date.now());
  const requests = await sim.control('/__sim/requests');
  return requests.filter((r) => r.method === 'GET' && PACED.has(r.path) && r.time * 1000 >= from && r.time * 1000 < from + 15_000).length;
}

async function logout() {
  if (await app.execute("return document.getElementById('frame').hidden;")) return;
  await app.click('#disconnect-btn');
  await app.waitFor("return !document.getElementById('login').hidden;");
}

before(async () => {
  mkdirSync(join(work, 'Firmware', 'build'), { recursive: true });
  mkdirSync(join(work, 'cwd'));
  writeFileSync(join(work, 'Firmware', 'build', 'rtu.bin'), IMAGE.subarray(0, PACKAGED_SIZE));
  process.chdir(join(work, 'cwd'));
  // Serves /N.bin: the image's first N bytes.
  imageServer = createServer((request, response) => {
    const size = Number(/^\/(\d+)\.bin$/.exec(request.url)?.[1] ?? IMAGE.length);
    response.writeHead(200, { 'Content-Length': size });
    response.end(IMAGE.subarray(0, size));
  });
  await new Promise((resolve) => imageServer.listen(8080, IMAGE_HOST, resolve));
  broker = await startBroker(DEVICE, 1883);
  [sim, outdated] = await Promise.all([
    startSim(DEVICE, ['--mqtt', `${DEVICE}:1883`, '--topic', TOPIC]),
    startSim(OUTDATED, ['--firmware-version', '5002']),
  ]);
  app = await startApp();
  await fillLogin(app, 'tcp', { 'tcp-host': DEVICE, 'tcp-pass': 'admin' });
  await acceptedLogin(app, 'CONECTADO · TCP/IP', `CONECTADO · TCP/IP · ${DEVICE}`);
  paceBefore = await ioPace();
  await openFirmwarePage();
});
after(async () => {
  await app?.quit();
  await sim?.stop();
  await outdated?.stop();
  await broker?.stop();
  imageServer?.close();
  rmSync(work, { recursive: true, force: true });
});

test('a device that reads the whole file is told so within seconds, however it then ends the connection', async (t) => {
  // [case, how the connection ends]
  const cases = [['reset at once', 'reset'], ['kept open', 'open'], ['orderly close', 'close']];
  const seenInCase = [];
  for (const [, end] of cases) {
    // A small device's receive window: the last bytes arrive as it reads.
    seenInCase.push(await fileUpdateSeen(t, `whole-${end}`, 300_000, { end, buffer: 16_384 }, sentAt, PROMPT_MS));
  }
  for (const [i, [name]] of cases.entries()) {
    const seen = seenInCase[i];
    const at = sentAt(seen);
    // Read at once: the device holds the image as soon as it has started.
    assert.ok(at !== undefined && at <= PROMPT_MS, `${name}: ${JSON.stringify(seen)}`);
    assert.ok(!anyError(seen), `${name}: ${JSON.stringify(seen)}`);
  }
  assert.deepEqual((await downloads()).slice(-3).map((d) => [d.size, d.error]), cases.map(() => [300_000, null]));
});

test('a device reading slowly or pausing is waited for, and told the success only once it has the whole file', async (t) => {
  // [case, file size, script, ms until the device holds the whole file]
  const cases = [
    // A small receive buffer: what is not read stays unacknowledged for the pause.
    ['a 7 s pause at 80 %', 300_000, { pause: { at: 240_000, ms: 7000 }, buffer: 16_384 }, 7000],
    ['20 KB/s', 200_000, { rate: 20_000 }, 10_000],
  ];
  const seenInCase = [];
  for (const [name, size, script, holdsMs] of cases) {
    seenInCase.push(await fileUpdateSeen(t, name.replace(/\W+/g, '-'), size, script, sentAt, holdsMs + PROMPT_MS));
  }
  for (const [i, [name, , , holdsMs]] of cases.entries()) {
    const seen = seenInCase[i];
    const at = sentAt(seen);
    assert.ok(at !== undefined && at >= holdsMs && at <= holdsMs + PROMPT_MS, `${name}: ${JSON.stringify(seen)}`);
    assert.ok(!anyError(seen), `${name}: ${JSON.stringify(seen)}`);
  }
  assert.deepEqual((await downloads()).slice(-2).map((d) => [d.size, d.error]), cases.map(([, size]) => [size, null]));
});

test('a device that reports its download short is shown the cut, though its kernel took the whole file', async (t) => {
  const text = cutText(135_000, 300_000);
  // It reads 45 % and reports the stop 1 s later.
  const script = { buffer: 1_000_000, stop_reading: 135_000, report_after_ms: 1000 };
  const seen = await fileUpdateSeen(t, 'short', 300_000, script, (s) => fileErrorAt(s, text) !== undefined, 1000 + PROMPT_MS);
  const at = fileErrorAt(seen, text);
  assert.ok(at !== undefined && at >= 1000 && at <= 1000 + PROMPT_MS, JSON.stringify(seen));
  assert.equal(sentAt(seen), undefined, JSON.stringify(seen));
  assert.equal((await downloads()).at(-1).size, 135_000);
});

test('a device that cuts and then takes the whole image by itself ends in the success', async (t) => {
  // Counts of their own: a cut like the one the status shows already reads as nothing new.
  const text = cutText(144_000, 320_000);
  // It reports the cut for 3 s, then connects again to the same server.
  const seen = await fileUpdateSeen(t, 'again', 320_000, { cut: 144_000, retry_after_ms: 3000 }, (s) => sentAt(s) !== undefined,
    3000 + PROMPT_MS);
  const cutAt = fileErrorAt(seen, text);
  const at = sentAt(seen);
  assert.ok(cutAt !== undefined && cutAt <= PROMPT_MS, JSON.stringify(seen));
  assert.ok(at !== undefined && at >= 3000 && at > cutAt && at <= 3000 + PROMPT_MS, JSON.stringify(seen));
  // The success replaces the cut.
  assert.deepEqual(seen.at(-1).slice(1), [SENT, '', FLASHING, ''], JSON.stringify(seen));
  assert.deepEqual((await downloads()).slice(-2).map((d) => d.size), [144_000, 320_000]);
});

test('an update started right after a cut one ends as promptly, and the I/O page keeps its pace after both', async (t) => {
  const first = cutText(135_000, 300_000);
  const firstSeen = await fileUpdateSeen(t, 'cut-first', 300_000, { cut: 135_000 }, (s) => fileErrorAt(s, first) !== undefined,
    PROMPT_MS);
  assert.ok(fileErrorAt(firstSeen, first) <= PROMPT_MS, JSON.stringify(firstSeen));
  // At once, the user sends the file again; the device cuts it at 60 %.
  const second = cutText(180_000, 300_000);
  await control(sim, '/__sim/ota_download', { cut: 180_000 });
  await recordProgress(app, FILE_CARD);
  await clickPrimary(FILE_CARD);
  const seen = await seenWithin(PROMPT_MS, (s) => fileErrorAt(s, second) !== undefined);
  t.diagnostic(`second: ${JSON.stringify(seen)}`);
  const at = fileErrorAt(seen, second);
  assert.ok(at !== undefined && at <= PROMPT_MS, JSON.stringify(seen));

  const paceAfter = await ioPace();
  t.diagnostic(`the I/O page's requests in 15 s: ${paceBefore} before any update, ${paceAfter} after two cut updates`);
  assert.ok(paceBefore >= 5, `${paceBefore} before`);
  // Held slots once left it none at all; half allows for a machine stalling meanwhile.
  assert.ok(paceAfter >= Math.ceil(paceBefore / 2), `${paceAfter} after, ${paceBefore} before`);
  await openFirmwarePage();
});

/**
 * From now on the page's clock runs `factor` times faster, while its timers
 * keep their real periods: a limit of minutes passes in seconds.
 */
const hurryPageClock = (factor) => app.execute(`const [factor] = arguments;
  const real = window.__realDateNow ?? Date.now;
  window.__realDateNow = real;
  const from = real.call(Date);
  Date.now = () => from + (real.call(Date) - from) * factor;`, factor);
const restorePageClock = () => app.execute('if (window.__realDateNow) Date.now = window.__realDateNow; delete window.__realDateNow;');

// [ms, KB] of every download progress shown.
const progressKb = (seen) => seen.flatMap(([at, label]) => {
  const kb = /^(\d+) KB de \d+ KB$/.exec(label);
  return kb ? [[at, Number(kb[1])]] : [];
});

// The first try is shorter than the others by a poll period less this, so
// that the later polls land this far ahead of each try's end, near its top.
const AHEAD_MS = 300;

// A download script whose try j climbs smoothly to cuts[j] in `tryMs`
// (the first in `firstMs`), and that restarts at once after each.
function climbs(cuts, tryMs, firstMs) {
  const [first, ...rest] = cuts;
  const rate = (cut, ms) => Math.round((cut * 1000) / ms);
  return { rate: rate(first, firstMs), cut: first, retry_after_ms: 0, tries: rest.map((cut) => ({ rate: rate(cut, tryMs), cut })) };
}

/**
 * URL updates whose download restarts, polled at the transport's real
 * period `period` with the page's clock `factor` times faster: one that
 * climbs to half the image each try times out 6 min (page time) after it
 * first came within 1 % of its furthest point; one that gets 5 % further
 * each try runs to its end. Each try lasts `periodsPerTry` poll periods.
 */
async function restartingDownloads(t, { period, factor, periodsPerTry }) {
  const limitMs = LIMIT_MS / factor;
  const tryMs = periodsPerTry * period;
  const firstMs = tryMs - period + AHEAD_MS;
  // Each try gets 0.1 % further, as a real device's polled peak creeps up a
  // little each try: never 1 % within one limit.
  const restarting = (size) => ({
    ...climbs(Array.from({ length: 30 }, (_, i) => size / 2 + i * size / 1000), tryMs, firstMs),
    after_all: { active: false, written: 0, total: 0 },
  });
  const further = (size) => {
    const script = climbs([0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75].map((share) => Math.round(share * size)), tryMs, firstMs);
    // Then the whole image.
    return { ...script, tries: [...script.tries, { rate: size * 4 }] };
  };
  // [case, image size, script, what ends it]
  const cases = [
    ['restarting at half', 1_000_000, restarting(1_000_000), `!${TIMEOUT}`],
    ['5 % further each try', 900_000, further(900_000), URL_DONE],
  ];
  const seenInCase = [];
  for (const [, size, script, end] of cases) {
    await control(sim, '/__sim/ota_download', script);
    await app.execute(`const field = document.querySelector('#content input[type=url]');
      field.value = ''; field.dispatchEvent(new Event('input'));`);
    await app.type('#content input[type=url]', `http://${IMAGE_HOST}:8080/${size}.bin`);
    await hurryPageClock(factor);
    await recordProgress(app);
    await app.execute(`${URL_BUTTON}.click();`);
    // Every try of the second case, or the first case's time-out, with room to spare.
    const seen = await seenWithin(8 * tryMs + limitMs + 4 * period, (s) => s.at(-1)?.[3] === end || s.at(-1)?.[3].startsWith('!'));
    await restorePageClock();
    t.diagnostic(`${size}: ${JSON.stringify(seen)}`);
    seenInCase.push(seen);
  }
  const [[, restartSize], [, furtherSize]] = cases;
  for (const [i, [name, , , end]] of cases.entries()) {
    const seen = seenInCase[i];
    assert.equal(seen.at(-1)[3], end, `${name}: ${JSON.stringify(seen)}`);
    assert.deepEqual(seen.filter(([, , , line]) => line !== ''), [seen.at(-1)], `${name}: ${JSON.stringify(seen)}`);
  }

  // The time-out comes one limit after the download first came within 1 % of its furthest point.
  const seen = seenInCase[0];
  const shown = progressKb(seen);
  const furthest = Math.max(...shown.map(([, kb]) => kb));
  assert.ok(Math.abs(furthest - restartSize / 2 / 1024) <= 0.1 * restartSize / 1024, `about half: ${furthest} KB`);
  const nearAt = shown.find(([, kb]) => kb >= furthest - (0.01 * restartSize) / 1024)[0];
  const timedOutAt = seen.at(-1)[0];
  assert.ok(timedOutAt >= nearAt + limitMs - period && timedOutAt <= nearAt + limitMs + period + 1500,
    `timed out at ${timedOutAt} ms, ${nearAt} ms when first near ${furthest} KB, limit ${limitMs} ms`);
  // The download that got further ran longer than one limit.
  assert.ok(seenInCase[1].at(-1)[0] > progressKb(seenInCase[1])[0][0] + limitMs, JSON.stringify(seenInCase[1]));
  assert.deepEqual((await downloads()).at(-1).size, furtherSize);
}

test('over TCP/IP, a URL download that keeps restarting without getting further times out; one getting further does not', async (t) => {
  await restartingDownloads(t, { period: 2000, factor: 30, periodsPerTry: 2 });
});

/**
 * Logs in to the device with another firmware, presses "Actualizar ahora"
 * and records what the modal shows until `decided(seen)` tells when it was
 * decided; `check`s that, then closes the modal and logs out.
 */
async function updateNow(t, name, script, decided, check) {
  await fillLogin(app, 'tcp', { 'tcp-host': OUTDATED, 'tcp-pass': 'admin' });
  await app.click('#login-connect');
  await app.waitFor(`const m = document.getElementById('versionMismatchModal');
    return !!m && !m.hidden && m.textContent.includes('tiene el firmware versión v5.0.02');`, 20_000);
  await control(outdated, '/__sim/ota_download', script);
  await recordModal(app);
  await app.execute(`[...document.querySelectorAll('#versionMismatchModal button')].find((b) => b.textContent === 'Actualizar ahora').click();`);
  const seen = await seenWithin(PROMPT_MS, (s) => decided(s) !== undefined, () => modalSeen(app));
  t.diagnostic(`${name}: ${JSON.stringify(seen)}`);
  check(seen);
  await app.execute(`document.querySelector('#versionMismatchModal .modal-actions .btn:not(.primary)').click();`);
  await logout();
}

test('the version-mismatch modal\'s update tells the success or the cut as the device has it', async (t) => {
  await logout();
  const cut = `!${cutText(135_000, PACKAGED_SIZE)}`;
  const outcome = ([, , , line]) => line.startsWith('!') || line === FLASHING;
  // [case, script, when it is decided]
  const cases = [
    ['reads every byte, then resets at once', { end: 'reset', buffer: 16_384 },
      (seen) => seen.find(([, label, , line]) => label === SENT && line === FLASHING)?.[0]],
    ['cut at 45 %', { cut: 135_000 }, (seen) => seen.find(([, , , line]) => line === cut)?.[0]],
  ];
  for (const [name, script, decided] of cases) {
    await updateNow(t, name, script, decided, (seen) => {
      const at = decided(seen);
      assert.ok(at !== undefined && at <= PROMPT_MS, `${name}: ${JSON.stringify(seen)}`);
      // Nothing else was told before, and it stays.
      const told = seen.findIndex(([when]) => when === at);
      assert.ok(!seen.slice(0, told).some(outcome), `${name}: ${JSON.stringify(seen)}`);
      assert.equal(seen.at(-1)[3], seen[told][3], `${name}: ${JSON.stringify(seen)}`);
    });
  }
  assert.deepEqual((await outdated.control('/__sim/firmware')).map((d) => d.size), [PACKAGED_SIZE, 135_000]);
});

test('over MQTT, a URL download that keeps restarting without getting further times out; one getting further does not', async (t) => {
  await logout();
  await fillLogin(app, 'mqtt', { 'mqtt-host': DEVICE, 'mqtt-port': '1883', 'mqtt-topic': TOPIC, 'mqtt-rtu-pass': 'admin' });
  await acceptedLogin(app, 'CONECTADO · MQTT');
  await openFirmwarePage();
  await restartingDownloads(t, { period: 5000, factor: 18, periodsPerTry: 1 });
});
