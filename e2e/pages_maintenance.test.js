// The Debug and Firmware pages and the firmware offers at login, through the
// real window against simulated devices that download what they are told.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { crc32 } from 'node:zlib';
import { ownLoopback, startApp, startSim, until } from './harness.js';
import { fillLogin, text, waitText } from './login_steps.js';
import { startBroker } from './peers.js';

const DEVICE = await ownLoopback();
const IMAGE_HOST = await ownLoopback([8080]);
const OLD_DEVICE = await ownLoopback();
const BROKER = await ownLoopback([80, 502, 1883]);
const TOPIC = 'halvin/maint';
const ESC = '\x1b';
const MARKUP = '<img src=x onerror="window.__pwned=1">';

// The packaged image is read from ../Firmware/build/rtu.bin of the working
// folder, which the program inherits from this process.
const work = join(tmpdir(), `tamvik-maint-${process.pid}`);
const bundled = randomBytes(50_000);
const served = randomBytes(30_000);

let app;
let device;
let oldDevice;
let imageServer;
let broker;
let mqttDevice;

const control = (sim, path, body) => sim.control(path, body);
const contentHas = (needle, ms) => app.waitFor(
  `return document.getElementById('content').textContent.includes(${JSON.stringify(needle)});`, ms);
const inModal = (id, needle, ms = 20_000) => app.waitFor(
  `const m = document.getElementById(${JSON.stringify(id)}); return !!m && !m.hidden && m.textContent.includes(${JSON.stringify(needle)});`, ms);
const buttonByText = (label) => app.execute(`const b = [...document.querySelectorAll('#content button')]
  .find((x) => x.textContent === arguments[0]); return b ? { disabled: b.disabled, hidden: b.hidden } : null;`, label);
const clickText = (label, scope = '#content') => app.execute(`[...document.querySelectorAll(arguments[1] + ' button')]
  .find((x) => x.textContent === arguments[0]).click();`, label, scope);
async function downloads(sim, count) {
  for (let i = 0; i < 100; i += 1) {
    const done = await control(sim, '/__sim/firmware');
    if (done.length >= count) return done;
    await sleep(100);
  }
  assert.fail(`fewer than ${count} firmware downloads`);
}
const noMarkupRan = () => app.execute('return document.querySelectorAll("img[src=x]").length + (window.__pwned ?? 0);');

before(async () => {
  mkdirSync(join(work, 'Firmware', 'build'), { recursive: true });
  mkdirSync(join(work, 'cwd'));
  writeFileSync(join(work, 'Firmware', 'build', 'rtu.bin'), bundled);
  process.chdir(join(work, 'cwd'));
  // Served slowly, so that the page's status polls see the download run.
  imageServer = createServer(async (request, response) => {
    response.writeHead(200, { 'Content-Length': served.length });
    for (let at = 0; at < served.length; at += 1000) {
      response.write(served.subarray(at, at + 1000));
      await sleep(150);
    }
    response.end();
  });
  await new Promise((resolve) => imageServer.listen(8080, IMAGE_HOST, resolve));
  [device, oldDevice] = await Promise.all([
    startSim(DEVICE, ['--modbus', '--firmware-version', '5002']),
    startSim(OLD_DEVICE, ['--modbus', '--firmware-version', '3301']),
  ]);
  app = await startApp();
});
after(async () => {
  await app?.quit();
  await device?.stop();
  await oldDevice?.stop();
  await mqttDevice?.stop();
  await broker?.stop();
  imageServer?.close();
  rmSync(work, { recursive: true, force: true });
});

