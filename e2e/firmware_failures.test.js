// The Firmware page against a device whose update fails: each wait ends
// within seconds with what the device did, never with a success.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { after, before, test } from 'node:test';
import { ownLoopback, startApp, startSim, until } from './harness.js';
import { acceptedLogin, fillLogin } from './login_steps.js';
import { progressSeen, recordProgress } from './firmware_steps.js';
import { simState } from './peers.js';

const DEVICE = await ownLoopback();
const IMAGE_HOST = await ownLoopback([8080, 8081]);
const IMAGE = randomBytes(1_000_000);
// Well within the 6 minutes the page once waited; the status poll is 2 s.
const SOON_MS = 10_000;
// How long a case may take to end before it is judged: outcomes come within
// seconds, and a shared machine that stalls for a while must not fail a
// case; one still waiting after this is a fault all the same.
const OUTCOME_MS = 60_000;
const FLASHING = 'El dispositivo está grabando el firmware y se reiniciará automáticamente.';

let app;
let sim;
let imageServer;
let dir;

const FILE_CARD = '#content .card:nth-child(2)';
const URL_CARD = '#content .card:nth-child(3)';
const shown = (selector) => app.execute(`return document.querySelector(${JSON.stringify(selector)}).textContent;`);
const contentHas = (needle, ms = SOON_MS) => app.waitFor(
  `return document.getElementById('content').textContent.includes(${JSON.stringify(needle)});`, ms);
const otaPosts = async () => (await sim.control('/__sim/requests')).filter((r) => r.path === '/api/v1/ota');
// The device's status reads among `requests`: a poll count, which a stalled
// machine does not change, where elapsed time would.
const statusReads = (requests) => requests.filter((r) => r.method === 'GET' && r.path === '/api/v1/ota/status').length;
const requestsSince = async (mark) => (await sim.control('/__sim/requests')).slice(mark);
const requestMark = async () => (await sim.control('/__sim/requests')).length;
const downloads = () => sim.control('/__sim/firmware');
async function chooseFile(path) {
  await app.type(`${FILE_CARD} input[type=file]`, path);
  await app.waitFor(`return document.querySelector('${FILE_CARD} input[readonly]').value === ${JSON.stringify(basename(path))}
    && !document.querySelector('${FILE_CARD} .btn.primary').disabled;`);
}

before(async () => {
  dir = mkdtempSync(join(tmpdir(), 'tamvik-e2e-fw-'));
  imageServer = createServer((request, response) => {
    response.writeHead(200, { 'Content-Length': IMAGE.length });
    response.end(IMAGE);
  });
  await new Promise((resolve) => imageServer.listen(8080, IMAGE_HOST, resolve));
  sim = await startSim(DEVICE);
  app = await startApp();
  // The host as typed, without the port: the image server listens towards it.
  await fillLogin(app, 'tcp', { 'tcp-host': DEVICE, 'tcp-pass': 'admin' });
  await acceptedLogin(app, 'CONECTADO · TCP/IP', `CONECTADO · TCP/IP · ${DEVICE}`);
  await app.click('#nav [data-page="maintenance"]');
  await app.click('#content .tabs .tab:nth-child(2)');
  await contentHas('Desde archivo');
});
after(async () => {
  await app?.quit();
  await sim?.stop();
  imageServer?.close();
  rmSync(dir, { recursive: true, force: true });
});

test('a URL download cut part-way shows both counts as a failure, not a finished download', async () => {
  await sim.control('/__sim/ota_cut', { at: 350_000 });
  await app.type('#content input[type=url]', `http://${IMAGE_HOST}:8080/rtu.bin`);
  await app.execute(`document.querySelector('${URL_CARD} .btn.primary').click();`);
  // The download ends long before the first status poll.
  await contentHas('La descarga se interrumpió: el dispositivo recibió 350000 de 1000000 bytes.');
  const text = await shown('#content');
  for (const success of ['Transferencia completa', 'Descarga completa']) assert.ok(!text.includes(success), success);
  assert.deepEqual(await app.execute(`return [document.querySelector('#content .progress-fill').style.width,
    document.querySelector('#content .card:nth-child(1) .muted').className,
    [...document.querySelectorAll('#content .btn.primary')].map((b) => b.disabled)];`),
  ['35%', 'muted state-off', [true, false]]);
  assert.deepEqual((await simState(sim)).ota, { active: false, written: 350_000, total: 1_000_000 });
  const [download] = await downloads();
  assert.equal(download.size, 350_000);
});

