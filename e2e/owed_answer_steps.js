// A device slow to answer, through the real window: it answers every request
// once and in order, but its answers reach the program seconds later, so the
// user ends a session or abandons a login while answers are still on their
// way. What each scenario returns is what the window showed. Every wait is
// bounded.
import { openNtpTab } from './config_steps.js';
import { until } from './harness.js';
import { fillLogin, waitText } from './login_steps.js';
import { loginScreen } from './session_steps.js';

export const RIGHT = 'admin';
export const WRONG = 'equivocada';
// Past the calls' own time-outs (15 s MQTT, 30 s Bluetooth LE) and the wait for earlier answers.
const OUTCOME_MS = 60_000;
// The reads of a page behind the Dashboard's, each some seconds.
const SLOW_READS_MS = 40_000;

const byId = "const byId = (id) => document.getElementById(id);";
// The frame's connection status, or the login screen's error, once either shows.
const OUTCOME = `${byId}
  if (!byId('frame').hidden) return { status: byId('side-status').textContent };
  return byId('login-error').hidden ? null : { error: byId('login-error').textContent };`;

const loginShown = (app) => app.waitFor("return !document.getElementById('login').hidden;");
const setPassword = (app, field, password) => app.execute(
  'document.getElementById(arguments[0]).value = arguments[1];', field, password);

/**
 * How to reach the slow device, for each kind. `uplink` is the relay of the
 * device's MQTT answers (from `startSlowUplink`), `bluez` the simulated
 * BlueZ with `btDevice` scanned.
 */
export function slowKinds({ address, topic, uplink, bluez, btDevice }) {
  const btRequests = () => JSON.parse(bluez.control('Requests', btDevice)).length;
  const btReplies = () => Number(bluez.control('Replies', btDevice));
  return {
    mqtt: {
      tab: 'mqtt',
      status: 'CONECTADO · MQTT',
      password: 'mqtt-rtu-pass',
      fields: { 'mqtt-host': address, 'mqtt-port': '1883', 'mqtt-topic': topic },
      // Requests the device received (it answers each at once); its answers still on their way.
      received: () => uplink.answers(topic).sent,
      onTheirWay: () => { const { sent, delivered } = uplink.answers(topic); return sent - delivered; },
    },
    bt: {
      tab: 'bt',
      status: 'CONECTADO · Bluetooth',
      password: 'bt-pass',
      fields: {},
      select: btDevice,
      // The stand-in answers each request it received after its reply delay.
      received: btRequests,
      onTheirWay: () => btRequests() - btReplies(),
    },
  };
}

async function fill(app, kind, password) {
  await fillLogin(app, kind.tab, { ...kind.fields, [kind.password]: password });
  if (kind.select) await app.execute("document.getElementById('bt-device').value = arguments[0];", kind.select);
}

// Presses "Conectar" and waits for the login's outcome; `ms` is how long it took.
async function connect(app) {
  await app.waitFor("return !document.getElementById('login-connect').disabled;", 20_000);
  const pressed = Date.now();
  await app.click('#login-connect');
  const outcome = await app.waitFor(OUTCOME, OUTCOME_MS);
  return { ...outcome, ms: Date.now() - pressed };
}

// The device has received more than `before` requests.
const deviceReceived = (kind, before) => until(() => kind.received() > before, 'the request reached the device', 10_000);

// Each scenario starts on the login screen with nothing owed by the device.
async function quietLoginScreen(app, kind) {
  await loginScreen(app);
  await until(() => kind.onTheirWay() === 0, 'the earlier answers arrived', 40_000);
}

/**
 * Rows 1 and 2: a login with `first` password; while its answer is on its
 * way, "Modo Offline", "Salir", and at once a login with `second`.
 */
export async function abandonedThenLogin(app, kind, first, second) {
  await quietLoginScreen(app, kind);
  await fill(app, kind, first);
  const before = kind.received();
  await app.click('#login-connect');
  await setPassword(app, kind.password, second);
  await deviceReceived(kind, before);
  await app.click('#login-offline');
  await waitText(app, 'side-status', 'OFFLINE');
  await app.click('#disconnect-btn');
  await loginShown(app);
  return connect(app);
}

/** Logs in with the right password and waits for the frame. */
export async function loggedIn(app, kind) {
  await quietLoginScreen(app, kind);
  await fill(app, kind, RIGHT);
  const outcome = await connect(app);
  if (outcome.status !== kind.status) throw new Error(`the login ended in ${JSON.stringify(outcome)}`);
}

// "Desconectar" once the device's answer to what the page just asked is on its way.
async function desconectarWhileAnswering(app, kind) {
  await until(() => kind.onTheirWay() > 0, 'an answer on its way', 20_000);
  await app.click('#disconnect-btn');
  await loginShown(app);
}

/** Row 3: "Desconectar" while the Dashboard's reads are answered, at once a login with a wrong password. */
export async function dashboardThenWrongLogin(app, kind) {
  await loggedIn(app, kind);
  await desconectarWhileAnswering(app, kind);
  await setPassword(app, kind.password, WRONG);
  return connect(app);
}

const ntpServerShown = (app) => app.execute("return document.querySelector('[data-field=\"ntpServer\"]').value;");

/**
 * Row 4: Comunicaciones → "Bluetooth / NTP", "Actualizar", "Desconectar"
 * while its reads are answered, the same login again; answers what the
 * Dashboard and the tab then show.
 */
export async function ntpRefreshThenLogin(app, kind) {
  await loggedIn(app, kind);
  await (await openNtpTab(app, SLOW_READS_MS)).refresh();
  await desconectarWhileAnswering(app, kind);
  const outcome = await connect(app);
  if (outcome.status !== kind.status) return { outcome };
  await app.waitFor(`${byId} return byId('content').textContent.includes('Huso horario');`, 20_000);
  const timezone = await app.execute(`return [...document.querySelectorAll('#content *')]
    .find((e) => e.children.length === 0 && e.textContent.startsWith('Huso horario'))?.textContent;`);
  await openNtpTab(app, SLOW_READS_MS);
  return { outcome, timezone, ntpServer: await ntpServerShown(app), status: await app.execute(OUTCOME) };
}

/**
 * Row 6: a live session whose peer stops answering (`peer.pause()`), then
 * "Desconectar"; answers whether the login screen showed while the peer was
 * still stopped, and the next login of the kind once it answers again.
 */
export async function desconectarFromHungPeer(app, kind, peer) {
  await loggedIn(app, kind);
  peer.pause();
  let shownWhileHung;
  let shownAfterMs = null;
  try {
    const pressed = Date.now();
    await app.click('#disconnect-btn');
    // Well short of the 25 s the system bus gives a call that is never answered.
    shownWhileHung = await loginShown(app).then(() => true, () => false);
    if (shownWhileHung) shownAfterMs = Date.now() - pressed;
  } finally {
    peer.resume();
  }
  await fill(app, kind, RIGHT);
  return { shownWhileHung, shownAfterMs, next: await connect(app) };
}
