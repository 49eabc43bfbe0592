import assert from 'node:assert/strict';
import { test } from 'node:test';
import { newestLoad, pageStatus } from './pageStatus.js';

const settle = () => new Promise((resolve) => setImmediate(resolve));

test('a load that a newer one overtook draws nothing, and a failure is shown as its text', async () => {
  const line = { textContent: '', className: '' };
  const status = pageStatus(line);
  const pending = [];
  const drawn = [];
  const load = newestLoad(status, (ifCurrent) => new Promise((resolve, reject) => {
    pending.push({ resolve, reject, step: ifCurrent((v) => drawn.push(`paso ${v}`)) });
  }), (v) => drawn.push(v));

  const first = load();
  assert.deepEqual([line.textContent, line.className], ['Cargando…', 'muted']);
  pending[0].step('uno');
  const second = load();
  // What the overtaken load does on the way is dropped as well.
  pending[0].step('viejo');
  pending[1].step('nuevo');
  pending[1].resolve('nuevo');
  pending[0].resolve('viejo');
  await Promise.all([first, second]);
  assert.deepEqual(drawn, ['paso uno', 'paso nuevo', 'nuevo']);

  const third = load();
  pending[2].reject('Token inválido');
  await assert.rejects(third);
  assert.deepEqual([line.textContent, line.className], ['Token inválido', 'muted state-off']);

  // An overtaken failure leaves the newer load's status alone.
  const fourth = load();
  const fifth = load();
  pending[3].reject(new Error('viejo'));
  await assert.rejects(fourth);
  assert.equal(line.textContent, 'Cargando…');
  pending[4].resolve('ok');
  await fifth;
  await settle();
  assert.deepEqual(drawn, ['paso uno', 'paso nuevo', 'nuevo', 'ok']);
});
