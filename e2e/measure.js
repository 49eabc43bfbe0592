// Benchmark of the real program under Xvfb, next to floors measured in the
// same run (a bare GTK + WebKitGTK window showing a static page from a custom
// scheme, e2e/bare_window.c, built here with the system's C compiler):
//   node e2e/measure.js [STARTS] [SECONDS] [ROUNDS]
// Start-up: from the exec of a program to its page's DOMContentLoaded, split
// at the page's navigation start, and to its first contentful paint (the
// program is started by WebKitWebDriver).
// Memory: PSS and RSS of a program and its WebKit processes (smaps_rollup),
// two seconds after the page loaded; the bare window and the program start
// in turn, never at once, since PSS splits the pages they share.
// CPU at rest: utime + stime of each process over ROUNDS windows of SECONDS
// each (median, min and max), on the bare window (still, then changing one
// text every 3 s: the floor of a live page), the login screen, and the
// Dashboard (LEDs steady, then blinking) and I/O page of a live session with
// the simulated device (REST on port 80 of a loopback address of its own).
// Each window of the program is followed by one of the floor, each alone: the
// other is stopped (SIGSTOP) meanwhile.
// A page's first visit is measured on its own over its first seconds.
// Repainted area: what the X server is told to draw (e2e/damage_meter.c); one
// change is a burst of drawing with no pause between (e2e/damage.js).
// The machine's load is printed beside the figures: they mean something only
// next to it.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { watchDamage } from './damage.js';
import { appEnv, compileTool, descendants, lineFrom, ownLoopback, processes, startApp, startSim, startXvfb, stop, track } from './harness.js';
import { dashboardShows, fillLogin } from './login_steps.js';

const TICKS_PER_SECOND = 100;
const SETTLE_MS = 2000;
// A stopped side makes up a missed timer turn at once when it resumes; its
// window starts after that.
const RESUME_SETTLE_MS = 2000;
// A page's first data, and the drawing it brings, are over by then.
const FIRST_VISIT_S = 10;
const FLOOR_TICK_MS = 3000;
const SIM_ADDRESS = await ownLoopback();

const starts = Number(process.argv[2] ?? 5);
const seconds = Number(process.argv[3] ?? 15);
const rounds = Number(process.argv[4] ?? 3);

const smaps = (pid, key) => Number(new RegExp(`^${key}:\\s+(\\d+) kB`, 'm').exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1]);
const comm = (pid) => readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const uptimeMs = () => Number(readFileSync('/proc/uptime', 'utf8').split(' ')[0]) * 1000;
const execEpochMs = (proc) => Date.now() - (uptimeMs() - (proc.started / TICKS_PER_SECOND) * 1000);
const load = () => loadavg().map((v) => v.toFixed(2)).join(' ');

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

/** Seconds of CPU that each process of each root's family used over the same `ms`, by name. */
async function cpuOver(roots, ms) {
  const families = roots.map(family);
  const before = families.map((members) => members.map((p) => cpuTicks(p.pid)));
  const started = performance.now();
  await sleep(ms);
  const elapsed = (performance.now() - started) / 1000;
  const used = families.map((members, f) => Object.fromEntries(
    members.map((p, i) => [p.name, (cpuTicks(p.pid) - before[f][i]) / TICKS_PER_SECOND])));
  return { elapsed, used };
}

const sum = (byName) => Object.values(byName).reduce((a, b) => a + b, 0);

/** Runs `work` while the processes of `root`'s family are stopped: the other side then runs alone. */
async function whileStopped(root, work) {
  const pids = family(root).map((p) => p.pid);
  pids.forEach((pid) => process.kill(pid, 'SIGSTOP'));
  try {
    return await work();
  } finally {
    pids.forEach((pid) => process.kill(pid, 'SIGCONT'));
  }
}

/** Seconds of CPU of `root`'s family over one window of SECONDS, from RESUME_SETTLE_MS on, with `other` stopped meanwhile. */
const aloneWindow = (root, other) => whileStopped(other, async () => {
  await sleep(RESUME_SETTLE_MS);
  return cpuOver([root], seconds * 1000);
});

/**
 * CPU at rest, percent of one core: median, min and max of `rounds` windows,
 * by process the medians; with the drawing seen meanwhile and the load after.
 * With `floor`, each window of the program is followed by one of the floor,
 * and each runs alone: the other side is stopped meanwhile. Side by side, the
 * floor measured about a sixth cheaper next to a live page than next to an
 * idle one, so the ratio held the two programs' effect on each other. Taken
 * in turn, the windows still share whatever the machine did over the case.
 * The ratio is that of the CPU time of all windows together, not of two
 * medians: a window holds only some tens of clock ticks of the floor's time,
 * so a single window's count is off by a few per cent, while the windows' sum
 * keeps that error once.
 */
