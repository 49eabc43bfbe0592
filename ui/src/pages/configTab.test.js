import assert from 'node:assert/strict';
import { test } from 'node:test';
import { setTimeout as tick } from 'node:timers/promises';
import { friendlyError } from '../errorMappers.js';
import { configFlows, deviceReply } from './configTab.js';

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

test('a read overtaken by a newer one is dropped', async () => {
  const actions = fakeActions();
  const pending = [];
  const filled = [];
  const flows = configFlows(actions, {
    read: () => new Promise((resolve) => pending.push(resolve)), fill: (r) => filled.push(r), write: async () => {},
  });
  const first = flows.load();
  const second = flows.load();
  pending[1]('new');
  pending[0]('old');
  await Promise.all([first, second]);
  assert.deepEqual(filled, ['new']);
});

test('a device refusal inside an RPC reply is an error, other replies pass', () => {
  assert.throws(() => deviceReply({ error: 'Módulo desconocido' }), /Módulo desconocido/);
  for (const reply of [null, { reply: 'OK' }, { enabled: 1 }, [], { error: '' }]) assert.equal(deviceReply(reply), reply);
});