test('old firmware found after a failed login is updated over Modbus TCP', async () => {
  await control(oldDevice, '/__sim/behaviour', { reply: { status: 404, body: 'no', content_type: 'text/plain' } });
  await fillLogin(app, 'tcp', { 'tcp-host': OLD_DEVICE, 'tcp-pass': 'admin' });
  await app.click('#login-connect');
  await inModal('legacyFwModal', 'tiene una versión de firmware vieja (3301)');
  assert.equal(await app.execute('return document.getElementById("login-error").hidden;'), true);

  // Below 3302 the device is refused before anything is written.
  await clickText('Actualizar', '#legacyFwModal');
  await inModal('legacyFwModal', 'Versión de firmware 3301 no soportada. Versión mínima para actualizar desde aquí: 3302.');
  assert.deepEqual(await app.execute(`const m = document.getElementById('legacyFwModal');
    return [m.querySelector('p.error') !== null, [...m.querySelectorAll('button')].map((b) => [b.textContent, b.disabled])];`),
  [true, [['No actualizar', false], ['Actualizar', false]]]);

  await control(oldDevice, '/__sim/modbus/behaviour', { version: 3302 });
  await clickText('Actualizar', '#legacyFwModal');
  await inModal('legacyFwModal', 'Descarga completada. El dispositivo se está reiniciando. Cuando termine reconectá normalmente.', 30_000);
  assert.deepEqual(await app.execute(`const m = document.getElementById('legacyFwModal');
    return [[...m.querySelectorAll('button')].map((b) => [b.textContent, b.disabled]), m.textContent.includes('Transferencia completa')];`),
  [[['Cerrar', false], ['Actualizar', true]], true]);
  const [download] = await downloads(oldDevice, 1);
  assert.match(download.url, /^http:\/\/[\d.]+:\d+\/firmware\.bin$/);
  assert.deepEqual([download.size, download.crc32, download.error], [bundled.length, crc32(bundled), null]);
  assert.equal((await control(oldDevice, '/__sim/modbus/registers'))['78'], 101);
  await clickText('Cerrar', '#legacyFwModal');
  await waitText(app, 'login-connect', 'Conectar', 10_000);
});

test('with its REST API silent, only a device older than this interface is offered the legacy update', async (t) => {
  await control(oldDevice, '/__sim/behaviour', { silent: true });
  // [case, how its Modbus TCP answers, legacy modal offered]
  const cases = [
    ['its version read fails too', { silent: true }, false],
    ['at 5003, the interface\'s own', { version: 5003 }, false],
    ['at 5004', { version: 5004 }, false],
    ['at 4010', { version: 4010 }, true],
  ];
  const seen = [];
  for (const [name, modbus] of cases) {
    await control(oldDevice, '/__sim/modbus/reset', {});
    await control(oldDevice, '/__sim/modbus/behaviour', modbus);
    await fillLogin(app, 'tcp', { 'tcp-host': OLD_DEVICE, 'tcp-pass': 'admin' });
    const clicked = Date.now();
    await app.click('#login-connect');
    await app.waitFor(`return !document.getElementById('login-error').hidden || document.getElementById('legacyFwModal')?.hidden === false;`,
      30_000);
    const ms = Date.now() - clicked;
    const outcome = await app.execute(`const modal = document.getElementById('legacyFwModal');
      const error = document.getElementById('login-error');
      return [modal && !modal.hidden ? modal.querySelector('.modal-message').textContent : null, error.hidden ? null : error.textContent];`);
    t.diagnostic(`${name}: ${JSON.stringify(outcome)} after ${ms} ms`);
    seen.push(outcome);
    if (outcome[0] !== null) await clickText('No actualizar', '#legacyFwModal');
    await waitText(app, 'login-connect', 'Conectar', 10_000);
  }
  await control(oldDevice, '/__sim/modbus/reset', {});
  await control(oldDevice, '/__sim/reset', {});
  // The login's own error, the one shown when the version read fails.
  const [[, refused]] = seen;
  assert.ok(refused, 'the login error');
  assert.deepEqual(seen, cases.map(([, , offered]) => (offered
    ? ['El dispositivo al que se quiere conectar tiene una versión de firmware vieja (4010). Si quiere actualizar el firmware haga clic en Actualizar.', null]
    : [null, refused])));
});

