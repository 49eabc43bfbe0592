// The Log, "Clonar eventos" and "Crash log" pages through the real window
// against the simulated device: paging, CSV and JSON downloads through the
// native save dialog, the clone import and the device errors.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { ownLoopback, startApp, startSim } from './harness.js';
import { goOffline, text, waitText } from './login_steps.js';

const SIM_ADDRESS = await ownLoopback();
const MARKUP = '<img src=x>';
const HEADER = 'N;Variable;Valor;Fecha y hora;VarType;UnixTime';

let app;
let sim;
let dir;
let token;

const control = (path, body) => sim.control(path, body);
const api = async (method, path, body) => (await fetch(`http://${sim.host}/api/v1/${path}`, {
  method, headers: { 'X-Token': token }, body: body === undefined ? undefined : JSON.stringify(body), signal: AbortSignal.timeout(5_000),
})).json();
const recorded = async (prefix) => (await control('/__sim/requests')).filter((r) => r.path.startsWith(prefix));
// Limited to the one request, so the shell's status watchdog cannot take the failure.
const failNext = (error, method, path) => control('/__sim/behaviour', {
  reply: { status: 200, body: JSON.stringify({ ok: false, error, data: null }), content_type: 'application/json' }, count: 1,
  only: { method, path },
});

// The page's own controls, found by what they read.
const clickButton = (label) => app.execute(`const b = [...document.querySelectorAll('#content button')]
  .find((x) => x.textContent === arguments[0] || x.title === arguments[0]);
  if (!b || b.disabled) throw new Error('no enabled button ' + arguments[0]);
  b.click();`, label);
const setField = (label, value) => app.execute(`const input = [...document.querySelectorAll('#content label.field')]
  .find((l) => l.textContent.startsWith(arguments[0])).querySelector('input');
  input.value = arguments[1];`, label, value);
const cells = () => app.execute(`return [...document.querySelectorAll('#content tbody tr')]
  .map((tr) => [...tr.children].map((td) => td.textContent));`);
const buttonEnabled = (label) => `[...document.querySelectorAll('#content button')].some((b) => b.textContent === ${JSON.stringify(label)} && !b.disabled)`;
const buttonDisabled = async (label) => !(await app.execute(`return ${buttonEnabled(label)};`));
const contentHas = (wanted, ms) => app.waitFor(`return document.getElementById('content').textContent.includes(${JSON.stringify(wanted)});`, ms);
const redStatus = (wanted) => app.waitFor(`return [...document.querySelectorAll('#content .state-off')]
  .some((e) => e.textContent === ${JSON.stringify(wanted)});`);
const noMarkupRan = async () => assert.equal(await app.execute('return document.querySelectorAll("#content img").length;'), 0);
async function confirm(message) {
  await app.waitFor('return document.getElementById("confirm-modal-continue") !== null;');
  assert.ok((await app.execute('return document.querySelector(".modal-message").textContent;')).includes(message));
}
// The save dialog opens in the program's working folder (`dir`) with the page's file name.
async function saveFile(name) {
  await app.pressKey('Save File', 'Return');
  await contentHas('Descargado');
  return readFileSync(join(dir, name), 'utf8');
}
const csvLine = (e) => [e.index + 1, e.name, e.value, e.time, e.var_type, e.unix_time].join(';');

before(async () => {
  dir = mkdtempSync(join(tmpdir(), 'tamvik-e2e-log-'));
  sim = await startSim(SIM_ADDRESS);
  token = await control('/__sim/token');
  const entries = Array.from({ length: 250 }, (_, i) => ({
    name: i === 249 ? MARKUP : `v${i}`, var_type: 32, parameter: i * 10, time: 1700000000 + i,
  }));
  await api('POST', 'log/import', { reset: true, entries });
  // The program saves into its working folder unless told otherwise.
  process.chdir(dir);
  app = await startApp();
  await app.execute('document.getElementById("tcp-host").value = arguments[0];', sim.host);
  await app.execute('document.getElementById("tcp-pass").value = "admin";');
  await app.click('#login-connect');
  await waitText(app, 'side-status', 'CONECTADO · TCP/IP', 20_000);
});
after(async () => {
  await app?.quit();
  await sim?.stop();
  if (dir) rmSync(dir, { recursive: true, force: true });
});

