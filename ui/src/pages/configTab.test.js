import assert from 'node:assert/strict';
import { test } from 'node:test';
import { setTimeout as tick } from 'node:timers/promises';
import { friendlyError } from '../errorMappers.js';
import { allDone, configFlows } from './configTab.js';

// The action row without a DOM: two buttons and the status lines shown.
function fakeActions() {
  const button = () => Object.assign(new EventTarget(), { disabled: true });
  const lines = [];
  return {
    refresh: button(), write: button(), lines,
    show: (text, kind = '') => lines.push([text, kind]),
    done: (text) => lines.push([text, 'ok']),
    fail: (error) => lines.push([friendlyError(error), 'err']),
  };
}

const click = async (button) => {
  button.dispatchEvent(new Event('click'));
  await tick(0);
};

test('the write button is offered only after a read has filled the form', async () => {
  const actions = fakeActions();
  let reply = Promise.reject(new Error('connection refused'));
  const flows = configFlows(actions, { read: () => reply, fill: () => {}, write: async () => {} });
  await flows.load();
  assert.deepEqual(actions.lines, [['Cargando…', ''], ['Conexión rechazada por el equipo', 'err']]);
  assert.equal(actions.write.disabled, true);

  reply = Promise.resolve({});
  await flows.load();
  assert.deepEqual(actions.lines.slice(2), [['Cargando…', ''], ['Listo', 'ok']]);
  assert.equal(actions.write.disabled, false);
});

test('a reply the form cannot show is an error and keeps the button as it was', async () => {
  const actions = fakeActions();
  const flows = configFlows(actions, {
    read: async () => ({}), fill: (r) => r.wifi_ap.enabled, write: async () => {},
  });
  await flows.load();
  assert.match(actions.lines.at(-1)[0], /enabled/);
  assert.equal(actions.write.disabled, true);
});

test('writing: failure, success and a failed read-back', async () => {
  const actions = fakeActions();
  let readFails = false;
  let writeFails = true;
  const reads = [];
  const flows = configFlows(actions, {
    read: async () => { if (readFails) throw new Error('timed out'); return 'r'; },
    fill: (r) => reads.push(r),
    write: async () => { if (writeFails) throw new Error('Módulo desconocido'); },
    rereadFailed: 'Cambios aplicados',
  });
  await flows.load();
  actions.lines.length = 0;
  await click(actions.write);
  assert.deepEqual(actions.lines, [['Guardando…', ''], ['Módulo desconocido', 'err']]);
  assert.equal(actions.write.disabled, false);

  writeFails = false;
  await click(actions.write);
  assert.deepEqual(actions.lines.slice(2), [['Guardando…', ''], ['Guardado', 'ok']]);
  assert.equal(reads.length, 2);

  readFails = true;
  await click(actions.write);
  assert.deepEqual(actions.lines.slice(4), [['Guardando…', ''], ['Cambios aplicados', 'ok']]);
  assert.equal(actions.write.disabled, false);
});

test('"Actualizar" during a write does not offer the write button again', async () => {
  const actions = fakeActions();
  let finishWrite;
  const flows = configFlows(actions, {
    read: async () => 'r', fill: () => {}, write: () => new Promise((resolve) => { finishWrite = resolve; }),
  });
  await flows.load();
  await click(actions.write);
  await click(actions.refresh);
  assert.deepEqual(actions.lines.at(-1), ['Listo', 'ok']);
  assert.equal(actions.write.disabled, true);
  finishWrite();
  await tick(0);
  assert.deepEqual(actions.lines.at(-1), ['Guardado', 'ok']);
  assert.equal(actions.write.disabled, false);
});

test('a read overtaken by a newer one is dropped, its failure too', async () => {
  const actions = fakeActions();
  const pending = [];
  const filled = [];
  const flows = configFlows(actions, {
    read: () => new Promise((resolve, reject) => pending.push({ resolve, reject })), fill: (r) => filled.push(r), write: async () => {},
  });
  const loads = [flows.load(), flows.load(), flows.load()];
  pending[2].resolve('new');
  await loads[2];
  pending[0].resolve('old');
  pending[1].reject(new Error('timed out'));
  await Promise.all(loads);
  assert.deepEqual(filled, ['new']);
  assert.deepEqual(actions.lines.at(-1), ['Listo', 'ok']);
});

test('a write of several requests ends only when all have, with the first failure', async () => {
  const order = [];
  const slow = tick(30).then(() => order.push('slow done'));
  const failing = Promise.reject(new Error('Puerto Modbus inválido'));
  await assert.rejects(allDone([failing, slow]), /Puerto Modbus inválido/);
  assert.deepEqual(order, ['slow done']);
  await assert.rejects(allDone([Promise.reject(new Error('a')), Promise.reject(new Error('b'))]), /^Error: a$/);
  assert.deepEqual(await allDone([Promise.resolve(1), tick(5).then(() => 2)]), [1, 2]);
});
