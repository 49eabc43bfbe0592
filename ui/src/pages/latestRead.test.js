import assert from 'node:assert/strict';
import { test } from 'node:test';
import { latestRead } from './latestRead.js';

const deferred = () => {
  let resolve;
  let reject;
  const promise = new Promise((ok, no) => { resolve = ok; reject = no; });
  return { promise, resolve, reject };
};

test('only the newest read counts, and nothing after the page left', async () => {
  const pending = [deferred(), deferred(), deferred()];
  let calls = 0;
  const reads = latestRead(() => pending[calls++].promise);
  const first = reads.next();
  const second = reads.next();
  pending[1].resolve('new');
  pending[0].reject(new Error('old'));
  assert.equal(await first, null);
  assert.deepEqual(await second, { reply: 'new' });

  const third = reads.next();
  reads.stop();
  pending[2].resolve('late');
  assert.equal(await third, null);
  assert.equal(reads.alive, false);
});

test('the newest read passes its failure on', async () => {
  const reads = latestRead(() => Promise.reject(new Error('Módulo ocupado')));
  await assert.rejects(reads.next(), /Módulo ocupado/);
});
