// The SMS and Calendar pages through the real window against the simulated
// device: what the pages show, and what the device receives on "Aplicar".
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { encodeCalendarRecord } from '../ui/script/fields.js';
import { DeviceConstants as C } from '../ui/src/constants.js';
import { decodeLocalEvent, encodeLocalEvent } from '../ui/src/pages/localCalendarEvent.js';
import { ownLoopback, startApp, startSim } from './harness.js';
import { acceptedLogin, fillLogin, goOffline, text, waitText } from './login_steps.js';
import { simState, startBroker } from './peers.js';

const BROKER_PORT = 1883;
const SIM_ADDRESS = await ownLoopback([80, 502, BROKER_PORT]);
const TOPIC = 'halvin/sms-calendar';
const MARKUP = '<img src=x onerror="window.__pwned=1">';
// A variable name holds 17 bytes.
const NAME = '<b>modo</b>';

let app;
let sim;
let broker;

const simUrl = (path) => `http://${sim.host}${path}`;
const sections = async () => (await simState(sim)).sections;
// Writes sections into the device as another client would.
async function seed(data) {
  const token = await (await fetch(simUrl('/__sim/token'), { signal: AbortSignal.timeout(5_000) })).json();
  await fetch(simUrl('/api/v1/config/x'), {
    method: 'POST', headers: { 'X-Token': token }, body: JSON.stringify(data), signal: AbortSignal.timeout(5_000),
  });
}
// The device refuses the next `method path` with `error` (only that one, so
// the shell's status watchdog cannot take the refusal).
const failNext = (error, method, path) => fetch(simUrl('/__sim/behaviour'), {
  method: 'POST',
  body: JSON.stringify({
    reply: { status: 200, body: JSON.stringify({ ok: false, error, data: null }), content_type: 'application/json' },
    count: 1, only: { method, path },
  }),
  signal: AbortSignal.timeout(5_000),
});

// Sets a field as typing would and tells the page.
const setField = (id, value) => app.execute(`const field = document.getElementById(arguments[0]);
  field.value = arguments[1];
  field.dispatchEvent(new Event('input', { bubbles: true }));
  field.dispatchEvent(new Event('change', { bubbles: true }));`, id, value);
// Clear of the fixed footer, which would take the click.
async function press(css) {
  await app.execute('document.querySelector(arguments[0]).scrollIntoView({ block: "center" });', css);
  await app.click(css);
}
const enabled = (id) => app.waitFor(`return document.getElementById(${JSON.stringify(id)})?.disabled === false;`);
const statusIs = async (id, expected, kind) => {
  await waitText(app, id, expected);
  assert.equal(await app.execute('return document.getElementById(arguments[0]).className;', id), kind);
};
const noMarkupRan = async () => assert.equal(
  await app.execute('return document.querySelectorAll("img[src=x]").length + (window.__pwned ?? 0);'), 0);

before(async () => {
  broker = await startBroker(SIM_ADDRESS, BROKER_PORT);
  sim = await startSim(SIM_ADDRESS, ['--mqtt', `${SIM_ADDRESS}:${BROKER_PORT}`, '--topic', TOPIC]);
  app = await startApp();
  await fillLogin(app, 'tcp', { 'tcp-host': SIM_ADDRESS, 'tcp-pass': 'admin' });
  await acceptedLogin(app, 'CONECTADO · TCP/IP', `CONECTADO · TCP/IP · ${SIM_ADDRESS}`);
});
after(async () => {
  await app?.quit();
  await sim?.stop();
  await broker?.stop();
});

test('SMS: the page shows the device section and applies the edited one', async () => {
  await seed({ sms: { phones: ['111', '', '+54 "9" 333'], messages: ['Hola', MARKUP], incoming: 7 } });
  await app.click('#nav [data-page="sms"]');
  await enabled('btn-save');
  assert.equal(await app.execute('return document.getElementById("sms-count").value;'), '3');
  assert.deepEqual(await app.execute(`return [...document.querySelectorAll('#phones-list input:not([type=checkbox])')]
    .map((input) => input.value);`), ['111', '', '+54 "9" 333']);
  assert.equal(await text(app, 'sms-chars-left'), `Caracteres disponibles: ${600 - 5 - MARKUP.length - 1}`);

  await setField('sms-new-msg', '  Alarma activa \n');
  await press('#btn-add-msg');
  assert.equal(await app.execute('return document.getElementById("sms-new-msg").value;'), '');
  await press('#messages-list .io-row:first-child button');
  assert.equal(await text(app, 'messages-list'), `0\u00a0\u00a0${MARKUP}✕1\u00a0\u00a0Alarma activa✕`);
  await noMarkupRan();

  await setField('sms-count', '2');
  await setField(await app.execute(`const input = document.querySelector('#phones-list input');
    input.id = 'phone-0'; return input.id;`), '999');
  await press('#btn-save');
  await statusIs('sms-status', 'Guardado', 'muted state-ok');
  assert.deepEqual((await sections()).sms, { phones: ['999', '', '', '', ''], messages: [MARKUP, 'Alarma activa'], incoming: 3 });
});

