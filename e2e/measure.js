// Measures start-up and memory of the real program under Xvfb:
//   node e2e/measure.js [RUNS]
// Start-up: from the exec of the program to the page's DOMContentLoaded (the
// page has run its module by then), read from /proc and the page's timing.
// Memory: PSS of the program and its WebKit processes, from smaps_rollup.
import { readFileSync } from 'node:fs';
import { descendants, processes, startApp } from './harness.js';

const TICKS_PER_SECOND = 100;

const pssKiB = (pid) => Number(/^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1]);

async function measureOnce(app) {
  const all = processes();
  const program = all.filter((p) => p.ppid === app.driver.pid).sort((a, b) => b.started - a.started)[0];
  const uptimeMs = Number(readFileSync('/proc/uptime', 'utf8').split(' ')[0]) * 1000;
  const execEpochMs = Date.now() - (uptimeMs - (program.started / TICKS_PER_SECOND) * 1000);
  const readyEpochMs = await app.execute(`const nav = performance.getEntriesByType('navigation')[0];
    return performance.timeOrigin + nav.domContentLoadedEventStart;`);
  await new Promise((r) => setTimeout(r, 2000));
  const family = descendants(processes(), program);
  const pss = family.reduce((sum, p) => sum + pssKiB(p.pid), 0);
  return { startupMs: readyEpochMs - execEpochMs, pssMiB: pss / 1024, processes: family.length };
}

const runs = Number(process.argv[2] ?? 5);
const app = await startApp();
try {
  const results = [];
  for (let i = 0; i < runs; i++) {
    if (i > 0) await app.restart();
    results.push(await measureOnce(app));
  }
  const median = (key) => results.map((r) => r[key]).sort((a, b) => a - b)[Math.floor(results.length / 2)];
  for (const r of results)
    console.log(`start-up ${r.startupMs.toFixed(0)} ms, PSS ${r.pssMiB.toFixed(0)} MiB in ${r.processes} processes`);
  console.log(`median of ${runs}: start-up ${median('startupMs').toFixed(0)} ms, PSS ${median('pssMiB').toFixed(0)} MiB`);
} finally {
  await app.quit();
}
