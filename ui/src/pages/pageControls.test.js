import assert from 'node:assert/strict';
import { afterEach, test } from 'node:test';
import { bridge } from '../fakeBridge.js';
import { friendlyError } from '../errorMappers.js';
import { disconnectSession, openSession } from '../session.js';
import { writeModule } from './pageControls.js';

console.debug = () => {};

afterEach(async () => {
  await disconnectSession();
  bridge.reset();
});

// The action row without a DOM: the write button and the status lines shown.
function fakeActions() {
  const lines = [];
  return {
    write: { disabled: false }, lines,
    show: (text, kind = '') => lines.push([text, kind]),
    done: (text) => lines.push([text, 'ok']),
    fail: (error) => lines.push([friendlyError(error), 'err']),
  };
}

test('a write is saved only when the device accepts it', async () => {
  const cases = [
    ['a refusal in an MQTT reply', { kind: 'mqtt', host: 'b', port: 1883, topic: 't' }, { error: 'Módulo ocupado' },
      ['Módulo ocupado', 'err'], false],
    ['an MQTT reply OK', { kind: 'mqtt', host: 'b', port: 1883, topic: 't' }, { reply: 'OK' }, ['Guardado', 'ok'], true],
    ['a TCP/IP write, whose reply has no data', { kind: 'tcp', host: 'h', token: 't' }, null, ['Guardado', 'ok'], true],
  ];
  for (const [name, session, reply, line, saved] of cases) {
    openSession(session);
    bridge.reply = () => reply;
    const actions = fakeActions();
    let written = false;
    await writeModule(actions, 'lora', { band: 5 }, () => { written = true; });
    assert.deepEqual(actions.lines, [['Guardando…', ''], line], name);
    assert.equal(written, saved, name);
    assert.equal(actions.write.disabled, false, name);
    await disconnectSession();
  }
});