test('a device with another firmware version is offered the packaged image at login', async () => {
  await fillLogin(app, 'tcp', { 'tcp-host': DEVICE, 'tcp-pass': 'admin' });
  await app.click('#login-connect');
  await inModal('versionMismatchModal', 'tiene el firmware versión v5.0.02, pero esta aplicación está hecha para la versión v5.0.03.');
  await clickText('Actualizar ahora', '#versionMismatchModal');
  await inModal('versionMismatchModal', 'El dispositivo está grabando el firmware y se reiniciará automáticamente.', 30_000);
  assert.ok((await text(app, 'versionMismatchModal')).includes('Archivo enviado al dispositivo'));
  const [download] = await downloads(device, 1);
  assert.match(download.url, /^http:\/\/[\d.]+:\d+\/rtu\.bin$/);
  assert.deepEqual([download.size, download.crc32], [bundled.length, crc32(bundled)]);
  await clickText('Cerrar', '#versionMismatchModal');
  assert.equal(await app.execute('return document.getElementById("versionMismatchModal").hidden;'), true);
});

test('the debug console follows the device output and switches categories', async () => {
  await app.click('#nav [data-page="maintenance"]');
  await contentHas('Categorías activas');
  const indicator = () => app.execute("return document.querySelector('#content .conn-state').textContent;");
  assert.equal(await indicator(), 'Detenido');

  // A start that fails leaves the console stopped with the device's text.
  await control(device, '/__sim/behaviour', {
    reply: { status: 200, body: JSON.stringify({ ok: false, error: 'Consola ocupada' }), content_type: 'application/json' }, count: 1,
    only: { method: 'GET', path: '/api/v1/debug/log/4294967295' },
  });
  await clickText('▶ Iniciar');
  await contentHas('Consola ocupada');
  assert.equal(await indicator(), 'Detenido');

  await control(device, '/__sim/clear', {});
  await clickText('▶ Iniciar');
  await app.waitFor("return document.querySelector('#content .conn-state').textContent === 'Conectado';");
  await app.execute(`[...document.querySelectorAll('#content .debug-category')].find((l) => l.textContent === 'WiFi').click();`);
  const token = await control(device, '/__sim/token');
  await fetch(`http://${device.host}/api/v1/debug/command`, {
    method: 'POST', headers: { 'X-Token': token }, body: JSON.stringify({ cmd: `${ESC}[31m${MARKUP}${ESC}[0m` }),
  });
  await app.waitFor(`const c = document.querySelector('#content .debug-console');
    return c.textContent.includes('> -rtu-wifi#') && c.textContent.includes(${JSON.stringify(`> ${MARKUP}`)});`);
  assert.equal(await noMarkupRan(), 0);
  assert.equal(await app.execute("return document.querySelector('#content .debug-console span').style.color;"), 'rgb(248, 113, 113)');
  const sent = (await control(device, '/__sim/requests')).filter((r) => r.path === '/api/v1/debug/command')
    .map((r) => JSON.parse(r.body)).filter(({ cmd }) => !cmd.includes(ESC));
  assert.deepEqual(sent, [{ cmd: '-rtu-wifi#' }]);
  assert.ok((await control(device, '/__sim/requests')).some((r) => r.path === '/api/v1/debug/log/4294967295'));

  // Leaving the page halts the console; coming back resumes it with the lines kept. A pause
  // pressed while it reconnects holds when the slow reply comes.
  await app.click('#content .tabs .tab:nth-child(2)');
  await contentHas('Desde URL');
  const newest = Buffer.byteLength((await control(device, '/__sim/state')).debug_text);
  await control(device, '/__sim/behaviour', {
    reply: { status: 200, body: JSON.stringify({ ok: true, error: null, data: { text: '', cursor: newest, lost: 0 } }), pause_s: 1.5 },
    count: 1, only: { method: 'GET', path: '/api/v1/debug/log/4294967295' },
  });
  await app.click('#content .tabs .tab:nth-child(1)');
  await app.waitFor("return document.querySelector('#content .conn-state')?.textContent === 'Conectando…';");
  await clickText('⏸ Pausar');
  await contentHas('Auto-stop en', 5_000);
  assert.equal(await indicator(), 'Pausado');
  assert.deepEqual(await buttonByText('▶ Reanudar'), { disabled: false, hidden: false });
  assert.ok((await text(app, 'content')).includes('> -rtu-wifi#'));
  await clickText('▶ Reanudar');
  assert.equal(await indicator(), 'Conectado');

  await clickText('⏸ Pausar');
  assert.equal(await indicator(), 'Pausado');
  await clickText('⏹ Detener');
  assert.equal(await indicator(), 'Detenido');

  // The saved log holds the raw lines, even those the filter hides.
  await app.type('#content input[type=search]', 'rtu-wifi');
  await clickText('Guardar log…');
  await app.pressKey('Save File', 'Return');
  const saved = join(work, 'cwd', 'rtu-debug.log');
  await until(() => existsSync(saved), `${saved} saved`);
  const log = readFileSync(saved, 'utf8');
  assert.ok(log.includes('> -rtu-wifi#\nOK') && log.includes(`> ${ESC}[31m${MARKUP}${ESC}[0m\nOK`), log);
  assert.ok(!log.endsWith('\n'));

  // An auto-stop beyond the longest timer delay does not stop the run at once.
  await app.execute("localStorage.setItem('rtu_debug_autostop_s', '3000000');");
  await clickText('▶ Iniciar');
  await contentHas('Auto-stop en 2999999s', 5_000);
  assert.equal(await indicator(), 'Conectado');
  await clickText('⏹ Detener');

  // The auto-stop ends a run after the stored seconds, paused or not.
  await app.execute("localStorage.setItem('rtu_debug_autostop_s', '2');");
  await clickText('▶ Iniciar');
  await contentHas('Auto-stop en 2s');
  await clickText('⏸ Pausar');
  await app.waitFor("return document.querySelector('#content .conn-state').textContent === 'Detenido';", 6_000);
  await app.execute("localStorage.removeItem('rtu_debug_autostop_s');");
});

