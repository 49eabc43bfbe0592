import assert from 'node:assert/strict';
import { test } from 'node:test';
import { bridge, holdReplies, turnUntil } from './fakeBridge.js';
import { disconnectSession, invokeQueued, openSession, sessionKey, startOffline } from './session.js';

console.debug = () => {};
console.error = () => {};

// Whoever must not race the native link still closing waits for the disconnect.
test('a disconnect ends only after its native disconnect has ended, whatever that answers', async () => {
  const answer = (held) => held.resolve(null);
  const fail = (held) => held.reject('BLE not connected');
  const cases = [
    [{ kind: 'mqtt', host: 'b', port: 1883, topic: 't' }, 'mqtt_disconnect', answer],
    [{ kind: 'bt', address: 'AA:BB' }, 'bt_disconnect', fail],
    [{ kind: 'serialport', port: '/dev/ttyUSB0' }, 'serial_disconnect', answer],
  ];
  for (const [fields, command, settle] of cases) {
    bridge.calls.length = 0;
    const pending = holdReplies([command]);
    openSession(fields);
    let ended = false;
    const disconnect = disconnectSession().then(() => { ended = true; });
    const endedEarly = await turnUntil(() => ended);
    settle(pending.get(command));
    await disconnect;
    assert.equal(endedEarly, false, `ended while ${command} was running`);
    assert.deepEqual(bridge.calls, [[command, {}]]);
    assert.equal(sessionKey(), 'none');
  }
});

// The session's own calls hold both slots (an MQTT broker that does not
// answer): the close must not wait behind them, nor be cancelled by the next
// steps of the user ("Salir" of the offline session entered meanwhile).
test('a disconnect closes the link at once, past the slots its calls hold, and nothing after it cancels the close', async () => {
  bridge.calls.length = 0;
  const pending = holdReplies(['mqtt_rpc', 'rtu_get_status', 'mqtt_disconnect']);
  openSession({ kind: 'mqtt', host: 'b', port: 1883, topic: 't' });
  const running = [invokeQueued('mqtt_rpc', {}), invokeQueued('rtu_get_status', {})].map((call) => call.then(() => 'answered', (e) => e.message));
  assert.ok(await turnUntil(() => pending.has('rtu_get_status')));
  let ended = false;
  const disconnect = disconnectSession().then(() => { ended = true; });
  assert.ok(await turnUntil(() => pending.has('mqtt_disconnect')), 'the close is sent at once');
  assert.deepEqual(await Promise.all(running), ['Sesión desconectada', 'Sesión desconectada'], "the session's calls end at once");
  startOffline();
  await disconnectSession();
  const next = invokeQueued('rtu_auth', {});
  assert.ok(await turnUntil(() => bridge.calls.some(([command]) => command === 'rtu_auth')), 'a new login is sent at once');
  assert.equal(ended, false, 'ended while the close was running');
  pending.get('mqtt_disconnect').resolve(null);
  pending.get('mqtt_rpc').resolve('late');
  pending.get('rtu_get_status').resolve('later');
  await disconnect;
  await next;
  assert.deepEqual(bridge.calls.map(([command]) => command), ['mqtt_rpc', 'rtu_get_status', 'mqtt_disconnect', 'rtu_auth']);
  assert.equal(sessionKey(), 'none');
});
