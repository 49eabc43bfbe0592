import assert from 'node:assert/strict';
import { test } from 'node:test';
import { setExporting } from '../exportState.js';
import { bridge } from '../fakeBridge.js';
import { getIoStatus, getStatus } from '../deviceApi.js';
import { disconnectSession, openSession, startOffline } from '../session.js';
import { startWatchdog, stopWatchdog } from './watchdog.js';

console.debug = () => {};
console.error = () => {};
const PERIOD = 5;
const status = { model: 2, module: { ext0: 15, ext1: 15 } };
const tcp = { kind: 'tcp', host: 'h', token: 't' };

// Answers the status from `outcomes` in turn ("ok" or "fail"), then fails.
function statusAnswers(outcomes) {
  let n = 0;
  bridge.reply = () => {
    if (outcomes[n++] === 'ok') return status;
    throw 'error sending request';
  };
  return () => n;
}

// A session on mocked timers, ended with the test; `settle()` lets answers
// arrive. A round still waiting would hold the next test's rounds back, so the
// end lets every answer in flight arrive first.
function mockedSession(t, fields = tcp) {
  openSession(fields);
  t.mock.timers.enable({ apis: ['setTimeout', 'setInterval'] });
  const settle = () => new Promise((resolve) => { setImmediate(resolve); });
  t.after(async () => {
    stopWatchdog();
    for (let i = 0; i < 60; i += 1) {
      t.mock.timers.tick(1000);
      await settle();
    }
    bridge.reset();
    await disconnectSession();
  });
  return settle;
}

// Moves the mocked clock by `ms` in steps of `step`, letting answers arrive between them.
async function advance(t, settle, ms, step = 250) {
  for (let done = 0; done < ms; done += step) {
    await settle();
    t.mock.timers.tick(Math.min(step, ms - done));
  }
  await settle();
}

test('two failed rounds in a row mean the connection is lost', async (t) => {
  const settle = mockedSession(t);
  statusAnswers(['fail', 'ok', 'fail', 'fail']);
  let lost = 0;
  startWatchdog(() => {
    lost += 1;
    stopWatchdog();
  }, PERIOD * 1000);
  for (let i = 0; i < 10 && lost === 0; i += 1) await advance(t, settle, PERIOD * 1000);
  assert.equal(lost, 1);
  assert.equal(bridge.calls.length, 4, 'one success in between resets the count');
});

test('a round still waiting when its watchdog stops does not count for the next one', async (t) => {
  const settle = mockedSession(t);
  // The first status waits until the test fails it, the second fails, the rest succeed.
  let failFirst;
  bridge.reply = () => {
    if (bridge.calls.length === 1) return new Promise((resolve, reject) => { failFirst = reject; });
    if (bridge.calls.length === 2) throw 'error sending request';
    return status;
  };
  let lost = 0;
  startWatchdog(() => { lost += 1; }, PERIOD * 1000);
  await advance(t, settle, PERIOD * 1000);
  assert.ok(failFirst, 'a round is waiting for its status');
  startWatchdog(() => { lost += 1; }, PERIOD * 1000);
  failFirst('error sending request');
  for (let i = 0; i < 10 && bridge.calls.length < 3; i += 1) await advance(t, settle, PERIOD * 1000);
  assert.equal(bridge.calls.length, 3, 'the new watchdog polled after its failed round');
  assert.equal(lost, 0, 'one failed round of the new watchdog is not two in a row');
});

test('rounds are skipped during an export and other kinds get no watchdog', async (t) => {
  const settle = mockedSession(t, { kind: 'thingsboard', serverUrl: 's', deviceId: 'd', jwt: 'j' });
  t.after(() => setExporting(false));
  const asked = statusAnswers([]);
  setExporting(true);
  startWatchdog(() => {}, PERIOD * 1000);
  await advance(t, settle, PERIOD * 10000);
  assert.equal(asked(), 0);
  setExporting(false);
  await advance(t, settle, PERIOD * 1000);
  assert.equal(asked(), 1, 'the next round reads');

  startOffline();
  startWatchdog(() => assert.fail('offline sessions are not watched'), PERIOD * 1000);
  await advance(t, settle, PERIOD * 10000);
  assert.equal(asked(), 1);
});

test('a status that a page read since the last round stands for that round; the watchdog\'s own reads do not', async (t) => {
  const settle = mockedSession(t);
  const period = PERIOD * 1000;
  // Answers take a while, as over a network: an answer arrives after its round began.
  bridge.reply = () => new Promise((resolve) => { setTimeout(() => resolve(status), period / 4); });
  startWatchdog(() => assert.fail('the device answers'), period);
  // A page reading often, as the Dashboard does.
  let reads = 0;
  for (let i = 0; i < 15; i += 1) {
    const read = getStatus();
    await advance(t, settle, period / 4);
    await read;
    reads += 1;
    await advance(t, settle, period / 10);
  }
  assert.equal(bridge.calls.length - reads, 0, 'the watchdog sent nothing while a page read');

  // Without the page, every round reads again: its own answer is no page's.
  const before = bridge.calls.length;
  await advance(t, settle, period * 6.5);
  assert.equal(bridge.calls.length - before, 6, 'the watchdog read on each round');
});

test('beside a page that reads the I/O state, the status is still read every round and two failures end the session', async (t) => {
  const settle = mockedSession(t);
  // The device serves its I/O state while its status fails.
  bridge.reply = (command) => {
    if (command === 'rtu_get_status') throw 'error sending request';
    return { din: [], dout: [], ain: [], analog_inputs_type: 0 };
  };
  const statusReads = () => bridge.calls.filter(([command]) => command === 'rtu_get_status').length;
  let elapsed = 0;
  let lostAt = null;
  startWatchdog(() => { lostAt = elapsed; }, PERIOD * 1000);
  // The I/O page reads every 3 s; the clock advances a second at a time.
  const seen = [];
  while (elapsed < 15000 && lostAt === null) {
    t.mock.timers.tick(1000);
    elapsed += 1000;
    if (elapsed % 3000 === 0) await getIoStatus();
    await settle();
    seen.push(statusReads());
  }
  assert.deepEqual(seen, [0, 0, 0, 0, 1, 1, 1, 1, 1, 2], 'a status read on each round, five seconds apart');
  assert.equal(lostAt, PERIOD * 2000, 'lost at the second failed round');
});

test('a page\'s statuses put the rounds off: the first round comes a whole period after the last one', async (t) => {
  const settle = mockedSession(t);
  bridge.reply = () => status;
  startWatchdog(() => assert.fail('the device answers'), PERIOD * 1000);
  // The Dashboard reads every 3 s.
  for (let i = 0; i < 10; i += 1) {
    t.mock.timers.tick(3000);
    await getStatus();
  }
  assert.equal(bridge.calls.length, 10, 'no round while a page reads');
  // The page is left.
  t.mock.timers.tick(PERIOD * 1000 - 1);
  await settle();
  assert.equal(bridge.calls.length, 10, 'no round before a period has passed since the last answer');
  t.mock.timers.tick(1);
  await settle();
  assert.equal(bridge.calls.length, 11, 'the round falls due a period after the last answer');
});