test('the Firmware page updates from the packaged image and from a URL', async () => {
  await app.click('#content .tabs .tab:nth-child(2)');
  await contentHas('Desde archivo');
  await app.waitFor(`return [...document.querySelectorAll('#content button')]
    .some((b) => b.textContent === 'Actualizar con última versión' && !b.hidden);`);
  await clickText('Actualizar con última versión');
  assert.equal(await app.execute("return document.querySelector('#content input[readonly]').value;"), 'Última versión empaquetada con la app');
  await app.execute("document.querySelector('#content .card:nth-child(2) .btn.primary').click();");
  await contentHas('El dispositivo está grabando el firmware y se reiniciará automáticamente.', 30_000);
  const fromFile = (await downloads(device, 2))[1];
  assert.deepEqual([fromFile.size, fromFile.crc32], [bundled.length, crc32(bundled)]);

  // A URL the device refuses: the device's text in the URL card.
  const url = `http://${IMAGE_HOST}:8080/fw/rtu.bin`;
  await app.type('#content input[type=url]', url);
  await control(device, '/__sim/behaviour', {
    reply: { status: 200, body: JSON.stringify({ ok: false, error: 'URL rechazada' }), content_type: 'application/json' }, count: 1,
    only: { method: 'POST', path: '/api/v1/ota' },
  });
  await app.execute("document.querySelector('#content .card:nth-child(3) .btn.primary').click();");
  await contentHas('URL rechazada');
  assert.ok((await text(app, 'content')).includes('No hay actualización en curso.'));

  await control(device, '/__sim/clear', {});
  await app.execute("document.querySelector('#content .card:nth-child(3) .btn.primary').click();");
  await contentHas('Descarga completa. El dispositivo se reiniciará automáticamente.', 20_000);
  const asked = (await control(device, '/__sim/requests')).filter((r) => r.path === '/api/v1/ota');
  assert.deepEqual(asked.map((r) => JSON.parse(r.body)), [{ url }]);
  const fromUrl = (await downloads(device, 3))[2];
  assert.deepEqual([fromUrl.url, fromUrl.size, fromUrl.crc32], [url, served.length, crc32(served)]);

  // An update already running when the page opens is followed to its end.
  await control(device, '/__sim/behaviour', {
    reply: { status: 200, body: JSON.stringify({ ok: true, data: { active: true, written: 51200, total: 102400 } }) },
    count: 2, only: { method: 'GET', path: '/api/v1/ota/status' },
  });
  await app.click('#content .tabs .tab:nth-child(1)');
  await contentHas('Categorías activas');
  await app.click('#content .tabs .tab:nth-child(2)');
  await contentHas('50 KB de 100 KB');
  assert.deepEqual(await app.execute(`return [document.querySelector('#content .progress-fill').style.width,
    [...document.querySelectorAll('#content .btn.primary')].map((b) => b.disabled)];`), ['50%', [true, true]]);
  await contentHas('Firmware actualizado. El dispositivo se reiniciará automáticamente.', 15_000);
});

