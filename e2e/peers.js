// Peers of the MQTT, ThingsBoard and Bluetooth LE scenarios: a mosquitto
// broker, a private D-Bus daemon with the simulated BlueZ on it, and the
// simulated device's state. Every wait is bounded.
import { execFileSync, spawn } from 'node:child_process';
import { chmodSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { connect, createServer } from 'node:net';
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

// SIGSTOP: a peer that answers nothing while the kernel still accepts its
// connections and takes what is sent to it, as a slow or hung server does.
const pausing = (child) => ({ pause: () => child.kill('SIGSTOP'), resume: () => child.kill('SIGCONT') });

/**
 * Starts mosquitto on `host`:`port` for anonymous clients, without
 * persistence; resolves with { stop(), pause(), resume(), log() } once it
 * accepts connections; `log()` is what it has logged so far (clients
 * connecting and leaving, by client id).
 */
export async function startBroker(host, port) {
  const dir = mkdtempSync(join(tmpdir(), 'tamvik-e2e-mqtt-'));
  writeFileSync(join(dir, 'mosquitto.conf'),
    `listener ${port} ${host}\npersistence false\nallow_anonymous true\nlog_dest stdout\nlog_type notice\n`);
  // The broker drops root for its own user, which must still read its configuration.
  chmodSync(dir, 0o755);
  // Line-buffered: into a pipe the broker would hold its log back until it ends.
  const child = track(spawn('/usr/bin/stdbuf', ['-oL', '/usr/sbin/mosquitto', '-c', join(dir, 'mosquitto.conf')],
    { stdio: ['ignore', 'pipe', 'ignore'] }));
  let logged = '';
  child.stdout.on('data', (d) => { logged = (logged + d).slice(-100_000); });
  const end = async () => {
    await stop(child);
    rmSync(dir, { recursive: true, force: true });
  };
  for (let i = 0; i < 100 && child.exitCode === null; i += 1) {
    if (await accepts(host, port)) return { stop: end, ...pausing(child), log: () => logged };
    await sleep(50);
  }
  await end();
  throw new Error(`mosquitto did not listen on ${host}:${port}`);
}

/**
 * Starts a private D-Bus daemon (the program's system bus, through
 * DBUS_SYSTEM_BUS_ADDRESS) with the simulated BlueZ; resolves with
 * { address, control(method, ...args), stop(), pause(), resume() }
 * (while paused the simulated BlueZ answers no call, controls included).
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
    return { address, control, stop: end, ...pausing(mock) };
  } catch (error) {
    await end();
    throw error;
  }
}

/**
 * A device's weak uplink: a relay on `host`:`port` to the broker on
 * `host`:`brokerPort` that hands on what the device sends `delayMs` later,
 * in the order sent, and what the broker sends at once. Resolves with
 * { port, stop(), answers(topic) }: `answers(topic)` counts the device's
 * publishes on "{topic}/response" taken in (`sent`) and handed on to the
 * broker (`delivered`).
 */
export async function startSlowUplink(host, port, brokerPort, delayMs) {
  const sockets = new Set();
  let sent = '';
  let delivered = '';
  const server = createServer((device) => {
    const broker = connect({ host, port: brokerPort });
    for (const socket of [device, broker]) {
      sockets.add(socket);
      socket.on('error', () => { device.destroy(); broker.destroy(); });
      socket.on('close', () => { sockets.delete(socket); device.destroy(); broker.destroy(); });
    }
    device.on('data', (chunk) => {
      sent += chunk.toString('latin1');
      setTimeout(() => {
        delivered += chunk.toString('latin1');
        broker.write(chunk);
      }, delayMs);
    });
    broker.on('data', (chunk) => device.write(chunk));
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, resolve);
  });
  const count = (text, topic) => text.split(`${topic}/response`).length - 1;
  return {
    port,
    answers: (topic) => ({ sent: count(sent, topic), delivered: count(delivered, topic) }),
    stop: () => new Promise((resolve) => {
      for (const socket of sockets) socket.destroy();
      server.close(resolve);
    }),
  };
}

/** The whole state of the simulated device `sim` (from `startSim`). */
export const simState = async (sim) =>
  (await fetch(`http://${sim.host}/__sim/state`, { signal: AbortSignal.timeout(5_000) })).json();
