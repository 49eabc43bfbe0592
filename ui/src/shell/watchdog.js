// Polls the status of TCP/IP and ThingsBoard sessions; two failures in a row
// mean the device is gone. A status that a page receives shows the device
// alive just as well: it stands for a good round and puts the next one off by
// a whole period, so beside the Dashboard, which reads it every 3 s, the
// watchdog neither reads a second time nor wakes the page at all. Any other
// answer does not: a device may serve its I/O state while its status fails.
import { getStatus } from '../deviceApi.js';
import { isExporting } from '../exportState.js';
import { sessionKind } from '../session.js';
import { onStatus } from '../statusCache.js';

const PERIOD_MS = 5000;
const FAILURES_TO_LOSE = 2;
const WATCHED = new Set(['tcp', 'thingsboard']);

// The running watchdog, so that a round of a stopped one ends without effect.
let watch = null;
let timer = null;
let failures = 0;
let waiting = false;
let endStatuses = () => {};

export function stopWatchdog() {
  clearTimeout(timer);
  endStatuses();
  watch = null;
  timer = null;
  failures = 0;
  endStatuses = () => {};
}

export function startWatchdog(onLost, period = PERIOD_MS) {
  stopWatchdog();
  if (!WATCHED.has(sessionKind())) return;
  const own = {};
  const arm = () => {
    clearTimeout(timer);
    timer = setTimeout(round, period);
  };
  async function round() {
    arm();
    if (isExporting() || waiting) return;
    waiting = true;
    const ok = await getStatus().then(() => true, () => false);
    waiting = false;
    if (watch !== own) return;
    failures = ok ? 0 : failures + 1;
    if (failures >= FAILURES_TO_LOSE) onLost();
  }
  watch = own;
  // The watchdog's own read is answered while it waits: that is a round, not a page's read.
  endStatuses = onStatus(() => {
    if (waiting) return;
    failures = 0;
    arm();
  });
  arm();
}
