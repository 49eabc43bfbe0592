// A session changed while a page is still working, through the real window,
// with two simulated devices A and B: a write of A held by A, "Desconectar",
// then another session. What each scenario returns is what the devices, the
// offline document and the page were left with. Every wait is bounded.
import { setTimeout as sleep } from 'node:timers/promises';
import { openNtpTab, simControls } from './config_steps.js';
import { until } from './harness.js';
import { fillLogin, text, waitText } from './login_steps.js';
import { simState } from './peers.js';

export const MEANT_FOR_A = 'meant.for.A';
// How long the devices are watched after A has answered: the next call of a
// flow follows its answer within some ten milliseconds.
const WATCH_MS = 2_000;
const CLONE_ROWS = 250;

const held = (sim) => async () => (await sim.control('/__sim/held')).waiting > 0;
const ntpOf = async (sim) => (await simState(sim)).sections.ntp.server;
const loginShown = (app) => app.waitFor("return !document.getElementById('login').hidden;");

/** Back on the login screen with the connect button ready. */
export async function loginScreen(app) {
  if (await app.execute("return document.getElementById('login').hidden;")) {
    await app.click('#disconnect-btn');
    await loginShown(app);
  }
  await app.waitFor("return !document.getElementById('login-connect').disabled;", 20_000);
}

export async function loginTcp(app, sim) {
  await fillLogin(app, 'tcp', { 'tcp-host': sim.host, 'tcp-pass': 'admin' });
  await app.click('#login-connect');
  await waitText(app, 'side-status', 'CONECTADO · TCP/IP', 20_000);
}

// The session the user opens after "Desconectar".
const nextSessions = {
  B: (app, { b }) => loginTcp(app, b),
  offline: async (app) => {
    await app.click('#login-offline');
    await waitText(app, 'side-status', 'OFFLINE');
  },
  'A again': (app, { a }) => loginTcp(app, a),
};

async function desconectar(app) {
  await app.click('#disconnect-btn');
  await loginShown(app);
}

// The devices' requests to `path` since they were cleared.
const requestsTo = async (sim, path) => (await sim.control('/__sim/requests')).filter((r) => r.method === 'POST' && r.path === path);

/**
 * Row 1 (`next` 'B') and row 3 ('offline', 'A again'): A's Bluetooth / NTP
 * tab applies MEANT_FOR_A while A holds the Bluetooth write; "Desconectar";
 * the next session opens; then A answers.
 */
export async function ntpAcrossSessions(app, devices, next) {
  const { a, b } = devices;
  await loginScreen(app);
  await loginTcp(app, a);
  const steps = await openNtpTab(app);
  const before = { a: await ntpOf(a), b: await ntpOf(b) };
  await Promise.all([a, b].map((sim) => sim.control('/__sim/clear', {})));
  await app.execute(`const f = document.querySelector('[data-field="ntpServer"]');
    f.value = arguments[0]; f.dispatchEvent(new Event('change'));`, MEANT_FOR_A);
  await a.control('/__sim/hold', { method: 'POST', path: '/api/v1/config/bt' });
  try {
    await steps.apply();
    await until(held(a), "A holds the tab's Bluetooth write", 10_000);
    await desconectar(app);
    await nextSessions[next](app, devices);
  } finally {
    await a.control('/__sim/release', {});
  }
  await sleep(WATCH_MS);
  const ntpWrites = async (sim) => (await simControls(sim).writesTo('ntp')).length;
  return {
    next,
    before,
    after: { a: await ntpOf(a), b: await ntpOf(b) },
    ntpWrites: { a: await ntpWrites(a), b: await ntpWrites(b) },
    status: await text(app, 'side-status'),
  };
}

/** A log CSV of `rows` entries, as the Log page saves it. */
export const cloneCsv = (rows = CLONE_ROWS) => ['N;Variable;Valor;Fecha y hora;VarType;UnixTime',
  ...Array.from({ length: rows }, (_, i) => `${i + 1};a${i};${i};x;0;${1600000000 + i}`)].join('\n');

const CLONE_STATUS = "return [...document.querySelectorAll('#content .card div.muted')].at(-1).textContent;";

async function openCloneTab(app) {
  await app.click('#nav [data-page="maintenance"]');
  await app.waitFor("return [...document.querySelectorAll('#content .tab')].some((t) => t.textContent === 'Clonar eventos');");
  await app.execute("[...document.querySelectorAll('#content .tab')].find((t) => t.textContent === 'Clonar eventos').click();");
  await app.waitFor("return !!document.getElementById('clone-file');");
}

/**
 * Row 2: "Clonar eventos" on A writes `file` (CLONE_ROWS rows, in chunks of
 * 100) while A holds chunk 2; "Desconectar"; log in to B; then A answers.
 * `importSaid` is the import's last word in the status line of its page,
 * which had gone with A's session: the user never sees it, it tells how the
 * import's flow ended. `seen` is what the user sees then: B's session, the
 * footer's error line, and the status line of B's "Clonar eventos" opened
 * again.
 */
