import assert from 'node:assert/strict';
import { beforeEach, test } from 'node:test';
import { connectBluetooth, connectMqtt, connectTcp, connectThingsBoard } from './connect.js';
import { bridge, holdReplies, turnUntil } from './fakeBridge.js';
import { LoginAbandoned } from './loginAttempt.js';
import { currentSession, disconnectSession, onNewSession, onScriptCrc, startOffline } from './session.js';
import { lastModelInfo } from './statusCache.js';

console.debug = () => {};
console.error = () => {};

const { calls } = bridge;
const sent = () => calls.map(([command]) => command);
const status = { model: 2, module: { ext0: 15, ext1: 15 }, script_crc: 77 };
const outcome = (promise) => promise.then(() => 'opened', (error) => (error instanceof LoginAbandoned ? 'abandoned' : error.message));

let told = [];
onNewSession(() => told.push('new session'));
onScriptCrc((crc) => told.push(`crc ${crc}`));

// No session, nothing sent, nothing told.
async function fresh() {
  bridge.reset();
  await disconnectSession();
  calls.length = 0;
  told = [];
}

beforeEach(fresh);

// [kind, login, [its steps, each [command, its answer, a failure]], the command closing its link]
const kinds = [
  ['tcp', () => connectTcp('10.0.0.5', 'pw'), [['rtu_auth', 'tok', 'Contraseña incorrecta']], null],
  ['thingsboard', () => connectThingsBoard('https://tb', 'u', 'p', 'd'),
    [['tb_login', 'jwt', '401 unauthorized'], ['tb_rpc_twoway', status, 'timeout']], null],
  ['mqtt', () => connectMqtt('broker', 1883, 't', 0, '', '', 'pw'),
    [['mqtt_connect', null, 'Connection refused'], ['mqtt_rpc', { reply: 'OK' }, 'Timeout (15s)']], 'mqtt_disconnect'],
  ['bt', () => connectBluetooth('AA:BB', 'pw'),
    [['bt_connect', null, 'Dispositivo no encontrado'], ['bt_rpc', { reply: 'OK' }, 'BLE write error: x']], 'bt_disconnect'],
];

// The user presses "Modo Offline" while one step of a login waits; the step
// then answers, or fails. Nothing of the login may reach the offline session.
test('a login step answered after the user entered offline mode opens nothing and tells nobody', async (t) => {
  for (const [kind, login, steps, closing] of kinds) {
    for (const [index, [held, answer, failure]] of steps.entries()) {
      for (const fails of [false, true]) {
        await t.test(`${kind}: ${held} ${fails ? 'fails' : 'answers'} after offline mode`, async () => {
          await fresh();
          const answers = Object.fromEntries(steps.map(([command, value]) => [command, value]));
          const pending = holdReplies([held], (command) => answers[command] ?? null);
          const ended = outcome(login());
          assert.ok(await turnUntil(() => pending.has(held)), `${held} sent`);
          startOffline();
          const offline = currentSession();
          told = [];
          // An open link (under verification) closes at once; a connect's link once the connect has answered.
          const closesAtOnce = closing !== null && index > 0;
          assert.equal(await turnUntil(() => sent().includes(closing)), closesAtOnce, 'the link closed at once');
          if (fails) pending.get(held).reject(failure);
          else pending.get(held).resolve(answer);

          // Its answer, or failure, is dropped: the login ends as abandoned either way.
          assert.equal(await ended, 'abandoned');
          await turnUntil(() => closing === null || sent().includes(closing));
          assert.equal(currentSession(), offline, 'the offline session is current');
          assert.deepEqual(told, [], 'no listener told after the offline session opened');
          assert.equal(lastModelInfo(), null, 'no status noted');
          const upTo = steps.slice(0, index + 1).map(([command]) => command);
          assert.deepEqual(sent(), closing ? [...upTo, closing] : upTo, 'no later step sent; the link closed');
        });
      }
    }
  }
});

