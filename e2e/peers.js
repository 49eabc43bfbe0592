// Peers of the MQTT, ThingsBoard and Bluetooth LE scenarios: a mosquitto
// broker, a private D-Bus daemon with the simulated BlueZ on it, and the
// simulated device's state. Every wait is bounded.
import { execFileSync, spawn } from 'node:child_process';
import { chmodSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { lineFrom, stop, track } from './harness.js';

const here = dirname(fileURLToPath(import.meta.url));
const bluezTemplate = join(here, '..', 'transports', 'testing', 'bluez_halvin.py');
const bluezControl = join(here, 'bluez_control.py');

const accepts = (host, port) => new Promise((resolve) => {
  const socket = connect({ host, port });
  socket.setTimeout(1_000);
  const done = (ok) => { socket.destroy(); resolve(ok); };
  socket.once('connect', () => done(true));
  socket.once('error', () => done(false));
  socket.once('timeout', () => done(false));
});

/**
 * Starts mosquitto on `host`:`port` for anonymous clients, without
 * persistence; resolves with { stop() } once it accepts connections.
 */
export async function startBroker(host, port) {
  const dir = mkdtempSync(join(tmpdir(), 'tamvik-e2e-mqtt-'));
  writeFileSync(join(dir, 'mosquitto.conf'), `listener ${port} ${host}\npersistence false\nallow_anonymous true\n`);
  // The broker drops root for its own user, which must still read its configuration.
  chmodSync(dir, 0o755);
  const child = track(spawn('/usr/sbin/mosquitto', ['-c', join(dir, 'mosquitto.conf')], { stdio: 'ignore' }));
  const end = async () => {
    await stop(child);
    rmSync(dir, { recursive: true, force: true });
  };
  for (let i = 0; i < 100 && child.exitCode === null; i += 1) {
    if (await accepts(host, port)) return { stop: end };
    await sleep(50);
  }
  await end();
  throw new Error(`mosquitto did not listen on ${host}:${port}`);
}

/**
 * Starts a private D-Bus daemon (the program's system bus, through
 * DBUS_SYSTEM_BUS_ADDRESS) with the simulated BlueZ; resolves with
 * { address, control(method, ...args), stop() }.
 */
export async function startFakeBluez() {
  const dir = mkdtempSync(join(tmpdir(), 'tamvik-e2e-bluez-'));
  const daemon = track(spawn('/usr/bin/dbus-daemon',
    ['--session', '--nofork', `--address=unix:path=${join(dir, 'bus.sock')}`, '--print-address=1'],
    { stdio: ['ignore', 'pipe', 'ignore'] }));
  let mock;
  const end = async () => {
    await stop(mock);
    await stop(daemon);
    rmSync(dir, { recursive: true, force: true });
  };
  try {
    const [, address] = await lineFrom(daemon, /^(unix:\S+)\n/m, 10_000);
    mock = track(spawn('/usr/bin/python3', ['-m', 'dbusmock', '--system', '--template', bluezTemplate],
      { env: { ...process.env, DBUS_SYSTEM_BUS_ADDRESS: address }, stdio: 'ignore' }));
    const control = (method, ...args) =>
      execFileSync('/usr/bin/python3', [bluezControl, address, method, ...args], { timeout: 15_000 }).toString().trim();
    control('ready');
    return { address, control, stop: end };
  } catch (error) {
    await end();
    throw error;
  }
}

/** The whole state of the simulated device `sim` (from `startSim`). */
export const simState = async (sim) =>
  (await fetch(`http://${sim.host}/__sim/state`, { signal: AbortSignal.timeout(5_000) })).json();
