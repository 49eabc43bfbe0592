// Closing the window ends the process, with sessions still open.
import assert from 'node:assert/strict';
import { readFileSync, readlinkSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { alive, automationBinary, descendants, ownLoopback, processes, startApp } from './harness.js';
import { startBroker } from './peers.js';

const BROKER = await ownLoopback([1883]);
const HANG_MS = 60_000;

let app;
let broker;
before(async () => {
  broker = await startBroker(BROKER, 1883);
  app = await startApp();
});
after(async () => {
  await app?.quit();
  await broker?.stop();
});

test('closing the window while an MQTT session is open ends the process', async () => {
  const connected = await app.invoke('mqtt_connect',
    { host: BROKER, port: 1883, topic: 'halvin/cierre', username: '', password: '' });
  assert.deepEqual(connected, { value: null });
  const family = descendants(processes(), { pid: app.driver.pid }).slice(1);
  const program = family
    .find(({ pid }) => { try { return readlinkSync(`/proc/${pid}/exe`) === automationBinary; } catch { return false; } });
  assert.ok(program, 'the program runs under the driver');

  const closed = Date.now();
  // The session's window goes away with the page, so the driver reports an error.
  await app.execute('window.close()').catch(() => {});
  // Closing waits a few seconds at most, and only for saves asked for: far
  // beyond that the program hangs. How fast it ends is no concern here.
  while (alive(program.pid) && Date.now() - closed < HANG_MS) await sleep(20);
  assert.equal(alive(program.pid), false, `still running ${HANG_MS} ms after the close`);
  // The web view's own processes follow it; the home is removed once they are gone.
  while (family.some(({ pid }) => alive(pid)) && Date.now() - closed < 2 * HANG_MS) await sleep(20);
  const name = (pid) => { try { return readFileSync(`/proc/${pid}/cmdline`, 'utf8').replaceAll('\0', ' ').trim(); } catch { return '?'; } };
  assert.deepEqual(family.filter(({ pid }) => alive(pid)).map(({ pid }) => name(pid)), [],
    'the web view\'s processes ended with the program');
});
