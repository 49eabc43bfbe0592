import assert from 'node:assert/strict';
import { test } from 'node:test';
import { bridge, holdReplies, turnUntil } from './fakeBridge.js';
import { disconnectSession, invokeQueued, openSession, sessionKey } from './session.js';

console.debug = () => {};
console.error = () => {};

// The login screen shows once the disconnect has ended: a login started earlier
// would race the native link still closing.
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

test('a disconnect waits behind the running calls for its turn, then for its own answer', async () => {
  bridge.calls.length = 0;
  const pending = holdReplies(['mqtt_rpc', 'rtu_get_status', 'mqtt_disconnect']);
  openSession({ kind: 'mqtt', host: 'b', port: 1883, topic: 't' });
  const running = [invokeQueued('mqtt_rpc', {}), invokeQueued('rtu_get_status', {})];
  let ended = false;
  const disconnect = disconnectSession().then(() => { ended = true; });
  const endedWaiting = await turnUntil(() => ended || bridge.calls.length > 2);
  pending.get('mqtt_rpc').resolve('late');
  const sent = await turnUntil(() => pending.has('mqtt_disconnect'));
  const endedRunning = await turnUntil(() => ended);
  pending.get('mqtt_disconnect')?.resolve(null);
  pending.get('rtu_get_status').resolve('later');
  await disconnect;
  assert.equal(endedWaiting, false, 'ended or sent while no slot was free');
  assert.equal(sent, true, 'the freed slot goes to the disconnect');
  assert.equal(endedRunning, false, 'ended while the disconnect was running');
  assert.deepEqual(await Promise.all(running), ['late', 'later'], 'running calls still deliver');
  assert.equal(sessionKey(), 'none');
});
