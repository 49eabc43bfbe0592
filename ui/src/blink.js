// Blinking lamps. A CSS animation repaints its element on every frame while it
// runs, which without a GPU is most of a live page's cost; these lamps only
// switch between two levels. Each pattern's level is a custom property of
// the lamps that show it, written at the pattern's edges, so a lamp is
// painted twice a cycle (four times for a double blip).

// [custom property, elements that show it, period (ms), lit spans as
// fractions of the period, level when not lit]
export const blinkPatterns = [
  ['--blink-slow', '.led-dot.on.blink-slow', 1600, [[0, 0.55]], 0.28],
  ['--blink-fast', '.led-dot.on.blink-fast', 500, [[0, 0.55]], 0.28],
  ['--blip', '.led-dot.on.blip', 1500, [[0, 0.08]], 0.22],
  ['--double-blip', '.led-dot.on.double-blip', 1800, [[0, 0.06], [0.15, 0.21]], 0.22],
  ['--blink-connecting', '.conn-state.connecting', 900, [[0, 0.55]], 0.28],
];

/** A pattern's level at `time` (ms) and the ms until its next edge. */
export function blinkLevel([, , period, lit, dim], time) {
  const phase = (time % period) / period;
  const on = lit.some(([from, to]) => phase >= from && phase < to);
  const next = [...lit.flat(), 1].find((edge) => edge > phase);
  return { level: on ? 1 : dim, waitMs: Math.max(1, Math.round((next - phase) * period)) };
}

// The level is set on the lamps themselves: a property on the root would
// restyle the whole page at every edge. With no lamp blinking no timer runs;
// a changed class or a drawn page looks for one again.
export function startBlinking() {
  let timer = null;
  const tick = () => {
    timer = null;
    const now = performance.now();
    let wait = Infinity;
    for (const pattern of blinkPatterns) {
      const lamps = document.querySelectorAll(pattern[1]);
      if (lamps.length === 0) continue;
      const { level, waitMs } = blinkLevel(pattern, now);
      for (const lamp of lamps) {
        if (lamp.style.getPropertyValue(pattern[0]) !== String(level)) lamp.style.setProperty(pattern[0], String(level));
      }
      wait = Math.min(wait, waitMs);
    }
    if (wait !== Infinity) timer = setTimeout(tick, wait);
  };
  new MutationObserver(() => { if (timer === null) tick(); })
    .observe(document.body, { subtree: true, childList: true, attributes: true, attributeFilter: ['class'] });
  tick();
}