test('after a cut download, a URL whose port refuses connections ends as a failure with the device\'s text', async () => {
  // The device still reports the earlier cut download.
  assert.deepEqual((await simState(sim)).ota, { active: false, written: 350_000, total: 1_000_000 });
  // Nothing listens on this port of the image host's own address.
  const refusing = `http://${IMAGE_HOST}:8081/rtu.bin`;
  await app.execute(`const field = document.querySelector('#content input[type=url]');
    field.value = ''; field.dispatchEvent(new Event('input'));`);
  await app.type('#content input[type=url]', refusing);
  await app.execute(`document.querySelector('${URL_CARD} .btn.primary').click();`);
  const error = `No se pudo conectar a ${IMAGE_HOST}:8081`;
  await contentHas(error);
  assert.deepEqual((await simState(sim)).ota, { active: false, written: 0, total: 0, error });
  assert.deepEqual(await app.execute(`const line = document.querySelector('#content .card:nth-child(1) .muted');
    return [line.textContent, line.className, [...document.querySelectorAll('#content .btn.primary')].map((b) => b.disabled)];`),
  [error, 'muted state-off', [true, false]]);
  assert.ok(!(await shown('#content')).includes('Esperando inicio de descarga'), 'still waiting');
  assert.equal((await downloads()).at(-1).url, refusing);
});

test('a URL update that the device refuses without words shows a failure text', async () => {
  // Bidi controls and marks without a base letter carry no word either.
  for (const words of ['', '   ', '\u00a0\u3000', '\u200b\ufeff', '\u200e\u202b\u2067\u061c', '\u0301\u20dd \ufe0f']) {
    await sim.control('/__sim/behaviour', {
      reply: { status: 200, body: JSON.stringify({ ok: false, error: words, data: null }) },
      count: 1, only: { method: 'POST', path: '/api/v1/ota' },
    });
    const posted = (await otaPosts()).length;
    await app.execute(`document.querySelector('${URL_CARD} .btn.primary').click();`);
    // The click empties the status line before the update command goes out.
    await until(async () => (await otaPosts()).length > posted, 'the update command');
    await app.waitFor(`return document.querySelector('${URL_CARD} > .muted:last-child').textContent !== ''
      && !document.querySelector('${URL_CARD} .btn.primary').disabled;`, SOON_MS);
    assert.deepEqual(await app.execute(`const line = document.querySelector('${URL_CARD} > .muted:last-child');
      return [line.textContent, line.className];`), ['Error desconocido', 'muted state-off'], JSON.stringify(words));
    assert.ok((await shown('#content')).includes('No hay actualización en curso.'), JSON.stringify(words));
  }
});

const ended = (written, total, error) => ({ active: false, written, total, ...(error === undefined ? {} : { error }) });
const at = (written, total) => ({ active: true, written, total });
const URL_DONE = 'Descarga completa. El dispositivo se reiniciará automáticamente.';
const NOT_REACHED = `No se pudo conectar a ${IMAGE_HOST}:8081`;

// Sends a URL with the device's download status scripted, and waits for the
// outcome; resolves with what the card showed, also printed for the record.
// `whileWatched` runs once the update was sent.
async function urlUpdateSeen(t, script, { failBaselineRead = false, whileWatched = async () => {} } = {}) {
  await sim.control('/__sim/ota_script', script);
  await app.execute(`const field = document.querySelector('#content input[type=url]');
    field.value = ''; field.dispatchEvent(new Event('input'));`);
  await app.type('#content input[type=url]', `http://${IMAGE_HOST}:8081/rtu.bin`);
  if (failBaselineRead) {
    await sim.control('/__sim/behaviour', {
      reply: { status: 500, body: 'ocupado', content_type: 'text/plain' }, count: 1, only: { method: 'GET', path: '/api/v1/ota/status' },
    });
  }
  await recordProgress(app);
  await app.execute(`document.querySelector('${URL_CARD} .btn.primary').click();`);
  try {
    await whileWatched();
    await app.waitFor(`return !document.querySelector('${URL_CARD} .btn.primary').disabled;`, OUTCOME_MS);
  } catch {
    // Still waiting: what was shown tells.
  }
  const seen = await progressSeen(app);
  t.diagnostic(JSON.stringify(seen));
  await sim.control('/__sim/ota_script', {});
  return seen;
}
const failures = (seen) => seen.filter(([, , , line]) => line.startsWith('!'));
const progressShown = (seen) => seen.some(([, label]) => label.includes(' KB de '));