test('the Log page pages newest first, downloads an interval and marks entries pending', async () => {
  await control('/__sim/clear', {});
  await app.click('#nav [data-page="log"]');
  await app.waitFor('return document.querySelector("#content tbody td")?.textContent === "250";');
  let rows = await cells();
  assert.equal(rows.length, 100);
  assert.deepEqual(rows[0].slice(0, 3), ['250', MARKUP, '2490']);
  assert.deepEqual(rows[99].slice(0, 2), ['151', 'v150']);
  await noMarkupRan();
  await contentHas('250 registros');

  await clickButton('Siguiente');
  await app.waitFor('return document.querySelector("#content tbody td")?.textContent === "150";');
  // Typing a page and leaving the field loads it.
  await app.execute(`const page = document.querySelector('#content .pager-page');
    page.focus(); page.value = '3'; page.blur();`);
  await app.waitFor('return document.querySelector("#content tbody td")?.textContent === "50";');
  rows = await cells();
  assert.deepEqual([rows.length, rows.at(-1)[0]], [50, '1']);
  assert.equal(await app.execute('return document.querySelector(\'#content button[title="Siguiente"]\').disabled;'), true);
  assert.deepEqual((await recorded('/api/v1/log/')).map((r) => r.path),
    ['/api/v1/log/status', '/api/v1/log/150/100', '/api/v1/log/status', '/api/v1/log/50/100', '/api/v1/log/status', '/api/v1/log/0/50']);

  // A page that fails to load leaves the pager on the page shown: the next click goes from there.
  await control('/__sim/behaviour', {
    reply: { status: 200, body: JSON.stringify({ ok: false, error: 'Log ocupado', data: null }) },
    count: 1, only: { method: 'GET', path: '/api/v1/log/50/100' },
  });
  await clickButton('Anterior');
  await redStatus('Log ocupado');
  assert.deepEqual(await app.execute(`return [document.querySelector('#content .pager-page').value,
    document.querySelector('#content button[title="Siguiente"]').disabled, document.querySelector('#content tbody td').textContent];`),
  ['3', true, '50']);
  await clickButton('Anterior');
  await app.waitFor('return document.querySelector("#content tbody td")?.textContent === "150";');
  assert.equal(await app.execute("return document.querySelector('#content .pager-page').value;"), '2');

  await setField('Hasta', '251');
  await clickButton('Descargar intervalo');
  await contentHas('Intervalo inválido');
  await setField('Desde', '5');
  await setField('Hasta', '5');
  await clickButton('Descargar intervalo');
  const log = (await control('/__sim/state')).log;
  assert.equal(await saveFile('rtu-log_5-5.csv'), `${HEADER}\n${csvLine(log[4])}`);

  await control('/__sim/clear', {});
  await setField('Cantidad de registros', '3');
  await clickButton('Aplicar');
  await confirm('los últimos 3 registros del log');
  await app.click('#confirm-modal-continue');
  await contentHas('Aplicado');
  const resend = await recorded('/api/v1/log/resend');
  assert.deepEqual(resend.map((r) => JSON.parse(r.body)), [{ count: 3 }]);

  await failNext('Log ocupado', 'GET', '/api/v1/log/status');
  await clickButton('Actualizar');
  await redStatus('Log ocupado');
});

test('"Clonar eventos" replaces the device log with the entries of a CSV file', async () => {
  const lines = Array.from({ length: 150 }, (_, i) => `${i + 1};c${i};${i % 2 ? '1.5' : '-1'};x;${i % 2 ? 64 : 0};${1600000000 + i}`);
  const file = join(dir, 'otro-equipo.csv');
  // As another program may save it: byte-order mark, Windows line ends, a blank line.
  writeFileSync(file, `\uFEFF${HEADER}\r\n${lines.join('\r\n')}\r\n\r\n`);
  await app.click('#nav [data-page="maintenance"]');
  await app.execute(`[...document.querySelectorAll('#content .tab')].find((t) => t.textContent === 'Clonar eventos').click();`);
  await contentHas('Elegir archivo');
  await app.type('#clone-file', file);
  await contentHas('150 registro(s) listos para importar.');
  assert.equal(await app.execute('return document.querySelector("#content .clone-name").value;'), 'otro-equipo.csv');

  await control('/__sim/clear', {});
  await clickButton('Escribir log');
  await confirm('(250 registro(s)) y lo reemplaza con los 150 registro(s) del archivo');
  await failNext('Equipo ocupado', 'POST', '/api/v1/log/import');
  await app.click('#confirm-modal-continue');
  await contentHas('Error después de importar 0 / 150 registros: Equipo ocupado\nEl log quedó parcialmente sobrescrito. Reintentar desde cero es seguro.');

  await control('/__sim/clear', {});
  await clickButton('Escribir log');
  await confirm('los 150 registro(s) del archivo');
  await app.click('#confirm-modal-continue');
  await contentHas('Importado (150 registro(s)).');
  const bodies = (await recorded('/api/v1/log/import')).map((r) => JSON.parse(r.body));
  assert.deepEqual(bodies.map((b) => [b.reset, b.entries.length]), [[true, 100], [false, 50]]);
  assert.deepEqual(bodies[0].entries.slice(0, 2), [
    { name: 'c0', parameter: 65535, time: 1600000000, var_type: 0 },
    { name: 'c1', parameter: 0x3FC00000, time: 1600000001, var_type: 64 },
  ]);
  const log = (await control('/__sim/state')).log;
  assert.deepEqual([log.length, log[149].name, log[149].value], [150, 'c149', 0x3FC00000]);

  // While the device's count is read and confirmed, no other file can be taken.
  await control('/__sim/behaviour', {
    reply: { status: 200, body: JSON.stringify({ ok: true, error: null, data: { total_count: 150, pending_count: 0 } }), pause_s: 1 },
    count: 1, only: { method: 'GET', path: '/api/v1/log/status' },
  });
  await clickButton('Escribir log');
  assert.equal(await buttonDisabled('Elegir archivo'), true);
  await confirm('(150 registro(s)) y lo reemplaza con los 150 registro(s) del archivo');
  assert.equal(await buttonDisabled('Elegir archivo'), true);
  await app.click('#confirm-modal-cancel');
  await app.waitFor(`return ${buttonEnabled('Elegir archivo')} && ${buttonEnabled('Escribir log')};`);
  await contentHas('Importado (150 registro(s)).');
});

