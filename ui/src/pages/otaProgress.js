// Following a firmware download on the device: the progress texts and the
// status watch shared by the Firmware page and the firmware modals.
import { isBlank } from '../blankText.js';
import { getOtaStatus } from '../deviceApi.js';
import { sessionKind } from '../session.js';
import { oneAtATime } from './pageControls.js';

export const WATCH_LIMIT_MS = 360000;
const SLOW_KINDS = new Set(['mqtt', 'thingsboard']);
const FAILED_POLLS_TO_GIVE_UP = 3;
const NEARLY_DONE = 0.95;

export const TIMEOUT_TEXT = 'Timeout esperando progreso del dispositivo (6 min)';
export const NOT_STARTED_TEXT = 'El dispositivo no pudo iniciar la descarga. Revisá la conectividad a internet del equipo (WiFi/módem) y la URL.';
export const LOST_TEXT = 'Se perdió la conexión con el dispositivo durante la actualización.';
export const COMPLETE_LABEL = 'Transferencia completa';
export const cutText = (written, total) => `La descarga se interrumpió: el dispositivo recibió ${written} de ${total} bytes.`;

export const pollPeriod = (kind) => (SLOW_KINDS.has(kind) ? 5000 : 2000);

const kb = (bytes) => Math.round(bytes / 1024);

// Percentage (null when the size is unknown) and label of `done` of `total` bytes.
export function transferText(done, total) {
  if (total > 0) return { percent: Math.round((done / total) * 100), label: `${kb(done)} KB de ${kb(total)} KB` };
  return { percent: null, label: `${kb(done)} KB…` };
}

// Writes a progress into the bar, percentage and label elements.
export function showTransfer({ bar, percentage, label }, done, total) {
  const { percent, label: text } = transferText(done, total);
  percentage.textContent = percent === null ? '' : `${percent}%`;
  if (percent !== null) bar.style.width = `${percent}%`;
  label.textContent = text;
}

export function showComplete({ bar, percentage, label }, text, percentText = '100%') {
  bar.style.width = '100%';
  percentage.textContent = percentText;
  label.textContent = text;
}

/**
 * Reads the download status every period and hands an active download's
 * progress to `onProgress(written, total)`; failed reads are skipped. The
 * returned function ends it: a reply still on its way is dropped.
 */
export function followOtaStatus(onProgress, { period, status = getOtaStatus }) {
  let stopped = false;
  // One read out at a time: a silent device never piles them up in the command queue.
  const timer = setInterval(oneAtATime(async () => {
    try {
      const ota = await status();
      if (!stopped && ota?.active && ota.total > 0) onProgress(ota.written, ota.total);
    } catch {
      // The transfer itself reports failures.
    }
  }), period);
  return () => {
    stopped = true;
    clearInterval(timer);
  };
}

// Files and URLs named eth.bin go to the Ethernet bridge module instead.
export const isBridgeName = (name) => name.toLowerCase() === 'eth.bin';
export const isBridgeUrl = (url) => isBridgeName(url.split('/').at(-1));

const counts = (reading) => ({ written: Number(reading.written) || 0, total: Number(reading.total) || 0 });
// The device's own account of a failed download, when it gives one with words.
const deviceError = (reading) => (typeof reading?.error === 'string' && !isBlank(reading.error) ? reading.error : null);
const failureNamed = (reading, baseline) => deviceError(reading) !== null && deviceError(reading) !== deviceError(baseline);
const sameCounts = (a, b) => a.written === b.written && a.total === b.total;
const newCounts = (reading, baseline) => {
  const now = counts(reading);
  return now.written > 0 && now.total > 0 && !sameCounts(now, counts(baseline));
};
const whole = (reading) => {
  const { written, total } = counts(reading);
  return total > 0 && written >= total;
};

// What an inactive reading means, before the download was seen active and
// after. `baseline`: the status read just before the download was asked for
// (null when it could not be read: only the device's words then end a wait);
// `last`: the counts of the last active reading. The first row that matches
// decides; no row, keep waiting.
const INACTIVE_READING = {
  beforeStart: [
    ['the device names a failure it did not name before', failureNamed, 'failedInDevicesWords'],
    ['new counts, cut short', (r, b) => b !== null && newCounts(r, b) && !whole(r), 'cutShort'],
    ['new counts, whole: it ran between two polls', (r, b) => b !== null && newCounts(r, b) && whole(r), 'complete'],
  ],
  afterStart: [
    ['the device names a failure it did not name before', failureNamed, 'failedInDevicesWords'],
    ['every byte arrived', whole, 'complete'],
    ['cut short: a device that cuts a download keeps its counts', (r) => counts(r).total > 0, 'cutShort'],
    // Cleared counts: it finished between two polls, or restarted after it.
    ['counts cleared after a download of known size', (r, b, last) => last.total > 0, 'complete'],
    ['nothing arrived', () => true, 'notStarted'],
  ],
};