test('a firmware URL for the Ethernet bridge, once confirmed, ends the TCP/IP session', async () => {
  const url = `http://${IMAGE_HOST}:8080/fw/ETH.bin`;
  await app.execute("document.querySelector('#content input[type=url]').value = '';");
  await app.type('#content input[type=url]', url);
  await control(device, '/__sim/clear', {});
  await app.execute("document.querySelector('#content .card:nth-child(3) .btn.primary').click();");
  await app.waitFor(`return [...document.querySelectorAll('.modal')].some((m) => m.textContent.includes('Actualizar módulo de red')
    && m.textContent.includes('Se va a actualizar el firmware del módulo que conecta al Halvin a la red local.'));`);
  await clickText('Continuar', '.modal');
  await waitText(app, 'login-error', 'Se perdió la conexión con el equipo.');
  assert.equal(await app.execute("return document.getElementById('login').hidden;"), false);
  const asked = (await control(device, '/__sim/requests')).filter((r) => r.path === '/api/v1/ota');
  assert.deepEqual(asked.map((r) => JSON.parse(r.body)), [{ url }]);
});

test('outside TCP/IP the offered update opens the Firmware page instead', async () => {
  broker = await startBroker(BROKER, 1883);
  mqttDevice = await startSim(BROKER, ['--mqtt', `${BROKER}:1883`, '--topic', TOPIC, '--firmware-version', '5004']);
  // The lost connection holds the connect button back for a few seconds.
  await app.waitFor("return !document.getElementById('login-connect').disabled;", 10_000);
  await app.click('#login-form .tab[data-kind="mqtt"]');
  await fillLogin(app, 'mqtt', { 'mqtt-host': BROKER, 'mqtt-port': '1883', 'mqtt-topic': TOPIC, 'mqtt-rtu-pass': 'admin' });
  await app.click('#login-connect');
  await inModal('versionMismatchModal', 'tiene el firmware versión v5.0.04, pero esta aplicación está hecha para la versión v5.0.03.');
  await clickText('Actualizar ahora', '#versionMismatchModal');
  await contentHas('Desde URL');
  assert.deepEqual(await app.execute(`return [document.getElementById('versionMismatchModal').hidden,
    document.querySelector('#content .tab.active').textContent, document.getElementById('content').textContent.includes('Desde archivo'),
    document.querySelector('#content .card:nth-child(2)').className];`), [true, 'Firmware', false, 'card span-12']);
});
