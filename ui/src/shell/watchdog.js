// Polls the status of TCP/IP and ThingsBoard sessions; two failures in a row
// mean the device is gone. A status or I/O state that a page received since
// the round before shows the link alive just as well: the round then sends
// nothing, so that the Dashboard and the I/O page, which read every 3 s
// themselves, do not pay for a second read.
import { getStatus } from '../deviceApi.js';
import { isExporting } from '../exportState.js';
import { sessionKind } from '../session.js';
import { lastAnswerAt } from '../statusCache.js';

const PERIOD_MS = 5000;
const FAILURES_TO_LOSE = 2;
const WATCHED = new Set(['tcp', 'thingsboard']);

let timer = null;
let failures = 0;
let waiting = false;
// When the status this watchdog read itself was received.
let ownRead = null;

export function stopWatchdog() {
  clearInterval(timer);
  timer = null;
  failures = 0;
  ownRead = null;
}

// An answer received within the period that this watchdog did not read itself.
function readByAPage(period) {
  const at = lastAnswerAt();
  return at !== null && at !== ownRead && at >= Date.now() - period;
}

export function startWatchdog(onLost, period = PERIOD_MS) {
  stopWatchdog();
  if (!WATCHED.has(sessionKind())) return;
  const round = setInterval(async () => {
    if (isExporting() || waiting) return;
    if (readByAPage(period)) {
      failures = 0;
      return;
    }
    waiting = true;
    const ok = await getStatus().then(() => true, () => false);
    waiting = false;
    if (timer !== round) return;
    if (ok) ownRead = lastAnswerAt();
    failures = ok ? 0 : failures + 1;
    if (failures >= FAILURES_TO_LOSE) onLost();
  }, period);
  timer = round;
}
