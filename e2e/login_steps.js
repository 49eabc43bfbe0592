// What a technician does in the window, shared by the scenarios of each
// connection kind: fill the login form, connect, read the Dashboard, switch
// an output on the I/O page.
import assert from 'node:assert/strict';

export const text = (app, id) => app.execute('return document.getElementById(arguments[0])?.textContent ?? null;', id);

export const waitText = (app, id, expected, ms = 10_000) => app.waitFor(
  `return document.getElementById(${JSON.stringify(id)})?.textContent === ${JSON.stringify(expected)};`, ms);

/** Leaves the live session for the login screen and opens an offline session. */
export async function goOffline(app) {
  await app.click('#disconnect-btn');
  await app.waitFor("return !document.getElementById('login').hidden;");
  await app.click('#login-offline');
  await waitText(app, 'side-status', 'OFFLINE');
}

/** Picks the connection kind's tab and types each field's text over what it held. */
export async function fillLogin(app, kind, fields) {
  await app.click(`#login-form .tab[data-kind="${kind}"]`);
  for (const [id, value] of Object.entries(fields)) {
    await app.execute('document.getElementById(arguments[0]).value = "";', id);
    if (value !== '') await app.type(`#${id}`, value);
  }
}

/** Presses "Conectar", expects a refusal and waits out the retry countdown; resolves with the error line. */
export async function refusedLogin(app) {
  await app.click('#login-connect');
  await app.waitFor(`return !document.getElementById('login-error').hidden
    && document.getElementById('login-connect').textContent.startsWith('Reintentar');`, 20_000);
  const error = await text(app, 'login-error');
  assert.equal(await app.execute('return document.getElementById("frame").hidden;'), true);
  await waitText(app, 'login-connect', 'Conectar', 10_000);
  return error;
}

/** The ids of the login fields marked invalid. */
export const invalidFields = (app) => app.execute("return [...document.querySelectorAll('#login-form .invalid')].map((e) => e.id);");

/**
 * Presses "Conectar" and expects the frame of a live session: `status` in the
 * sidebar, `footer` in the footer.
 */
export async function acceptedLogin(app, status, footer = status) {
  await app.click('#login-connect');
  await waitText(app, 'side-status', status, 20_000);
  assert.equal(await text(app, 'footer-status'), footer);
  assert.equal(await text(app, 'page-title'), 'Inicio');
  assert.deepEqual(await app.execute(`const byId = (id) => document.getElementById(id);
    return [byId('side-dot').className, byId('import-btn').hidden, byId('export-btn').hidden,
      byId('disconnect-btn').textContent, byId('disconnect-btn').className];`),
  ['dot ok', false, false, 'Desconectar', 'btn danger']);
}

// What the Dashboard shows of the simulated device, whatever carries it.
const SIMULATED_DEVICE = ['87%', 'Carga completa', 'LAN conectado', '192.168.0.10', '24:6F:28:00:00:01', 'BG96',
  'RS-485', 'Libre', 'v5.0.03'];

/** Waits until the Dashboard shows the access kind, its target and the simulated device's data. */
export async function dashboardShows(app, access, target) {
  await waitText(app, 'side-model', 'Halvin DIN V2');
  const expected = [access, target, ...SIMULATED_DEVICE];
  const shown = `return ${JSON.stringify(expected)}.every((t) => document.getElementById('content').textContent.includes(t));`;
  await app.waitFor(shown).catch(async () => {
    const page = await app.execute("return document.getElementById('content').textContent;");
    assert.fail(`the Dashboard lacks some of ${JSON.stringify(expected)}: ${page}`);
  });
}

/** Switches output `n` on from the I/O page and waits for the page to confirm it. */
export async function switchOutputOn(app, n) {
  await app.click('#nav [data-page="io"]');
  const selector = `label.switch[data-out="${n}"]`;
  await app.waitFor(`return document.querySelector('${selector}')?.closest('.io-row').hidden === false;`);
  await app.waitFor(`return document.querySelector('#content .pill')?.textContent === 'ON';`);
  assert.equal(await app.execute(`return document.querySelector('${selector} input').checked;`), false);
  // Clear of the fixed footer, which would take the click.
  await app.execute(`document.querySelector('${selector}').scrollIntoView({ block: 'center' });`);
  await app.click(selector);
  await app.waitFor(`return document.getElementById('content').textContent.includes('OUT${n} encendida');`);
}

/**
 * From the Dashboard, ends the peer with `stopPeer()` and expects the login
 * screen back with the connection-lost text and the reconnect countdown.
 */
export async function peerGoesAway(app, stopPeer) {
  await app.click('#nav [data-page="dashboard"]');
  await stopPeer();
  await waitText(app, 'login-error', 'Se perdió la conexión con el equipo.', 15_000);
  assert.equal(await app.execute('return document.getElementById("frame").hidden;'), true);
  assert.match(await text(app, 'login-connect'), /^Reconectar \([1-6]s\)$/);
}
