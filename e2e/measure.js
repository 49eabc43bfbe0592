// Benchmark of the real program under Xvfb, next to a floor measured in the
// same run (a bare GTK + WebKitGTK window showing a static page from a custom
// scheme, e2e/bare_window.c, built here with the system's C compiler):
//   node e2e/measure.js [STARTS] [SECONDS]
// Start-up: from the exec of a program to its page's DOMContentLoaded.
// Memory: PSS and RSS of a program and its WebKit processes (smaps_rollup),
// two seconds after the page loaded; the bare window and the program start
// in turn, never at once, since PSS splits the pages they share.
// Idle CPU: utime + stime of each process over SECONDS, at rest on the bare
// window, the login screen, and the Dashboard (LEDs steady, then blinking)
// and I/O page of a live session with the simulated device (REST on port 80
// of a loopback address of its own).
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { appEnv, descendants, lineFrom, ownLoopback, processes, startApp, startSim, startXvfb, stop, track } from './harness.js';
import { dashboardShows, fillLogin } from './login_steps.js';

const TICKS_PER_SECOND = 100;
const SETTLE_MS = 2000;
// A page's first refresh and drawing are over by then.
const PAGE_SETTLE_MS = 5000;
const SIM_ADDRESS = await ownLoopback();

const starts = Number(process.argv[2] ?? 5);
const seconds = Number(process.argv[3] ?? 30);

const smaps = (pid, key) => Number(new RegExp(`^${key}:\\s+(\\d+) kB`, 'm').exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1]);
const comm = (pid) => readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const uptimeMs = () => Number(readFileSync('/proc/uptime', 'utf8').split(' ')[0]) * 1000;
const execEpochMs = (proc) => Date.now() - (uptimeMs() - (proc.started / TICKS_PER_SECOND) * 1000);

function cpuTicks(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return Number(fields[11]) + Number(fields[12]);
}

// A program and its WebKit processes, by name.
const family = (root) => descendants(processes(), root).map((p) => ({ pid: p.pid, name: comm(p.pid) }));

function memory(root) {
  const members = family(root);
  return {
    pssMiB: members.reduce((sum, p) => sum + smaps(p.pid, 'Pss'), 0) / 1024,
    rssMiB: members.reduce((sum, p) => sum + smaps(p.pid, 'Rss'), 0) / 1024,
    byName: Object.fromEntries(members.map((p) => [p.name, smaps(p.pid, 'Pss') / 1024])),
  };
}

/** Percent of one core that each process of `root`'s family used over `seconds`, by name, and their sum. */
async function idleCpu(root) {
  const members = family(root);
  const before = members.map((p) => cpuTicks(p.pid));
  const started = performance.now();
  await sleep(seconds * 1000);
  const elapsed = (performance.now() - started) / 1000;
  const byName = Object.fromEntries(members.map((p, i) =>
    [p.name, ((cpuTicks(p.pid) - before[i]) / TICKS_PER_SECOND / elapsed) * 100]));
  return { total: Object.values(byName).reduce((a, b) => a + b, 0), byName };
}

function buildBareWindow(dir) {
  const source = join(dirname(fileURLToPath(import.meta.url)), 'bare_window.c');
  const flags = execFileSync('pkg-config', ['--cflags', '--libs', 'webkit2gtk-4.1']).toString().trim().split(/\s+/);
  const binary = join(dir, 'bare-window');
  execFileSync('cc', ['-O2', source, ...flags, '-o', binary]);
  return binary;
}

/** Starts the bare window on `display`; resolves with { child, proc, startupMs }. */
async function startBare(binary, display, dir) {
  const child = track(spawn(binary, [], { env: appEnv(join(dir, 'home'), display), stdio: ['ignore', 'pipe', 'inherit'] }));
  const [, loadedMs] = await lineFrom(child, /loaded (\d+)/, 30_000);
  const proc = processes().find((p) => p.pid === child.pid);
  return { child, proc, startupMs: Number(loadedMs) - execEpochMs(proc) };
}

// The program's process: the newest child of the driver.
const programOf = (app) => processes().filter((p) => p.ppid === app.driver.pid).sort((a, b) => b.started - a.started)[0];