test('SMS: a message that does not fit is refused; device refusals are shown as they come', async () => {
  // 54 characters are taken; four messages of 120 fit, a fifth does not.
  for (let i = 0; i < 5; i += 1) {
    await setField('sms-new-msg', 'x'.repeat(120));
    await press('#btn-add-msg');
  }
  await statusIs('sms-status', 'No hay espacio suficiente para ese mensaje', 'muted state-off');
  assert.equal((await app.execute('return document.getElementById("sms-new-msg").value;')).length, 120);

  await failNext('Memoria llena', 'POST', '/api/v1/config/sms');
  await press('#btn-save');
  await statusIs('sms-status', 'Memoria llena', 'muted state-off');
  assert.equal((await sections()).sms.messages.length, 2);

  // A page whose read failed offers no write.
  await failNext('Módulo ocupado', 'GET', '/api/v1/config/sms');
  await app.click('#nav [data-page="sms"]');
  await statusIs('sms-status', 'Módulo ocupado', 'muted state-off');
  assert.equal(await app.execute('return document.getElementById("btn-save").disabled;'), true);
});

test('SMS: a long message without spaces wraps inside its card', async () => {
  const long = 'x'.repeat(300);
  await seed({ sms: { phones: ['111', '', '', '', ''], messages: ['Hola', long], incoming: 1 } });
  await app.click('#nav [data-page="sms"]');
  await enabled('btn-save');
  const seen = await app.execute(`const box = (e) => e.getBoundingClientRect();
    const row = document.querySelector('#messages-list .io-row:last-child');
    const card = box(row.closest('.card'));
    const remove = box(row.querySelector('button'));
    return { row: box(row).width <= card.width, remove: remove.right <= card.right && remove.right <= innerWidth,
      page: document.documentElement.scrollWidth <= innerWidth, text: row.textContent };`);
  assert.deepEqual(seen, { row: true, remove: true, page: true, text: `1\u00a0\u00a0${long}✕` });
});

const variable = (address, type, name) => encodeCalendarRecord({ address, varType: C.TYPE_CALENDAR | type, length: 1, name });
const variables = new Map([[10, { varType: C.TYPE_CALENDAR | C.TYPE_FLOAT }], [12, { varType: C.TYPE_CALENDAR | C.TYPE_INT }]]);
const seconds = (local) => new Date(local).getTime() / 1000;
const floatEvent = {
  address: 10, value: 2.5, tsStart: seconds('2026-03-02T14:00'), tsEnd: seconds('2026-03-02T16:00'), periodDays: 0, recurrenceEnd: 0,
};
// Its variable is gone from the script: the bytes go back as they came.
const orphan = Buffer.from([0, 0, 0, 0, 1, 0, 0, 0, 40, 0, 0x12, 0x34, 0x56, 0x78, 0, 0, 0, 0, 0, 0]).toString('base64');
const rows = () => app.execute(`return [...document.querySelectorAll('#ev-rows tr')]
  .map((row) => [...row.cells].slice(0, 2).map((cell) => cell.textContent));`);

test('Calendar: events are listed, added in the dialog and applied with the mode', async () => {
  await seed({
    script: {
      asm: 'QUJD', calendar: [variable(10, C.TYPE_FLOAT, 'setpoint'), variable(12, C.TYPE_INT, NAME)],
      local_calendar: [encodeLocalEvent(floatEvent, variables), 'AAAA', orphan], enable_calendar: 1,
    },
  });
  await app.click('#nav [data-page="eventos"]');
  await enabled('btn-save');
  assert.deepEqual(await rows(), [['Variable eliminada (addr 40)', '2018915346'], ['setpoint', '2.50']]);
  assert.equal(await app.execute('return document.getElementById("cal-mode").value;'), '1');

  // A dialog that is not complete stays open and says why.
  await press('#btn-add-event');
  await waitText(app, 'ev-modal-title', 'Agregar evento');
  assert.deepEqual(await app.execute("return [...document.getElementById('ev-var').options].map((o) => o.textContent);"),
    [`${NAME} (entero)`, 'setpoint (float)']);
  await press('#ev-modal-save');
  await statusIs('ev-status', 'Completá fecha/hora de inicio y fin', 'muted state-off');
  assert.equal(await app.execute('return document.querySelector(".modal:not([hidden]) #ev-modal-save") !== null;'), true);

  await setField('ev-start', '2026-03-01T08:00');
  await setField('ev-end', '2026-03-01T09:30');
  // The number field hides typed text it cannot read: not an empty value.
  await app.type('#ev-value', 'abc');
  await press('#ev-modal-save');
  await statusIs('ev-status', 'Ingresá un valor numérico', 'muted state-off');
  await setField('ev-value', '-3');
  await press('#ev-repeat + span');
  await press('#ev-repeat-opts [data-frequency="custom"]');
  await setField('ev-period-days', '3');
  await setField('ev-rec-end', '2026-04-01');
  await press('#ev-modal-save');
  await app.waitFor('return document.querySelector(".modal:not([hidden]) #ev-modal-save") === null;');
  assert.deepEqual((await rows()).map(([name]) => name), ['Variable eliminada (addr 40)', NAME, 'setpoint']);
  await noMarkupRan();

  // Editing shows the event as stored.
  await press('#ev-rows tr:last-child button');
  await waitText(app, 'ev-modal-title', 'Editar evento');
  assert.deepEqual(await app.execute(`const value = (id) => document.getElementById(id).value;
    return [value('ev-var'), value('ev-value'), value('ev-start'), value('ev-end'), document.getElementById('ev-repeat').checked];`),
  ['10', '2.5', '2026-03-02T14:00', '2026-03-02T16:00', false]);
  await press('#ev-modal-cancel');

  await setField('cal-mode', '2');
  await press('#btn-save');
  await statusIs('ev-status', 'Guardado', 'muted state-ok');
  const script = (await sections()).script;
  assert.equal(script.enable_calendar, 2);
  assert.equal(script.asm, 'QUJD');
  assert.equal(script.calendar.length, 2);
  assert.deepEqual(script.local_calendar[0], orphan);
  assert.deepEqual(decodeLocalEvent(script.local_calendar[1], variables), {
    address: 12, value: -3, tsStart: seconds('2026-03-01T08:00'), tsEnd: seconds('2026-03-01T09:30'),
    periodDays: 3, recurrenceEnd: seconds('2026-04-01T00:00'),
  });
  assert.deepEqual(decodeLocalEvent(script.local_calendar[2], variables), floatEvent);
  assert.equal(script.local_calendar.length, 3);
});