test('a URL download whose status moves before it starts is waited for, and ends as the device says', async (t) => {
  // [case, script, failing baseline read, outcome shown]
  const cases = [
    ['the old error cleared before the start', {
      before: ended(0, 0, NOT_REACHED),
      after: [[ended(0, 0), 3000], [at(0, 300_000), 2000], [at(150_000, 300_000), 2000], [ended(300_000, 300_000), null]],
    }, false, URL_DONE],
    ['the counts reset before the start', {
      before: ended(600_000, 600_000),
      after: [[ended(0, 0), 3000], [at(100_000, 300_000), 2000], [ended(300_000, 300_000), null]],
    }, false, URL_DONE],
    ['the size announced before the download is active', {
      before: ended(0, 0),
      after: [[ended(0, 300_000), 3000], [at(100_000, 300_000), 2000], [ended(300_000, 300_000), null]],
    }, false, URL_DONE],
    ['the baseline read failed once; an old finished download, then a cut', {
      before: ended(600_000, 600_000),
      after: [[ended(600_000, 600_000), 3000], [at(50_000, 300_000), 2000], [ended(100_000, 300_000, 'Conexión con el servidor perdida'), null]],
    }, true, '!Conexión con el servidor perdida'],
    ['the whole image, refused by the device', {
      before: ended(0, 0),
      after: [[ended(0, 0), 1000], [at(100_000, 300_000), 2000], [at(300_000, 300_000), 2000],
        [ended(300_000, 300_000, 'Firma de imagen inválida'), null]],
    }, false, '!Firma de imagen inválida'],
  ];
  // Every case is seen before any is judged.
  const seenInCase = [];
  for (const [, script, failBaselineRead] of cases) seenInCase.push(await urlUpdateSeen(t, script, { failBaselineRead }));
  for (const [i, [name, , , expected]] of cases.entries()) {
    const seen = seenInCase[i];
    assert.equal(seen.at(-1)[3], expected, `${name}: ${JSON.stringify(seen)}`);
    assert.ok(progressShown(seen), `${name}: progress shown`);
    const wrong = expected.startsWith('!') ? seen.some(([, label]) => label === 'Transferencia completa') : failures(seen).length > 0;
    assert.ok(!wrong, `${name}: ${JSON.stringify(seen)}`);
    // Never decided before the device moved (its first poll comes at 2 s).
    assert.ok(seen.at(-1)[0] > 3000, `${name}: decided at ${seen.at(-1)[0]} ms`);
  }
});

test('a URL download that finishes between two polls and clears its counts is a success, also after a failed read', async (t) => {
  // Seen at 45 % by the first poll (2 s), finished and cleared by the next.
  const script = { before: ended(0, 0), after: [[at(135_450, 300_000), 3000], [ended(0, 0), null]] };
  // A device restarting after its download: the next status read fails.
  const failedRead = async () => {
    await app.waitFor("return document.querySelector('#content .fw-progress-label').textContent === '132 KB de 293 KB';", SOON_MS);
    await sim.control('/__sim/behaviour', {
      reply: { status: 500, body: 'reiniciando', content_type: 'text/plain' }, count: 1, only: { method: 'GET', path: '/api/v1/ota/status' },
    });
  };
  const cases = [['the counts cleared', {}], ['a failed read, then the counts cleared', { whileWatched: failedRead }]];
  const seenInCase = [];
  for (const [, options] of cases) seenInCase.push(await urlUpdateSeen(t, script, options));
  for (const [i, [name]] of cases.entries()) {
    const seen = seenInCase[i];
    assert.deepEqual(seen.at(-1).slice(1), ['Transferencia completa', '100%', URL_DONE], `${name}: ${JSON.stringify(seen)}`);
    assert.ok(seen.some(([, label]) => label === '132 KB de 293 KB'), `${name}: progress shown`);
    assert.deepEqual(failures(seen), [], name);
  }
});