async function programStartupMs(app) {
  const readyEpochMs = await app.execute(`const nav = performance.getEntriesByType('navigation')[0];
    return performance.timeOrigin + nav.domContentLoadedEventStart;`);
  return readyEpochMs - execEpochMs(programOf(app));
}

const names = (byName) => Object.entries(byName).map(([name, value]) => `${name} ${value.toFixed(2)}`).join(', ');

const dir = mkdtempSync(join(tmpdir(), 'tamvik-measure-'));
const bareBinary = buildBareWindow(dir);
// A loaded machine can take long to open a window.
const app = await startApp({ startMs: 90_000 });
// The bare window has a display of its own: the driver's window sessions then
// never meet it.
const bareDisplay = await startXvfb();
let sim;
try {
  // Start-up and memory: the bare window and the program in turn.
  const bare = [];
  const program = [];
  let bareCpu;
  for (let i = 0; i < starts; i++) {
    await app.close();
    const b = await startBare(bareBinary, bareDisplay.display, dir);
    await sleep(SETTLE_MS);
    bare.push({ startupMs: b.startupMs, ...memory(b.proc) });
    if (i === 0) bareCpu = await idleCpu(b.proc);
    await stop(b.child);
    await app.open();
    const startupMs = await programStartupMs(app);
    await sleep(SETTLE_MS);
    program.push({ startupMs, ...memory(programOf(app)) });
  }
  const loginCpu = await idleCpu(programOf(app));

  sim = await startSim(SIM_ADDRESS);
  await fillLogin(app, 'tcp', { 'tcp-host': sim.host, 'tcp-pass': 'admin' });
  await app.click('#login-connect');
  await dashboardShows(app, 'TCP/IP', sim.host);
  await sleep(PAGE_SETTLE_MS);
  const dashboardCpu = await idleCpu(programOf(app));
  await sim.control('/__sim/leds', { green: 2, red: 5 });
  await app.waitFor(`return document.querySelector('.led-dot.green.blink-slow') && document.querySelector('.led-dot.red.double-blip');`);
  await sleep(PAGE_SETTLE_MS);
  const blinkingCpu = await idleCpu(programOf(app));
  await app.click('#nav [data-page="io"]');
  await app.waitFor(`return document.querySelector('#content .pill')?.textContent === 'ON';`);
  await sleep(PAGE_SETTLE_MS);
  const ioCpu = await idleCpu(programOf(app));

  const row = (what, key, unit, digits) => {
    const b = median(bare.map((r) => r[key]));
    const p = median(program.map((r) => r[key]));
    console.log(`| ${what} | ${b.toFixed(digits)} ${unit} | ${p.toFixed(digits)} ${unit} | ${(p / b).toFixed(2)}x |`);
  };
  console.log(`\nStart-up and memory, median of ${starts} starts of each:\n`);
  console.log('| what | bare window | program | ratio |\n|---|---|---|---|');
  row('exec to DOMContentLoaded', 'startupMs', 'ms', 0);
  row('PSS, program + WebKit processes', 'pssMiB', 'MiB', 0);
  row('RSS, program + WebKit processes', 'rssMiB', 'MiB', 0);
  console.log(`\nPSS by process (MiB, last start): bare window: ${names(bare.at(-1).byName)}; program: ${names(program.at(-1).byName)}`);
  console.log(`\nIdle CPU over ${seconds} s, percent of one core:\n`);
  console.log('| what | total | by process |\n|---|---|---|');
  const pages = [
    ['bare window', bareCpu], ['login screen', loginCpu], ['Dashboard, live session', dashboardCpu],
    ['Dashboard, LEDs blinking (slow, double blip)', blinkingCpu], ['I/O page, live session', ioCpu],
  ];
  for (const [what, cpu] of pages) console.log(`| ${what} | ${cpu.total.toFixed(2)} % | ${names(cpu.byName)} |`);
} finally {
  await sim?.stop();
  await app.quit();
  await stop(bareDisplay.xvfb);
  rmSync(dir, { recursive: true, force: true });
}
