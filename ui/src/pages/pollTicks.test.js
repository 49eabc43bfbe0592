import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pollOnTicks } from './pollTicks.js';

const TICK = 3000;

// Runs the polls for `ms` on the mocked clock; returns when each read was sent.
function sent(t, reads, ms, { lateBy = 0 } = {}) {
  t.mock.timers.enable({ apis: ['setInterval', 'Date'], now: 1_000_000 });
  const start = Date.now();
  const times = reads.map(() => []);
  const stop = pollOnTicks(TICK, reads.map((period, i) => ({ period, run: () => times[i].push(Date.now() - start) })));
  for (let elapsed = 0; elapsed < ms; elapsed += TICK) {
    if (lateBy && elapsed === 6 * TICK) t.mock.timers.setTime(Date.now() + lateBy);
    t.mock.timers.tick(TICK);
  }
  stop();
  t.mock.timers.tick(10 * TICK);
  return times;
}

const gaps = (times) => times.slice(1).map((at, i) => at - times[i]);

test('reads of several periods go out on shared ticks and keep their periods on average', (t) => {
  // The Dashboard's status and slave map, and a read of five seconds.
  const [status, slaves, five] = sent(t, [3000, 10000, 5000], 60_000);
  assert.equal(status.length, 20, 'the status on every tick');
  assert.equal(slaves.length, 6, 'the slave map six times a minute');
  assert.equal(five.length, 12);
  for (const at of [...slaves, ...five]) assert.ok(status.includes(at), `a read at ${at} ms shares the status tick`);
  for (const [period, times] of [[10000, slaves], [5000, five]]) {
    for (const gap of gaps(times)) assert.ok(Math.abs(gap - period) <= TICK, `a gap of ${gap} ms for a period of ${period} ms`);
  }
  assert.equal(status.at(-1), 60_000);
  assert.ok(slaves.at(-1) >= 60_000 - TICK / 2, 'no read is lost on the way');
});

test('a timer that fell behind does not make up for the reads it missed', (t) => {
  const [, slaves] = sent(t, [3000, 10000], 60_000, { lateBy: 25_000 });
  for (const gap of gaps(slaves)) assert.ok(gap >= 10000 - TICK / 2, `slave maps ${gap} ms apart`);
});

test('stopping ends every read', (t) => {
  const times = sent(t, [3000, 10000], 9000);
  assert.deepEqual(times.map((x) => x.length), [3, 1]);
});