test('the page opened during a download tells within one poll how it ended before that poll', async (t) => {
  const RESUMED = 'Firmware actualizado. El dispositivo se reiniciará automáticamente.';
  // [case, the device's status after the page's first read, what the progress card ends with]
  const cases = [
    ['finished, counts cleared', ended(0, 0), ['Transferencia completa', '100%', RESUMED]],
    ['stopped short', ended(120_000, 300_000),
      ['117 KB de 293 KB', '40%', '!La descarga se interrumpió: el dispositivo recibió 120000 de 300000 bytes.']],
  ];
  const seenInCase = [];
  const readsInCase = [];
  for (const [, then] of cases) {
    await app.click('#content .tabs .tab:nth-child(1)');
    await sim.control('/__sim/ota_script', { before: at(120_000, 300_000) });
    await app.click('#content .tabs .tab:nth-child(2)');
    await app.waitFor("return document.querySelector('#content .fw-progress-label')?.textContent === '117 KB de 293 KB';", SOON_MS);
    // The page read the download active at 40 %; the device ends it before the next read.
    await recordProgress(app);
    const mark = await requestMark();
    await sim.control('/__sim/ota_script', { before: then });
    await app.waitFor("return (window.__progressSeen.at(-1)?.[3] ?? '') !== '';", OUTCOME_MS).catch(() => {});
    readsInCase.push(statusReads(await requestsSince(mark)));
    seenInCase.push(await progressSeen(app));
    t.diagnostic(`${JSON.stringify(seenInCase.at(-1))}, decided at read ${readsInCase.at(-1)}`);
    await sim.control('/__sim/ota_script', {});
  }
  // A fresh page for the next tests, whatever this one still waits for.
  await app.click('#content .tabs .tab:nth-child(1)');
  await app.click('#content .tabs .tab:nth-child(2)');
  await contentHas('No hay actualización en curso.');
  for (const [i, [name, , end]] of cases.entries()) {
    const seen = seenInCase[i];
    assert.deepEqual(seen.at(-1)?.slice(1), end, `${name}: ${JSON.stringify(seen)}`);
    // The next read decides; one more may have been on its way meanwhile.
    assert.ok(readsInCase[i] <= 2, `${name}: decided at read ${readsInCase[i]}`);
  }
});

test('an update from a file shows the live progress only, whatever the status held before', async (t) => {
  const file = join(dir, 'rtu-100k.bin');
  writeFileSync(file, IMAGE.subarray(0, 100_000));
  await chooseFile(file);
  // [case, stale status] with the device starting 3 s after the update command.
  const cases = [['an old error', ended(0, 0, NOT_REACHED)], ['an old finished download', ended(600_000, 600_000)],
    ['an old cut download', ended(350_000, 1_000_000)]];
  const seenInCase = [];
  const toldInCase = [];
  for (const [, stale] of cases) {
    await sim.control('/__sim/ota_script', {
      before: stale, after: [[stale, 3000], [at(40_000, 100_000), 2000], [at(80_000, 100_000), 2000], [null, null]], download_after_ms: 7000,
    });
    await recordProgress(app, FILE_CARD);
    await app.execute(`document.querySelector('${FILE_CARD} .btn.primary').click();`);
    await app.waitFor(`return !document.querySelector('${FILE_CARD} .btn.primary').disabled;`, OUTCOME_MS).catch(() => {});
    seenInCase.push(await progressSeen(app));
    toldInCase.push(await deviceAndServerSaw());
    t.diagnostic(JSON.stringify(seenInCase.at(-1)));
    await sim.control('/__sim/ota_script', {});
  }
  for (const [i, [name]] of cases.entries()) {
    const seen = seenInCase[i];
    const why = `${name}: ${JSON.stringify(seen)} ${toldInCase[i]}`;
    const labels = seen.map(([, label]) => label);
    assert.ok(labels.includes('39 KB de 98 KB') && labels.includes('78 KB de 98 KB'), why);
    assert.deepEqual(seen.at(-1).slice(1), ['Archivo enviado al dispositivo', '', FLASHING, ''], why);
    assert.deepEqual(labels.slice(0, labels.indexOf('39 KB de 98 KB')).filter((l) => l !== 'Iniciando transferencia…'), [], why);
  }
});

// What the device and the image server did in the latest update, for a
// failure's message: the device's last tries and its status, and the
// program's latest lines about the update.
async function deviceAndServerSaw() {
  const tries = (await downloads()).slice(-2);
  const lines = app.log.split('\n').filter((line) => line.includes('[ota')).slice(-4);
  return JSON.stringify({ tries, ota: (await simState(sim)).ota, lines });
}

// The image server's address, as the device was told it.
const servedUrl = async () => JSON.parse((await otaPosts()).at(-1).body).url;
// Whether the image server still takes connections (a connection that asks
// for nothing costs it nothing).
const serving = (url) => new Promise((resolve) => {
  const { hostname, port } = new URL(url);
  const socket = connect(Number(port), hostname);
  socket.once('connect', () => { socket.destroy(); resolve(true); });
  socket.once('error', () => resolve(false));
});