// The outcome that an inactive `reading` tells (null: keep waiting), before or after the start.
function inactiveOutcome(reading, baseline, started, last) {
  const row = INACTIVE_READING[started ? 'afterStart' : 'beforeStart'].find(([, matches]) => matches(reading, baseline, last));
  return row ? row[2] : null;
}

// Each failure's text, and whether the device itself told it (the others
// are the watch's own inference).
const FAILURES = {
  failedInDevicesWords: { text: (reading) => deviceError(reading), byDevice: true },
  cutShort: { text: (reading) => cutText(counts(reading).written, counts(reading).total), byDevice: true },
  notStarted: { text: () => NOT_STARTED_TEXT, byDevice: false },
};

/**
 * Rejects when `watching` ends in a failure the device reported (a cut or its
 * own words); never settles otherwise.
 */
export const failureReported = (watching) => new Promise((resolve, reject) => {
  watching.promise.catch((error) => {
    if (error.byDevice) reject(error);
  });
});

// The furthest point after reading `now`, or null when it gets no further:
// more bytes than ever, or another known size (another image, counted
// afresh). A try that starts again with its size unknown is no progress.
function furtherPoint(furthest, now) {
  if (now.total > 0 && now.total !== furthest.total) return now;
  return now.written > furthest.written ? { ...furthest, written: now.written } : null;
}

/**
 * Polls the device's download status every period until the download ends,
 * the device stops answering or `limit` ms pass without the download getting
 * further (counted from the call until the download starts). `stop()` ends
 * the watch without settling its promise. `baseline`: the status read before
 * the download was asked for, or null when none could be read; an active one
 * is a download already under way, watched as started from that reading.
 */
export function watchOtaProgress(bar, percentage, label, limit = WATCH_LIMIT_MS, onStart = () => {},
  { period = pollPeriod(sessionKind()), status = getOtaStatus, baseline = null } = {}) {
  const view = { bar, percentage, label };
  let deadline = Date.now() + limit;
  let started = baseline?.active === true;
  let failures = 0;
  let last = started ? counts(baseline) : { written: 0, total: 0 };
  // The furthest this download got: only going beyond it restarts the limit.
  let furthest = last;
  let stopped = false;
  let timer = null;
  // Ends the watch: replies still on their way are ignored.
  const end = () => {
    stopped = true;
    clearInterval(timer);
  };

  const promise = new Promise((resolve, reject) => {
    const succeed = () => {
      end();
      showComplete(view, COMPLETE_LABEL);
      resolve();
    };
    // A failure shows the counts it ended at; without counts no label is
    // left that still tells of a wait.
    const fail = (reading, outcome) => {
      end();
      const { written, total } = counts(reading);
      if (total > 0) showTransfer(view, written, total);
      else label.textContent = '';
      const failure = FAILURES[outcome];
      reject(Object.assign(new Error(failure.text(reading)), { byDevice: failure.byDevice }));
    };
    // One read out at a time: reads piling up in the command queue behind a
    // silent device would keep the session's own status read waiting.
    const read = oneAtATime(async () => {
      let reading;
      try {
        reading = await status();
        // An RPC reply may carry only `error`: that is a failed query.
        if (typeof reading !== 'object' || reading === null || !('active' in reading)) throw new Error('no status');
      } catch {
        if (stopped || !started) return;
        failures += 1;
        if (failures < FAILED_POLLS_TO_GIVE_UP) return;
        if (last.total > 0 && last.written >= NEARLY_DONE * last.total) return succeed();
        end();
        return reject(new Error(LOST_TEXT));
      }
      if (stopped) return;
      failures = 0;
      if (reading.active) {
        if (!started) {
          started = true;
          onStart();
        }
        // A slow link is waited for as long as bytes keep arriving; one that
        // keeps restarting to the same point is not.
        last = counts(reading);
        const further = furtherPoint(furthest, last);
        if (further) {
          furthest = further;
          deadline = Date.now() + limit;
        }
        showTransfer(view, last.written, last.total);
        return;
      }
      const outcome = inactiveOutcome(reading, baseline, started, last);
      if (outcome === 'complete') succeed();
      else if (outcome) fail(reading, outcome);
    });
    timer = setInterval(() => {
      if (stopped) return;
      if (Date.now() > deadline) {
        end();
        reject(new Error(TIMEOUT_TEXT));
        return;
      }
      read();
    }, period);
  });
  return {
    promise,
    stop: end,
  };
}
