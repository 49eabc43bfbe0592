// A login abandoned for offline mode, through the real window: the login's
// first step or its verification is held by a slow peer, the user presses
// "Modo Offline" and works offline, then the peer answers. What each
// scenario returns is what the user and the peers were left with. Every
// wait is bounded.
import { setTimeout as sleep } from 'node:timers/promises';
import { openNtpTab } from './config_steps.js';
import { until } from './harness.js';
import { fillLogin, text, waitText } from './login_steps.js';
import { simState } from './peers.js';

export const TOPIC = 'halvin/abandono';
export const BT_DEVICE = '24:6F:28:00:00:0C';
export const OFFLINE_SERVER = 'offline.edit';
export const NEXT_SERVER = 'offline.edit2';
export const SCRIPT = 'int a;\ntask {\n  a = 1;\n}';
// How long the window is watched after the peer has answered: an answer
// shows in the window within some ten milliseconds.
const WATCH_MS = 2_000;

const EDITOR = "document.querySelector('#sc-editor-card .cm-content')?.cmTile.root.view";
const BT_CLOSED = 'No hay conexión BT activa';
const MQTT_CLOSED = 'No hay sesión MQTT directa activa';

/**
 * The logins held by each peer. `peers`: { sim, broker, bluez, address }, the
 * simulated device serving MQTT (TOPIC) and ThingsBoard (port 8080), mosquitto
 * on port 1883 and the simulated BlueZ with BT_DEVICE scanned.
 */
export function loginKinds({ sim, broker, bluez, address }) {
  // Where the peer's account of the link stood when the hold began (one scenario runs at a time).
  let mark = 0;
  const simHold = (what, begin = () => {}) => ({
    hold: () => {
      begin();
      return sim.control('/__sim/hold', what);
    },
    reached: async () => (await sim.control('/__sim/held')).waiting > 0,
    release: () => sim.control('/__sim/release', {}),
  });
  // The program's MQTT clients that connected, and those that left, since the mark.
  const markBroker = () => { mark = broker.log().length; };
  const brokerSaw = (pattern) => [...broker.log().slice(mark).matchAll(pattern)].map(([, id]) => id);
  const mqttConnected = () => brokerSaw(/New client connected from \S+ as (tamvik-cfg-\d+)/g);
  const mqttLeft = () => brokerSaw(/Client (tamvik-cfg-\d+) (?:disconnected|closed its connection)\./g);
  const btLinks = () => JSON.parse(bluez.control('Links', BT_DEVICE));
  const markBt = () => { mark = btLinks().length; };
  // Up, then down again (a connect first drops an earlier link).
  const btClosed = () => {
    const events = btLinks().slice(mark);
    return events.includes('connect') && events.lastIndexOf('disconnect') > events.indexOf('connect');
  };
  const btRequests = () => JSON.parse(bluez.control('Requests', BT_DEVICE)).length;
  let requestsBefore = 0;
  // A peer stopped whole before "Conectar": the first step waits for it.
  const pausedPeer = (peer, begin, answered) => ({
    hold: () => {
      begin();
      peer.pause();
    },
    reached: () => true,
    release: () => peer.resume(),
    answered,
  });
  return {
    tcp: {
      tab: 'tcp',
      fields: { 'tcp-host': address, 'tcp-pass': 'admin' },
      first: simHold({ method: 'POST', path: '/api/v1/auth' }),
      deviceNtp: async () => (await simState(sim)).sections.ntp.server,
    },
    thingsboard: {
      tab: 'thingsboard',
      fields: { 'tb-server': `http://${address}:8080`, 'tb-user': 'tecnico@halvin.local', 'tb-pass': 'tb-secret', 'tb-device': 'halvin-1' },
      first: simHold({ method: 'POST', path: '/api/auth/login' }),
      verification: simHold({ rpc: 'getStatus' }),
      deviceNtp: async () => (await simState(sim)).sections.ntp.server,
    },
    mqtt: {
      tab: 'mqtt',
      fields: { 'mqtt-host': address, 'mqtt-port': '1883', 'mqtt-topic': TOPIC, 'mqtt-rtu-pass': 'admin' },
      // The program waits 5 s for the broker's CONNACK: the broker is held for less.
      first: pausedPeer(broker, markBroker, () => mqttConnected().length > 0),
      verification: simHold({ rpc: 'login' }, markBroker),
      linkCall: ['mqtt_rpc', MQTT_CLOSED],
      linkClosed: () => mqttConnected().some((id) => mqttLeft().includes(id)),
      deviceNtp: async () => (await simState(sim)).sections.ntp.server,
    },
    bt: {
      tab: 'bt',
      fields: { 'bt-pass': 'admin' },
      select: BT_DEVICE,
      first: pausedPeer(bluez, markBt, () => btLinks().slice(mark).includes('connect')),
      verification: {
        hold: () => {
          markBt();
          requestsBefore = btRequests();
          bluez.control('SetReplyBehaviour', BT_DEVICE, JSON.stringify({ hold: true }));
        },
        reached: () => btRequests() > requestsBefore,
        release: () => bluez.control('Release', BT_DEVICE),
      },
      linkCall: ['bt_rpc', BT_CLOSED],
      linkClosed: btClosed,
      deviceNtp: async () => JSON.parse(bluez.control('State', BT_DEVICE)).sections.ntp.server,
    },
  };
}