test('a file the device cuts at 45 % ends in the cut, as the device counts it, within one poll; a whole file still succeeds', async (t) => {
  const cut = (total) => `!La descarga se interrumpió: el dispositivo recibió 135000 de ${total} bytes.`;
  // [case, file size, cut at, what the file card's status line ends with]
  const cases = [
    ['300,000 bytes cut', 300_000, 135_000, cut(300_000)],
    ['3,000,000 bytes cut', 3_000_000, 135_000, cut(3_000_000)],
    ['300,000 bytes whole', 300_000, null, ''],
  ];
  const image = randomBytes(3_000_000);
  const seenInCase = [];
  const readsInCase = [];
  for (const [i, [name, size, at]] of cases.entries()) {
    // A file of its own each time: one rewritten after it was chosen can no longer be read.
    const file = join(dir, `rtu-${i}.bin`);
    writeFileSync(file, image.subarray(0, size));
    await chooseFile(file);
    if (at !== null) await sim.control('/__sim/ota_cut', { at });
    await recordProgress(app, FILE_CARD);
    const mark = await requestMark();
    await app.execute(`document.querySelector('${FILE_CARD} .btn.primary').click();`);
    await app.waitFor(`return !document.querySelector('${FILE_CARD} .btn.primary').disabled;`, OUTCOME_MS).catch(() => {});
    // The reads once the device was told the URL; the one before is the baseline.
    const since = await requestsSince(mark);
    readsInCase.push(statusReads(since.slice(since.findIndex((r) => r.path === '/api/v1/ota'))));
    const seen = await progressSeen(app);
    t.diagnostic(`${name}: ${JSON.stringify(seen)}, decided at read ${readsInCase.at(-1)}`);
    // A transfer command still serving the image is made to answer, as a
    // device taking all of it would: that later answer, and the device's
    // status read at once after it, leave shown what the page showed.
    const url = await servedUrl();
    if (await serving(url)) {
      const fetched = await requestMark();
      await fetch(url).then((reply) => reply.arrayBuffer()).catch(() => {});
      await until(async () => statusReads(await requestsSince(fetched)) >= 2, 'the status read after the answer', OUTCOME_MS);
      await app.waitFor(`return !document.querySelector('${FILE_CARD} .btn.primary').disabled;`, SOON_MS).catch(() => {});
      seen.push(['after the transfer\'s answer', ...(await progressSeen(app)).at(-1).slice(1)]);
    }
    seenInCase.push(seen);
  }
  for (const [i, [name, , at, line]] of cases.entries()) {
    const seen = seenInCase[i];
    const end = at === null ? ['Archivo enviado al dispositivo', '', FLASHING, line] : ['', '', 'No hay actualización en curso.', line];
    assert.deepEqual(seen.at(-1).slice(1), end, `${name}: ${JSON.stringify(seen)}`);
    assert.ok(!seen.some(([, label]) => label === 'Archivo enviado al dispositivo') || at === null, `${name}: ${JSON.stringify(seen)}`);
    // Decided by the first status poll, which comes one period after the
    // update starts; one more may have been on its way meanwhile.
    assert.ok(readsInCase[i] <= 2, `${name}: decided at read ${readsInCase[i]}`);
  }
  assert.deepEqual((await downloads()).slice(-3).map((d) => d.size), [135_000, 135_000, 300_000]);
});

test('an update from a file that the device refuses shows its text at once, and nothing is served', async () => {
  const file = join(dir, 'rtu.bin');
  writeFileSync(file, IMAGE.subarray(0, 20_000));
  await sim.control('/__sim/clear', {});
  const earlier = (await downloads()).length;
  await sim.control('/__sim/behaviour', {
    reply: { status: 200, body: JSON.stringify({ ok: false, error: 'OTA ocupada', data: null }) },
    count: 1, only: { method: 'POST', path: '/api/v1/ota' },
  });
  await chooseFile(file);
  await app.execute(`document.querySelector('${FILE_CARD} .btn.primary').click();`);
  await app.waitFor(`return document.querySelector('${FILE_CARD} > .muted:last-child').textContent === 'OTA ocupada';`, SOON_MS);

  assert.equal(await shown(`${FILE_CARD} > .muted:last-child`), 'OTA ocupada');
  assert.ok((await shown('#content')).includes('No hay actualización en curso.'));
  assert.equal((await otaPosts()).length, 1);
  assert.equal((await downloads()).length, earlier, 'no download');
});

test('an empty image file is refused before anything reaches the device', async () => {
  const file = join(dir, 'vacio.bin');
  writeFileSync(file, Buffer.alloc(0));
  await sim.control('/__sim/clear', {});
  const earlier = (await downloads()).length;
  await chooseFile(file);
  await app.execute(`document.querySelector('${FILE_CARD} .btn.primary').click();`);
  await app.waitFor(`return document.querySelector('${FILE_CARD} > .muted:last-child').textContent
    === 'El archivo de firmware está vacío';`, SOON_MS);
  assert.ok((await shown('#content')).includes('No hay actualización en curso.'));
  assert.deepEqual(await otaPosts(), []);
  assert.equal((await downloads()).length, earlier);
});
