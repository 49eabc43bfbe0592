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
  const twoWay = (name) => queue.call(name, {}, { gate: true });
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

// Owners A and B: A ends while it has calls running and waiting in every class.
test("ending an owner frees its slots at once, rejects its calls and drops their late answers; the others' go on", async () => {
  const { calls, queue } = fakeBridge();
  const [a, b] = [{ name: 'A' }, { name: 'B' }];
  const of = (owner, name, options = {}) => outcome(queue.call(name, {}, { owner, ...options }));
  // tw-a holds the gate and waits for a general slot.
  const aRunning = [of(a, 'a1'), of(a, 'rtu_read_input_regs'), of(a, 'tw-a', { gate: true })];
  const bRunning = of(b, 'b1');
  const aWaiting = [of(a, 'a2'), of(a, 'rtu_read_input_regs'), of(a, 'tw-a2', { gate: true })];
  const bWaiting = [of(b, 'b2'), of(b, 'tw-b', { gate: true }), of(b, 'rtu_read_holding_regs')];
  await tick();
  assert.deepEqual(started(calls), ['a1', 'rtu_read_input_regs', 'b1']);
  queue.end(a);
  await tick();
  for (const result of await Promise.all([...aRunning, ...aWaiting])) assert.deepEqual(result, { error: 'Sesión desconectada' });
  assert.deepEqual(started(calls).slice(3), ['b2', 'rtu_read_holding_regs'], "A's slots went to B at once");
  // A's answers arrive late: nobody hears them, and no slot is given back twice.
  calls[0].resolve('late');
  calls[1].resolve('late');
  calls[3].resolve('B2');
  await tick();
  assert.deepEqual(started(calls).slice(5), ['tw-b']);
  calls[2].resolve('B1');
  calls[4].resolve('H');
  calls[5].resolve('TW');
  assert.deepEqual(await Promise.all([bRunning, ...bWaiting]), [{ value: 'B1' }, { value: 'B2' }, { value: 'TW' }, { value: 'H' }]);
  const after = ['c1', 'c2', 'c3'].map((name) => queue.call(name, {}, { owner: b }));
  await tick();
  assert.deepEqual(started(calls).slice(6), ['c1', 'c2'], 'two general slots, no more, no less');
  for (const call of calls.slice(6)) call.resolve(call.command);
  await tick();
  calls[8].resolve('c3');
  assert.deepEqual(await Promise.all(after), ['c1', 'c2', 'c3']);
  assert.equal(queue.running, 0);
});

test('a call of an ended owner is refused before it is sent, also when its slot comes as the owner ends', async () => {
  const { calls, queue } = fakeBridge();
  const owner = {};
  const blocking = [queue.call('r1', {}), queue.call('r2', {})];
  const waiting = outcome(queue.call('w', {}, { owner }));
  await tick();
  // The slot is handed to the waiter, and its owner ends before the waiter runs on.
  calls[0].resolve(1);
  queue.end(owner);
  assert.deepEqual(await waiting, { error: 'Sesión desconectada' });
  assert.deepEqual(await outcome(queue.call('x', {}, { owner })), { error: 'Sesión desconectada' });
  assert.deepEqual(started(calls), ['r1', 'r2'], 'nothing of the ended owner sent');
  const next = queue.call('y', {});
  await tick();
  assert.deepEqual(started(calls), ['r1', 'r2', 'y'], 'the slot it was handed came back');
  calls[1].resolve(2);
  calls[2].resolve(3);
  assert.deepEqual(await Promise.all([...blocking, next]), [1, 2, 3]);
});

test("a call without a slot starts while every slot is held, and no owner's end touches it", async () => {
  const { calls, queue } = fakeBridge();
  const owner = {};
  const held = [queue.call('r1', {}, { owner }), queue.call('r2', {}, { owner }), queue.call('w', {}, { owner })].map(outcome);
  await tick();
  const close = queue.callWithoutSlot('mqtt_disconnect', {});
  await tick();
  assert.deepEqual(started(calls), ['r1', 'r2', 'mqtt_disconnect']);
  queue.end(owner);
  queue.end({});
  calls[2].resolve('closed');
  assert.equal(await close, 'closed');
  for (const result of await Promise.all(held)) assert.deepEqual(result, { error: 'Sesión desconectada' });
});

test("a call's native answer is awaited apart from its dropped outcome", async () => {
  const { calls, queue } = fakeBridge();
  const owner = {};
  const { answer, answered } = queue.send('mqtt_connect', {}, { owner });
  let nativeEnded = false;
  answered.then(() => { nativeEnded = true; }, () => { nativeEnded = true; });
  await tick();
  queue.end(owner);
  assert.deepEqual(await outcome(answer), { error: 'Sesión desconectada' });
  assert.equal(nativeEnded, false, 'the native connect still runs');
  calls[0].resolve(null);
  await answered;
});