// "Salir" from the offline session and a new login of the same kind: the
// native side keeps one link of a kind, so the new connect waits until the
// abandoned one's link is closed, and nothing of the old login touches the new session.
test('a new login waits for the abandoned link to close, and the old login never touches it', async (t) => {
  const rpcKinds = kinds.filter(([, , , closing]) => closing);
  for (const [kind, login, [[connect, connected], [verify, verified]], closing] of rpcKinds) {
    await t.test(`${kind}, abandoned while connecting`, async () => {
      await fresh();
      const pending = holdReplies([connect, closing, verify]);
      const old = outcome(login());
      assert.ok(await turnUntil(() => pending.has(connect)));
      startOffline();
      await disconnectSession();
      told = [];
      const next = outcome(login());
      assert.equal(await turnUntil(() => sent().length > 1), false, 'nothing sent while the old connect runs');
      pending.get(connect).resolve(connected);
      assert.ok(await turnUntil(() => pending.has(closing)), 'the old link closes once connected');
      assert.equal(await turnUntil(() => sent().length > 2), false, 'the new connect waits for the close');
      pending.get(closing).resolve(null);
      assert.ok(await turnUntil(() => sent().length === 3));
      pending.get(connect).resolve(connected);
      assert.ok(await turnUntil(() => pending.has(verify) && sent().length === 4));
      pending.get(verify).resolve(verified);
      assert.equal(await next, 'opened');
      assert.equal(await old, 'abandoned');
      assert.deepEqual(sent(), [connect, closing, connect, verify]);
      assert.deepEqual(told, ['new session']);
      assert.equal(currentSession().kind, kind);
    });

    await t.test(`${kind}, abandoned while verifying`, async () => {
      await fresh();
      const pending = holdReplies([verify], () => connected);
      const old = outcome(login());
      assert.ok(await turnUntil(() => pending.has(verify)));
      const oldVerification = pending.get(verify);
      startOffline();
      await disconnectSession();
      told = [];
      bridge.reply = (command) => (command === verify ? verified : connected);
      assert.equal(await outcome(login()), 'opened');
      const opened = currentSession();
      oldVerification.resolve(verified);
      assert.equal(await old, 'abandoned');
      assert.deepEqual(sent(), [connect, verify, closing, connect, verify], 'closed at once, then not again');
      assert.deepEqual(told, ['new session']);
      assert.equal(currentSession(), opened);
    });
  }
});

// Each abandoned login leaves a step unanswered (a broker or device that does
// not answer until its native time-out). Two of them once held both general
// slots: the next login waited for their time-outs before sending anything.
test('after two abandoned logins whose steps never answer, the next login sends its first request at once', async (t) => {
  const steps = kinds.flatMap(([kind, login, kindSteps]) => kindSteps.map(([command]) => [kind, login, command, kindSteps]));
  for (const [kind, login, held, kindSteps] of steps) {
    await t.test(`${kind}: ${held} held, twice`, async () => {
      await fresh();
      const answers = Object.fromEntries(kindSteps.map(([command, value]) => [command, value]));
      const pending = holdReplies([held], (command) => answers[command] ?? null);
      const abandoned = [];
      for (let i = 0; i < 2; i += 1) {
        const heldBefore = sent().filter((command) => command === held).length;
        abandoned.push(outcome(login()));
        // A second connect of the kind waits for the first one's link to close: it is abandoned waiting.
        const waitsForLink = i > 0 && held.endsWith('_connect');
        assert.equal(await turnUntil(() => sent().filter((command) => command === held).length > heldBefore), !waitsForLink);
        startOffline();
        await disconnectSession();
      }
      bridge.reply = (command) => (command === 'rtu_auth' ? 'tok' : answers[command] ?? null);
      const before = calls.length;
      const next = outcome(connectTcp('10.0.0.9', 'pw'));
      assert.ok(await turnUntil(() => calls.length > before), 'the TCP/IP login is sent while the abandoned steps still wait');
      assert.deepEqual(calls.slice(before), [['rtu_auth', { host: '10.0.0.9', password: 'pw' }]]);
      assert.equal(await next, 'opened');
      pending.get(held).resolve(answers[held]);
      assert.deepEqual(await Promise.all(abandoned), ['abandoned', 'abandoned']);
      assert.equal(currentSession().kind, 'tcp');
    });
  }
});