// What the window shows: the login screen or the frame, and their texts.
const seen = (app) => app.execute(`const byId = (id) => document.getElementById(id);
  const login = !byId('login').hidden;
  return login
    ? { screen: 'login', error: byId('login-error').hidden ? '' : byId('login-error').textContent,
      button: byId('login-connect').textContent, enabled: !byId('login-connect').disabled }
    : { screen: 'frame', page: byId('page-title').textContent, status: byId('side-status').textContent };`);

// Watches the window for WATCH_MS; answers the first view that differs from `expected`, or `expected`.
async function watch(app, expected) {
  const deadline = Date.now() + WATCH_MS;
  for (;;) {
    const now = await seen(app);
    if (JSON.stringify(now) !== JSON.stringify(expected) || Date.now() > deadline) return now;
    await sleep(50);
  }
}

// Back on the login screen with the connect button ready.
async function loginScreen(app) {
  if (await app.execute("return document.getElementById('login').hidden;")) {
    await app.click('#disconnect-btn');
    await app.waitFor("return !document.getElementById('login').hidden;");
  }
  await app.waitFor("return !document.getElementById('login-connect').disabled;", 20_000);
}

async function fill(app, kind) {
  await fillLogin(app, kind.tab, kind.fields);
  if (kind.select) await app.execute("document.getElementById('bt-device').value = arguments[0];", kind.select);
}

const ntpField = "document.querySelector('[data-field=\"ntpServer\"]')";

// Types `server` into the NTP tab and applies it.
async function applyNtp(app, steps, server) {
  await app.execute(`const f = ${ntpField}; f.value = arguments[0]; f.dispatchEvent(new Event('change'));`, server);
  await steps.apply();
  await app.waitFor("return document.querySelector('.comm-actions .muted')?.textContent !== '';");
  await app.waitFor("return !document.querySelector('.comm-actions .btn.primary').disabled;");
}

async function typeScript(app) {
  await app.click('#nav [data-page="script"]');
  await app.waitFor(`return !!${EDITOR};`);
  await app.execute(`const view = ${EDITOR};
    view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: arguments[0] }, userEvent: 'input' });`, SCRIPT);
}

const editorText = (app) => app.execute(`return ${EDITOR}?.state.doc.toString() ?? null;`);

// A call over the abandoned login's link: answered, or refused as no link is open.
async function linkCall(app, kind) {
  const [command, closed] = kind.linkCall;
  const outcome = await app.invoke(command, { method: 'getStatus', params: null });
  return outcome.error === closed ? `refused: ${closed}` : 'answered';
}

/**
 * One scenario: `row` 1 (an NTP server applied offline), 2 (a script typed
 * offline) or 3 (back to the login screen with "Salir"), the login of `kind`
 * held at its `step` ('first' or 'verification'); `beforeAnswer()` may turn
 * the peer's answer into a refusal.
 */
export async function abandonedLogin(app, kind, step, row, { beforeAnswer } = {}) {
  const hold = kind[step];
  const report = { row, step };
  await loginScreen(app);
  await fill(app, kind);
  const ntpBefore = await kind.deviceNtp();
  await hold.hold();
  let held = true;
  try {
    const pressed = Date.now();
    await app.click('#login-connect');
    await until(hold.reached, 'the held step reached its peer', 10_000);
    await app.click('#login-offline');
    await waitText(app, 'side-status', 'OFFLINE');
    if (row === 1) {
      await applyNtp(app, await openNtpTab(app), OFFLINE_SERVER);
      await waitText(app, 'side-status', 'OFFLINE *');
    } else {
      await typeScript(app);
    }
    if (row === 3) {
      await app.click('#disconnect-btn');
      await app.waitFor("return !document.getElementById('login').hidden;");
      report.afterSalir = await seen(app);
    }
    const before = await seen(app);
    report.releasedAfterMs = Date.now() - pressed;
    await beforeAnswer?.();
    await hold.release();
    held = false;
    if (hold.answered) await until(hold.answered, 'the held step answered', 10_000);
    report.seen = await watch(app, before);
    report.stayed = JSON.stringify(report.seen) === JSON.stringify(before);
  } finally {
    if (held) await hold.release();
  }
  if (row === 1) {
    // The user comes back to the NTP tab and applies once more.
    const steps = await openNtpTab(app);
    report.ntpShown = await app.execute(`return ${ntpField}.value;`);
    await applyNtp(app, steps, NEXT_SERVER);
    report.statusAfterApply = await text(app, 'side-status');
    report.deviceNtp = { before: ntpBefore, after: await kind.deviceNtp() };
  }
  if (row === 2) {
    await app.click('#nav [data-page="dashboard"]');
    await waitText(app, 'page-title', 'Inicio');
    await app.click('#nav [data-page="script"]');
    await app.waitFor(`return !!${EDITOR};`);
    report.editor = await editorText(app);
  }
  if (kind.linkCall) {
    report.linkClosed = await until(kind.linkClosed, 'the link closed', 5_000).then(() => true, () => false);
    report.linkCall = await linkCall(app, kind);
  }
  return report;
}

/** Lists the simulated Halvins in the Bluetooth form (a login needs a scan). */
export async function scanBluetooth(app) {
  await app.click('#login-form .tab[data-kind="bt"]');
  await app.click('#bt-scan');
  await app.waitFor(`return document.getElementById('bt-scan').textContent === 'Escanear'
    && [...document.getElementById('bt-device').options].some((o) => o.value === ${JSON.stringify(BT_DEVICE)});`, 15_000);
}