async function atRest(root, damage, floor = null) {
  const windows = [];
  const floorWindows = [];
  const from = Date.now();
  const measured = ({ elapsed, used: [byName] }) => ({ byName, seconds: sum(byName), elapsed });
  for (let i = 0; i < rounds; i++) {
    windows.push(measured(floor ? await aloneWindow(root, floor) : await cpuOver([root], seconds * 1000)));
    if (floor) floorWindows.push(measured(await aloneWindow(floor, root)));
  }
  const percent = (w) => (w.seconds / w.elapsed) * 100;
  const totals = windows.map(percent);
  const floorPercents = floorWindows.map(percent);
  const ratios = totals.slice(0, floorPercents.length).map((t, i) => t / floorPercents[i]);
  const rate = (list) => list.reduce((a, w) => a + w.seconds, 0) / list.reduce((a, w) => a + w.elapsed, 0);
  const bursts = damage.between(from, Date.now());
  return {
    total: median(totals), min: Math.min(...totals), max: Math.max(...totals),
    floor: floor ? median(floorPercents) : null, floorPercents,
    ratio: floor ? { all: rate(windows) / rate(floorWindows), min: Math.min(...ratios), max: Math.max(...ratios) } : null,
    byName: Object.fromEntries(Object.keys(windows[0].byName).map((name) => [name, median(windows.map((w) => ((w.byName[name] ?? 0) / w.elapsed) * 100))])),
    changes: bursts.length, changeArea: bursts.length ? median(bursts.map((b) => b.area)) : 0,
    load: load(),
  };
}

/** A page's first FIRST_VISIT_S seconds from its first data: CPU seconds and how often it drew. */
async function firstVisit(root, damage) {
  const from = Date.now();
  const { used: [used] } = await cpuOver([root], FIRST_VISIT_S * 1000);
  const bursts = damage.between(from, Date.now());
  return { cpuS: sum(used), changes: bursts.length, rects: bursts.reduce((n, b) => n + b.rects, 0), load: load() };
}

/** Exec to DOMContentLoaded, split at the page's navigation start, and exec to the first paint (epoch milliseconds). */
function startup(proc, navigationMs, readyMs, paintMs) {
  const execMs = execEpochMs(proc);
  return { startupMs: readyMs - execMs, shellMs: navigationMs - execMs, pageMs: readyMs - navigationMs, paintMs: paintMs - execMs };
}

/** Starts the bare window on `display`; resolves with { child, proc, startup }. */
async function startBare(binary, display, dir, tickMs = 0) {
  const child = track(spawn(binary, [String(tickMs)], { env: appEnv(join(dir, 'home'), display), stdio: ['ignore', 'pipe', 'inherit'] }));
  const [, ...times] = await lineFrom(child, /loaded (\d+) (\d+) (\d+)/, 30_000);
  const proc = processes().find((p) => p.pid === child.pid);
  return { child, proc, startup: startup(proc, ...times.map(Number)) };
}

async function programStartup(app) {
  const times = await app.waitFor(`const nav = performance.getEntriesByType('navigation')[0];
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    return paint && [0, nav.domContentLoadedEventStart, paint.startTime].map((ms) => performance.timeOrigin + ms);`);
  return startup(app.program(), ...times);
}

const names = (byName) => Object.entries(byName).map(([name, value]) => `${name} ${value.toFixed(2)}`).join(', ');

