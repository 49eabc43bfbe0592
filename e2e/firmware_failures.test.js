// The Firmware page against a device whose update fails: each wait ends
// within seconds with what the device did, never with a success.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { after, before, test } from 'node:test';
import { ownLoopback, startApp, startSim, until } from './harness.js';
import { acceptedLogin, fillLogin } from './login_steps.js';
import { simState } from './peers.js';

const DEVICE = await ownLoopback();
const IMAGE_HOST = await ownLoopback([8080, 8081]);
const IMAGE = randomBytes(1_000_000);
// Well within the 6 minutes the page once waited; the status poll is 2 s.
const SOON_MS = 10_000;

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
  for (const words of ['', '   ']) {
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
