import assert from 'node:assert/strict';
import { test } from 'node:test';
import { InvokeQueue } from './invokeQueue.js';

// A fake bridge whose calls stay pending until the test settles them.
function fakeBridge() {
  const calls = [];
  const invoke = (command, args) => new Promise((resolve, reject) => calls.push({ command, args, resolve, reject }));
  const lines = [];
  const log = { debug: (line) => lines.push(line), error: (line) => lines.push(line) };
  return { calls, lines, queue: new InvokeQueue(invoke, log) };
}

const tick = () => new Promise((r) => setImmediate(r));
const started = (calls) => calls.map((c) => c.command);
// Outcomes are observed at once, so no rejection goes unhandled meanwhile.
const outcome = (promise) => promise.then((value) => ({ value }), (error) => ({ error: error.message }));

test('two general calls run at once, the rest wait in order; Modbus has its own slot', async () => {
  const { calls, queue, lines } = fakeBridge();
  const results = ['a', 'b', 'c', 'd'].map((name) => outcome(queue.call(name, {})));
  const modbus = [queue.call('rtu_read_holding_regs', {}), queue.call('rtu_write_holding_regs', {})];
  await tick();
  assert.deepEqual(started(calls), ['a', 'b', 'rtu_read_holding_regs']);
  assert.equal(lines[2], '[api] ▶ rtu_read_holding_regs  (activas: 3, cola http:2 modb:1)');

  calls[1].resolve('B');
  await tick();
  assert.deepEqual(started(calls), ['a', 'b', 'rtu_read_holding_regs', 'c']);
  calls[0].reject('boom');
  calls[2].resolve(1);
  await tick();
  assert.deepEqual(started(calls).slice(4), ['d', 'rtu_write_holding_regs']);
  for (const call of calls.slice(3)) call.resolve(call.command);

  assert.deepEqual(await Promise.all(results), [{ error: 'boom' }, { value: 'B' }, { value: 'c' }, { value: 'd' }]);
  assert.deepEqual(await Promise.all(modbus), [1, 'rtu_write_holding_regs']);
  assert.match(lines.find((l) => l.includes('✗')), /^\[api\] ✗ a {2}\d+ms {2}error: boom$/);
  assert.match(lines.find((l) => l.includes('✓ b')), /^\[api\] ✓ b {2}\d+ms$/);
  assert.equal(queue.running, 0);
});

test('a slot handed to a waiter is not also counted free', async () => {
  const { calls, queue } = fakeBridge();
  const results = ['a', 'b', 'c', 'd', 'e'].map((name) => outcome(queue.call(name, {})));
  await tick();
  calls[0].resolve('A');
  await tick();
  assert.deepEqual(started(calls), ['a', 'b', 'c']);
  calls[1].resolve('B');
  await tick();
  assert.deepEqual(started(calls), ['a', 'b', 'c', 'd'], 'two run at once, never three');
  const late = outcome(queue.call('f', {}));
  await tick();
  assert.equal(calls.length, 4, 'a new caller waits behind the queue');
  for (let i = 2; i < 6; i += 1) {
    calls[i].resolve(calls[i].command);
    await tick();
  }
  assert.deepEqual(started(calls), ['a', 'b', 'c', 'd', 'e', 'f']);
  assert.deepEqual((await Promise.all([...results, late])).map((r) => r.value), ['A', 'B', 'c', 'd', 'e', 'f']);
});

test('a non-text rejection becomes the error text', async () => {
  const { calls, queue } = fakeBridge();
  const result = queue.call('x', {});
  await tick();
  calls[0].reject({ message: 'texto' });
  await assert.rejects(result, { message: 'texto' });
});

test('the ThingsBoard gate holds only the calls that pass it', async () => {
  const { calls, queue } = fakeBridge();
  const twoWay = (name) => queue.throughTbGate(() => queue.call(name, {}));
  const first = outcome(twoWay('tw1'));
  const second = outcome(twoWay('tw2'));
  const oneWay = queue.call('tb_rpc_oneway', {});
  await tick();
  assert.deepEqual(started(calls).sort(), ['tb_rpc_oneway', 'tw1']);
  const call = (name) => calls.find((c) => c.command === name);
  call('tb_rpc_oneway').resolve();
  await oneWay;
  await tick();
  assert.equal(calls.length, 2, 'the second two-way call waits at the gate although a slot is free');
  call('tw1').reject('fallo');
  await tick();
  assert.equal(calls[2].command, 'tw2');
  calls[2].resolve('ok');
  assert.deepEqual(await first, { error: 'fallo' });
  assert.deepEqual(await second, { value: 'ok' });
});

test('rejecting the waiting calls leaves the running ones to finish', async () => {
  const { calls, queue } = fakeBridge();
  const running = [queue.call('r1', {}), queue.call('r2', {})];
  const modbusRunning = queue.call('rtu_read_input_regs', {});
  const waiting = [queue.call('w1', {}), queue.call('w2', {}), queue.call('w3', {}), queue.call('rtu_read_input_regs', {}),
    queue.throughTbGate(() => queue.call('tw', {})), queue.throughTbGate(() => queue.call('tw', {}))].map(outcome);
  await tick();
  queue.rejectWaiting();
  for (const result of await Promise.all(waiting)) assert.deepEqual(result, { error: 'Sesión desconectada' });
  calls[0].resolve(1);
  calls[1].resolve(2);
  calls[2].resolve(3);
  assert.equal(await modbusRunning, 3);
  assert.deepEqual(await Promise.all(running), [1, 2]);
  // Every slot came back: a new call starts at once.
  const after = queue.call('later', {});
  await tick();
  assert.equal(calls.at(-1).command, 'later');
  calls.at(-1).resolve('done');
  assert.equal(await after, 'done');
});
