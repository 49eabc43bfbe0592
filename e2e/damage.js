// What the X server draws on a display, from e2e/damage_meter.c: how much of
// the window a change repaints, whatever the engine says it painted.
import { spawn } from 'node:child_process';
import { compileTool, lineFrom, stop, track } from './harness.js';

// Drawing with no pause above this is one change.
export const BURST_GAP_MS = 150;

/**
 * Watches `display` with the damage meter built into `dir`; resolves with
 * `between(from, to)`, the changes drawn in that span of epoch milliseconds
 * ([{ end, area, rects }], area in pixels), and `stop()`.
 */
export async function watchDamage(dir, display) {
  const binary = compileTool(dir, 'damage_meter', ['x11', 'xdamage']);
  const child = track(spawn(binary, [], { env: { ...process.env, DISPLAY: display }, stdio: ['ignore', 'pipe', 'inherit'] }));
  await lineFrom(child, /ready/, 10_000);
  const rects = [];
  let rest = '';
  child.stdout.on('data', (d) => {
    const lines = (rest + d).split('\n');
    rest = lines.pop();
    for (const line of lines) {
      const [ms, , , w, h] = line.split(' ').map(Number);
      if (w) rects.push({ ms, area: w * h });
    }
  });
  const between = (from, to) => {
    const bursts = [];
    for (const r of rects.filter((x) => x.ms >= from && x.ms < to)) {
      const last = bursts.at(-1);
      if (last && r.ms - last.end <= BURST_GAP_MS) Object.assign(last, { end: r.ms, area: last.area + r.area, rects: last.rects + 1 });
      else bursts.push({ end: r.ms, area: r.area, rects: 1 });
    }
    return bursts;
  };
  return { between, stop: () => stop(child) };
}