export async function cloneAcrossSessions(app, devices, file) {
  const { a, b } = devices;
  await loginScreen(app);
  await loginTcp(app, a);
  await openCloneTab(app);
  await app.type('#clone-file', file);
  await app.waitFor(`return document.getElementById('content').textContent.includes('${CLONE_ROWS} registro(s) listos para importar.');`);
  const bLog = (await simState(b)).log.length;
  await Promise.all([a, b].map((sim) => sim.control('/__sim/clear', {})));
  await a.control('/__sim/hold', { method: 'POST', path: '/api/v1/log/import', after: 1 });
  try {
    // The page's status line, kept to be read after the page has gone.
    await app.execute(`const card = document.querySelector('#content .card');
      window.cloneStatusLine = [...card.querySelectorAll('div.muted')].at(-1);
      [...card.querySelectorAll('button')].find((x) => x.textContent === 'Escribir log').click();`);
    await app.waitFor('return document.getElementById("confirm-modal-continue") !== null;');
    await app.click('#confirm-modal-continue');
    await until(held(a), 'A holds chunk 2', 10_000);
    await desconectar(app);
    await loginTcp(app, b);
  } finally {
    await a.control('/__sim/release', {});
  }
  await sleep(WATCH_MS);
  const seen = await app.execute(`const byId = (id) => document.getElementById(id);
    return { status: byId('footer-status').textContent, error: byId('footer-error').hidden ? null : byId('footer-error').textContent };`);
  await openCloneTab(app);
  seen.cloneStatus = await app.execute(CLONE_STATUS);
  return {
    chunks: { a: (await requestsTo(a, '/api/v1/log/import')).length, b: (await requestsTo(b, '/api/v1/log/import')).length },
    log: { a: (await simState(a)).log.length, bBefore: bLog, bAfter: (await simState(b)).log.length },
    importSaid: await app.execute('return window.cloneStatusLine.textContent;'),
    seen,
  };
}

/**
 * Rows 5 and 6: two logins held by `held` (a simulated device) in the step
 * `hold` (a /__sim/hold body), each abandoned ("Modo Offline", "Salir") at
 * once, then a TCP/IP login to `target`. `login`: the login tab and its
 * fields; `broker`: for MQTT logins, the broker whose log shows the clients.
 */
export async function abandonedTwiceThenTcp(app, { held: peer, hold, login, target, broker }) {
  await loginScreen(app);
  const mark = broker?.log().length ?? 0;
  const brokerSaw = (pattern) => [...(broker?.log() ?? '').slice(mark).matchAll(pattern)].map(([, id]) => id);
  const connected = () => brokerSaw(/New client connected from \S+ as (tamvik-cfg-\d+)/g);
  const left = () => brokerSaw(/Client (tamvik-cfg-\d+) (?:disconnected|closed its connection)\./g);
  const report = {};
  await peer.control('/__sim/hold', hold);
  try {
    for (let i = 1; i <= 2; i += 1) {
      await fillLogin(app, login.tab, login.fields);
      await app.click('#login-connect');
      // A second link of a kind waits for the first one's close.
      await until(async () => (await peer.control('/__sim/held')).waiting >= i, `login ${i} held`, 25_000);
      await app.click('#login-offline');
      await waitText(app, 'side-status', 'OFFLINE');
      await desconectar(app);
      await app.waitFor("return !document.getElementById('login-connect').disabled;", 20_000);
    }
    const abandonedAt = Date.now();
    await target.control('/__sim/clear', {});
    await fillLogin(app, 'tcp', { 'tcp-host': target.host, 'tcp-pass': 'admin' });
    const pressed = Date.now();
    await app.click('#login-connect');
    const firstRequest = async () => (await target.control('/__sim/requests')).some((r) => r.path === '/api/v1/auth');
    // Bounded well past a loaded machine's delays and past the abandoned calls' native time-outs.
    report.firstRequestMs = await until(firstRequest, 'the TCP/IP login sent', 25_000).then(() => Date.now() - pressed, () => null);
    await waitText(app, 'side-status', 'CONECTADO · TCP/IP', 30_000);
    if (broker) {
      const bothLeft = () => connected().length === 2 && connected().every((id) => left().includes(id));
      report.bothLeftMs = await until(bothLeft, 'both MQTT clients left', 20_000).then(() => Date.now() - abandonedAt, () => null);
      report.clients = { connected: connected().length, left: connected().filter((id) => left().includes(id)).length };
      const call = await app.invoke('mqtt_rpc', { method: 'getStatus', params: null });
      report.consoleMqttRpc = call.error ?? 'answered';
    }
  } finally {
    await peer.control('/__sim/release', {});
  }
  return report;
}
