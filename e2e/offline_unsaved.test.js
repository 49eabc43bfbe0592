// An offline session marks unsaved edits at once: every page's write to the
// document shows "OFFLINE *", so nobody closes the window thinking all is saved.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { startApp } from './harness.js';
import { text, waitText } from './login_steps.js';

let app;

before(async () => { app = await startApp(); });
after(async () => { await app?.quit(); });

async function newOfflineSession() {
  if (await app.execute("return document.getElementById('login').hidden;")) {
    await app.click('#disconnect-btn');
    await app.waitFor("return !document.getElementById('login').hidden;");
  }
  await app.click('#login-offline');
  await waitText(app, 'side-status', 'OFFLINE');
}

async function openTab(page, tab) {
  await app.click(`#nav [data-page="${page}"]`);
  if (tab) {
    await app.waitFor(`return [...document.querySelectorAll('#content .tabs .tab')].some((t) => t.textContent === ${JSON.stringify(tab)});`);
    await app.execute(`[...document.querySelectorAll('#content .tabs .tab')].find((t) => t.textContent === arguments[0]).click();`, tab);
  }
}

// Clicks the page's write button once its read has offered it.
async function save() {
  const button = "[...document.querySelectorAll('#content button')].find((b) => b.textContent === 'Guardar' && !b.disabled && !b.hidden)";
  await app.waitFor(`return !!${button};`);
  await app.execute(`const b = ${button}; b.scrollIntoView({ block: 'center' }); b.click();`);
}

async function compileScript() {
  await app.waitFor("return document.getElementById('sc-compile')?.disabled === false && !!document.querySelector('#sc-editor-card .cm-content');");
  await app.execute(`const view = document.querySelector('#sc-editor-card .cm-content').cmTile.root.view;
    view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: 'int a;\\ntask {\\n  a = 1;\\n}' }, userEvent: 'input' });`);
  await app.execute("document.getElementById('sc-compile').click();");
}

// [what is written, page, tab, the write]
const writes = [
  ['LAN', 'communications', 'LAN', save],
  ['Serial y Modbus', 'communications', 'Serial y Modbus', save],
  ['Módem', 'communications', 'Módem', save],
  ['Bluetooth / NTP', 'communications', 'Bluetooth / NTP', save],
  ['MQTT', 'communications', 'MQTT', save],
  ['LoRa', 'communications', 'LoRa', save],
  ['SMS', 'sms', null, save],
  ['Calendario', 'eventos', null, save],
  ['I/O', 'io', null, save],
  ['Inicio', 'dashboard', null, save],
  ['Script (compilar)', 'script', null, compileScript],
];

test('each offline write, from any page, shows OFFLINE * in the header at once', async () => {
  for (const [name, page, tab, write] of writes) {
    await newOfflineSession();
    await openTab(page, tab);
    await write();
    await waitText(app, 'side-status', 'OFFLINE *', 3_000).catch(() => assert.fail(`${name}: the header still reads ${'OFFLINE'}`));
    assert.equal(await text(app, 'footer-status'), 'OFFLINE *', name);
  }
});
