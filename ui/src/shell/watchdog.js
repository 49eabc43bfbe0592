// Polls the status of TCP/IP and ThingsBoard sessions; two failures in a row
// mean the device is gone.
import { getStatus } from '../deviceApi.js';
import { isExporting } from '../exportState.js';
import { sessionKind } from '../session.js';

const PERIOD_MS = 5000;
const FAILURES_TO_LOSE = 2;
const WATCHED = new Set(['tcp', 'thingsboard']);

let timer = null;
let failures = 0;
let waiting = false;

export function stopWatchdog() {
  clearInterval(timer);
  timer = null;
  failures = 0;
}

export function startWatchdog(onLost, period = PERIOD_MS) {
  stopWatchdog();
  if (!WATCHED.has(sessionKind())) return;
  const round = setInterval(async () => {
    if (isExporting() || waiting) return;
    waiting = true;
    const ok = await getStatus().then(() => true, () => false);
    waiting = false;
    if (timer !== round) return;
    failures = ok ? 0 : failures + 1;
    if (failures >= FAILURES_TO_LOSE) onLost();
  }, period);
  timer = round;
}