test('the "Crash log" page shows the restarts and downloads them as JSON', async () => {
  await app.execute(`[...document.querySelectorAll('#content .tab')].find((t) => t.textContent === 'Crash log').click();`);
  await contentHas('Boot #7 de esta build');
  // The counts come first; the rows follow with the page read.
  await app.waitFor('return document.querySelector("#content tbody td")?.textContent === "1";');
  const [row] = await cells();
  assert.deepEqual([row[0], row[2], row[3], row[4], row[5], row[6], row[9]], ['1', 'PANIC', '1', 'script', '—', 'sin core dump', '79 KB']);
  await contentHas('1 registro(s)');
  await contentHas('Página 1 de 1');

  await clickButton('Descargar');
  const saved = await saveFile('rtu-crash-log.json');
  const document = JSON.parse(saved);
  assert.deepEqual(Object.keys(document), ['exported_at', 'boot_count', 'total_count', 'entries']);
  assert.match(document.exported_at, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  assert.deepEqual([document.boot_count, document.total_count], [7, 1]);
  assert.deepEqual(document.entries, (await api('GET', 'crashlog/0/1')).data.entries);
  assert.ok(saved.startsWith('{\n  "exported_at"') && saved.endsWith('}'));

  await failNext('Crash log ilegible', 'GET', '/api/v1/crashlog/status');
  await clickButton('Actualizar');
  await contentHas('Crash log ilegible');
});

test('the whole log downloads in chunks, and clearing it leaves an empty first page', async () => {
  await app.click('#nav [data-page="log"]');
  await app.waitFor('return document.querySelector("#content tbody td")?.textContent === "150";');
  await control('/__sim/clear', {});
  await clickButton('Descargar todo');
  const csv = await saveFile('rtu-log.csv');
  const log = (await control('/__sim/state')).log;
  assert.equal(csv, [HEADER, ...log.map(csvLine)].join('\n'));
  assert.deepEqual((await recorded('/api/v1/log/')).map((r) => r.path), ['/api/v1/log/0/100', '/api/v1/log/100/50']);

  await clickButton('Borrar');
  await confirm('¿Borrar todo el log del equipo? Esta acción no se puede deshacer.');
  await app.click('#confirm-modal-continue');
  await contentHas('Borrado');
  assert.deepEqual(await cells(), [['Sin registros.']]);
  assert.equal((await control('/__sim/state')).log.length, 0);
  assert.ok((await recorded('/api/v1/log/0/0')).length >= 1);
  await clickButton('Descargar todo');
  await redStatus('Sin registros');

  // The counts read before a failed page read stand, and the downloads go by them.
  await api('POST', 'log/import', { reset: true, entries: [{ name: 'a', var_type: 0, parameter: 1, time: 1700000000 }] });
  await control('/__sim/behaviour', {
    reply: { status: 200, body: JSON.stringify({ ok: false, error: 'Log ocupado', data: null }) },
    count: 1, only: { method: 'GET', path: '/api/v1/log/0/1' },
  });
  await clickButton('Actualizar');
  await redStatus('Log ocupado');
  await contentHas('1 registros');
  assert.deepEqual(await cells(), [['Sin registros.']]);
  rmSync(join(dir, 'rtu-log.csv'));
  await clickButton('Descargar todo');
  assert.equal(await saveFile('rtu-log.csv'), `${HEADER}\n${csvLine((await control('/__sim/state')).log[0])}`);
});

test('without a device the log pages say so', async () => {
  await goOffline(app);
  await app.click('#nav [data-page="log"]');
  await contentHas('Esta funcionalidad solo está disponible en modos conectados.');
  assert.equal(await text(app, 'page-title'), 'Log');
  await app.click('#nav [data-page="maintenance"]');
  for (const [tab, wanted] of [['Clonar eventos', 'Esta funcionalidad solo está disponible en modo TCP/IP.'],
    ['Crash log', 'Esta funcionalidad solo está disponible en modos conectados.']]) {
    await app.execute(`[...document.querySelectorAll('#content .tab')].find((t) => t.textContent === arguments[0]).click();`, tab);
    await app.waitFor(`return document.querySelector('#content .tab.active')?.textContent === ${JSON.stringify(tab)}
      && document.querySelector('#content .card')?.textContent === ${JSON.stringify(wanted)};`);
  }
});
