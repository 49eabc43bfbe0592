// What one session started never goes on in the next, through the real
// window with two simulated devices A and B: a tab's second write, a chunked
// log import, an abandoned login's link and calls.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { ownLoopback, startApp, startSim } from './harness.js';
import { startBroker } from './peers.js';
import {
  abandonedTwiceThenTcp, cloneAcrossSessions, cloneCsv, MEANT_FOR_A, ntpAcrossSessions,
} from './session_steps.js';

const TOPIC = 'halvin/sesiones';
const ADDRESS_A = await ownLoopback([80, 502, 1883]);
const ADDRESS_B = await ownLoopback([80, 502]);

let broker;
let devices;
let app;
let dir;

before(async () => {
  dir = mkdtempSync(join(tmpdir(), 'tamvik-e2e-sessions-'));
  broker = await startBroker(ADDRESS_A, 1883);
  devices = {
    a: await startSim(ADDRESS_A, ['--mqtt', `${ADDRESS_A}:1883`, '--topic', TOPIC]),
    b: await startSim(ADDRESS_B),
  };
  app = await startApp();
});
after(async () => {
  await app?.quit();
  await devices?.a.stop();
  await devices?.b.stop();
  await broker?.stop();
  if (dir) rmSync(dir, { recursive: true, force: true });
});

// What the next session, device B or A again or the offline document, got of A's write.
function nothingOfA(seen) {
  assert.notEqual(seen.before.b, MEANT_FOR_A);
  assert.equal(seen.after.b, seen.before.b, `${seen.next}: B's NTP server unchanged`);
  assert.equal(seen.ntpWrites.b, 0, `${seen.next}: no NTP write reached B`);
  assert.equal(seen.ntpWrites.a, 0, `${seen.next}: the NTP write was not sent once the session ended`);
  assert.equal(seen.after.a, seen.before.a, `${seen.next}: A keeps its NTP server`);
  if (seen.next === 'offline') assert.equal(seen.status, 'OFFLINE', 'the offline document untouched');
}

test("A's NTP write held, \"Desconectar\", then B: nothing of it reaches B", async (t) => {
  const seen = await ntpAcrossSessions(app, devices, 'B');
  t.diagnostic(JSON.stringify(seen));
  nothingOfA(seen);
});

test("A's NTP write held, \"Desconectar\", then offline mode or A again: nothing of it is sent in the next session", async (t) => {
  const seen = [];
  for (const next of ['offline', 'A again']) seen.push(await ntpAcrossSessions(app, devices, next));
  t.diagnostic(JSON.stringify(seen));
  seen.forEach(nothingOfA);
});

// The import's page goes with A's session: its last word is read from the
// page's node kept aside, which the user no longer sees; the user sees B's
// session with nothing of A's import.
test('"Clonar eventos" with chunk 2 held, "Desconectar", then B: B\'s log untouched, the import ended after chunk 1, and B\'s window shows nothing of it', async (t) => {
  const file = join(dir, 'a.csv');
  writeFileSync(file, cloneCsv());
  const seen = await cloneAcrossSessions(app, devices, file);
  t.diagnostic(JSON.stringify(seen));
  assert.deepEqual(seen.chunks, { a: 2, b: 0 });
  assert.equal(seen.log.bAfter, seen.log.bBefore, "B's log untouched");
  assert.match(seen.importSaid, /^Error después de importar 100 \/ 250 registros/, 'the import stopped with a failure on its own page');
  assert.deepEqual(seen.seen, { status: `CONECTADO · TCP/IP · ${devices.b.host}`, error: null, cloneStatus: '' },
    "B's session, no error of A's import, B's \"Clonar eventos\" untouched");
});

// The abandoned calls' native time-outs are 15 s: far beyond this bound.
const startedAtOnce = (seen) => assert.ok(seen.firstRequestMs !== null && seen.firstRequestMs < 5_000,
  `the first request went out after ${seen.firstRequestMs} ms`);

test('two TCP/IP logins abandoned in their first step: the next TCP/IP login, to B, starts at once', async (t) => {
  const seen = await abandonedTwiceThenTcp(app, {
    held: devices.a, hold: { method: 'POST', path: '/api/v1/auth' },
    login: { tab: 'tcp', fields: { 'tcp-host': ADDRESS_A, 'tcp-pass': 'admin' } }, target: devices.b,
  });
  t.diagnostic(JSON.stringify(seen));
  startedAtOnce(seen);
});

test('two MQTT logins abandoned in their verification: both clients leave, and the next TCP/IP login starts at once', async (t) => {
  const seen = await abandonedTwiceThenTcp(app, {
    held: devices.a, hold: { rpc: 'login' }, broker, target: devices.a,
    login: { tab: 'mqtt', fields: { 'mqtt-host': ADDRESS_A, 'mqtt-port': '1883', 'mqtt-topic': TOPIC, 'mqtt-rtu-pass': 'admin' } },
  });
  t.diagnostic(JSON.stringify(seen));
  assert.deepEqual(seen.clients, { connected: 2, left: 2 }, 'the broker saw both clients leave');
  assert.equal(seen.consoleMqttRpc, 'No hay sesión MQTT directa activa', 'no MQTT link is left to reach the device');
  startedAtOnce(seen);
});