test('Calendar: a refused write and a failed read are shown as they come', async () => {
  await failNext('Script en uso', 'POST', '/api/v1/config/script');
  await press('#btn-save');
  await statusIs('ev-status', 'Script en uso', 'muted state-off');

  await failNext('Módulo ocupado', 'GET', '/api/v1/config/script');
  await press('#btn-reload');
  await statusIs('ev-status', 'Módulo ocupado', 'muted state-off');
  assert.equal((await rows()).length, 3);

  // A mode the page does not know selects nothing and is written as 0.
  await seed({ script: { enable_calendar: 3 } });
  await press('#btn-reload');
  await statusIs('ev-status', 'Listo', 'muted state-ok');
  assert.equal(await app.execute('return document.getElementById("cal-mode").selectedIndex;'), -1);
  await press('#btn-save');
  await statusIs('ev-status', 'Guardado', 'muted state-ok');
  assert.equal((await sections()).script.enable_calendar, 0);
});

test('offline: both pages edit the configuration held in memory', async () => {
  await goOffline(app);

  await app.click('#nav [data-page="eventos"]');
  await enabled('btn-save');
  assert.equal(await text(app, 'btn-save'), 'Guardar');
  assert.deepEqual(await app.execute(`const byId = (id) => document.getElementById(id);
    return [byId('ev-empty-hint').hidden, byId('btn-add-event').disabled, byId('ev-rows').textContent];`),
  [false, true, 'Sin eventos locales configurados.']);

  await app.click('#nav [data-page="sms"]');
  await enabled('btn-save');
  assert.equal(await text(app, 'messages-list'), 'Sin mensajes predefinidos.');
  await setField('sms-new-msg', 'Sin conexión');
  await press('#btn-add-msg');
  await press('#btn-save');
  await statusIs('sms-status', 'Guardado', 'muted state-ok');
  await app.click('#nav [data-page="sms"]');
  await enabled('btn-save');
  assert.equal(await text(app, 'messages-list'), '0\u00a0\u00a0Sin conexión✕');
});

test('MQTT: a refusal inside the device reply is shown, never taken as read or saved', async () => {
  await app.click('#disconnect-btn');
  await app.waitFor("return !document.getElementById('login').hidden;");
  await fillLogin(app, 'mqtt', {
    'mqtt-host': SIM_ADDRESS, 'mqtt-port': String(BROKER_PORT), 'mqtt-topic': TOPIC, 'mqtt-rtu-pass': 'admin',
  });
  await acceptedLogin(app, 'CONECTADO · MQTT');
  for (const [page, module, status] of [['sms', 'sms', 'sms-status'], ['eventos', 'script', 'ev-status']]) {
    await sim.control('/__sim/rpc_refuse', { method: 'getConfig', params: module, error: 'Módulo ocupado' });
    await app.click(`#nav [data-page="${page}"]`);
    await statusIs(status, 'Módulo ocupado', 'muted state-off');
    assert.equal(await app.execute('return document.getElementById("btn-save").disabled;'), true);
    await press('#btn-reload');
    await enabled('btn-save');
    await sim.control('/__sim/rpc_refuse', { method: 'setConfig', error: 'Memoria llena' });
    await press('#btn-save');
    await statusIs(status, 'Memoria llena', 'muted state-off');
  }
});