console.log(`Machine at the start: ${execFileSync('uptime').toString().trim()} (${execFileSync('nproc').toString().trim()} cores)`);
const dir = mkdtempSync(join(tmpdir(), 'tamvik-measure-'));
const bareBinary = compileTool(dir, 'bare_window', ['webkit2gtk-4.1']);
// A loaded machine can take long to open a window.
const app = await startApp({ startMs: 90_000 });
// The bare window has a display of its own: the driver's window sessions then
// never meet it.
const bareDisplay = await startXvfb();
const appDamage = await watchDamage(dir, app.display);
const bareDamage = await watchDamage(dir, bareDisplay.display);
let sim;
let floorWindow;
try {
  // Start-up and memory: the bare window and the program in turn.
  const bare = [];
  const program = [];
  for (let i = 0; i < starts; i++) {
    await app.close();
    const b = await startBare(bareBinary, bareDisplay.display, dir);
    await sleep(SETTLE_MS);
    bare.push({ ...b.startup, ...memory(b.proc) });
    await stop(b.child);
    await app.open();
    const times = await programStartup(app);
    await sleep(SETTLE_MS);
    program.push({ ...times, ...memory(app.program()) });
  }
  const bareStill = await startBare(bareBinary, bareDisplay.display, dir);
  await sleep(SETTLE_MS);
  const stillCpu = await atRest(bareStill.proc, bareDamage);
  await stop(bareStill.child);
  // The floor is measured in turn with every case of the program.
  floorWindow = await startBare(bareBinary, bareDisplay.display, dir, FLOOR_TICK_MS);
  await sleep(SETTLE_MS);
  const floor = floorWindow.proc;

  const loginCpu = await atRest(app.program(), appDamage, floor);
  sim = await startSim(SIM_ADDRESS);
  await fillLogin(app, 'tcp', { 'tcp-host': sim.host, 'tcp-pass': 'admin' });
  await app.click('#login-connect');
  await dashboardShows(app, 'TCP/IP', sim.host);
  const dashboardFirst = await firstVisit(app.program(), appDamage);
  const dashboardCpu = await atRest(app.program(), appDamage, floor);
  await sim.control('/__sim/leds', { green: 2, red: 5 });
  await app.waitFor(`return document.querySelector('.led-dot.green.blink-slow') && document.querySelector('.led-dot.red.double-blip');`);
  await sleep(SETTLE_MS);
  const blinkingCpu = await atRest(app.program(), appDamage, floor);
  await app.click('#nav [data-page="io"]');
  await app.waitFor(`return document.querySelector('#content .pill')?.textContent === 'ON';`);
  const ioFirst = await firstVisit(app.program(), appDamage);
  const ioCpu = await atRest(app.program(), appDamage, floor);
  // The session lived through its stops: a poll after the last one found the device.
  await sleep(2 * FLOOR_TICK_MS);
  if (await app.execute(`return document.getElementById('frame').hidden;`)) throw new Error('the session was lost while stopped');

  const row = (what, key, unit, digits) => {
    const b = median(bare.map((r) => r[key]));
    const p = median(program.map((r) => r[key]));
    console.log(`| ${what} | ${b.toFixed(digits)} ${unit} | ${p.toFixed(digits)} ${unit} | ${(p / b).toFixed(2)}x |`);
  };
  console.log(`\nStart-up and memory, median of ${starts} starts of each:\n`);
  console.log('| what | bare window | program | ratio |\n|---|---|---|---|');
  row('exec to DOMContentLoaded', 'startupMs', 'ms', 0);
  row('of which exec to navigation start', 'shellMs', 'ms', 0);
  row('of which navigation start to DOMContentLoaded', 'pageMs', 'ms', 0);
  row('exec to first contentful paint', 'paintMs', 'ms', 0);
  row('PSS, program + WebKit processes', 'pssMiB', 'MiB', 0);
  row('RSS, program + WebKit processes', 'rssMiB', 'MiB', 0);
  console.log(`\nPSS by process (MiB, last start): bare window: ${names(bare.at(-1).byName)}; program: ${names(program.at(-1).byName)}`);
  console.log(`\nCPU at rest, percent of one core, median of ${rounds} windows of ${seconds} s (min-max); the floor, the bare window changing one text every ${FLOOR_TICK_MS / 1000} s,`);
  console.log('is measured in turn with each case of the program, a window of each after the other, each alone (the other stopped);');
  console.log(`the ratio is of the CPU time of the program's windows together to the floor's (the single windows' ratios, min-max);`);
  console.log('repainted area: median pixels drawn per change, with the count of changes; load: 1, 5 and 15 min after the case:\n');
  console.log('| at rest | CPU | floor in turn | ratio | repainted per change | by process | load |\n|---|---|---|---|---|---|---|');
  const cases = [
    ['login screen', loginCpu], ['Dashboard, live session', dashboardCpu],
    ['Dashboard, LEDs blinking (slow, double blip)', blinkingCpu], ['I/O page, live session', ioCpu],
  ];
  const floorPercents = cases.flatMap(([, cpu]) => cpu.floorPercents);
  const cpuCell = ({ total, min, max }) => `${total.toFixed(2)} % (${min.toFixed(2)}-${max.toFixed(2)})`;
  const floorCpu = { total: median(floorPercents), min: Math.min(...floorPercents), max: Math.max(...floorPercents) };
  const drawn = (cpu) => `${Math.round(cpu.changeArea).toLocaleString('en')} px (${cpu.changes})`;
  console.log(`| bare window, still | ${cpuCell(stillCpu)} | — | — | ${drawn(stillCpu)} | ${names(stillCpu.byName)} | ${stillCpu.load} |`);
  console.log(`| the floor: bare window, one text every ${FLOOR_TICK_MS / 1000} s, all its windows | ${cpuCell(floorCpu)} | — | — | — | — | — |`);
  for (const [what, cpu] of cases) {
    console.log(`| ${what} | ${cpuCell(cpu)} | ${cpu.floor.toFixed(2)} % `
      + `| ${cpu.ratio.all.toFixed(2)}x (${cpu.ratio.min.toFixed(2)}-${cpu.ratio.max.toFixed(2)}) `
      + `| ${drawn(cpu)} | ${names(cpu.byName)} | ${cpu.load} |`);
  }
  console.log(`\nFirst visit, the ${FIRST_VISIT_S} s from a page's first data:\n`);
  console.log('| page | CPU | changes drawn (rectangles) | load |\n|---|---|---|---|');
  for (const [what, visit] of [['Dashboard', dashboardFirst], ['I/O page', ioFirst]]) {
    console.log(`| ${what} | ${visit.cpuS.toFixed(2)} s | ${visit.changes} (${visit.rects}) | ${visit.load} |`);
  }
  console.log(`\nMachine at the end: ${execFileSync('uptime').toString().trim()}`);
} finally {
  await stop(floorWindow?.child);
  await sim?.stop();
  await appDamage.stop();
  await bareDamage.stop();
  await app.quit();
  await stop(bareDisplay.xvfb);
  rmSync(dir, { recursive: true, force: true });
}
