// Following a firmware download on the device: the progress texts and the
// status watch shared by the Firmware page and the firmware modals.
import { getOtaStatus } from '../deviceApi.js';
import { sessionKind } from '../session.js';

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
  let waiting = false;
  const timer = setInterval(async () => {
    if (waiting) return;
    waiting = true;
    try {
      const ota = await status();
      if (!stopped && ota?.active && ota.total > 0) onProgress(ota.written, ota.total);
    } catch {
      // The transfer itself reports failures.
    }
    waiting = false;
  }, period);
  return () => {
    stopped = true;
    clearInterval(timer);
  };
}

// Files and URLs named eth.bin go to the Ethernet bridge module instead.
export const isBridgeName = (name) => name.toLowerCase() === 'eth.bin';
export const isBridgeUrl = (url) => isBridgeName(url.split('/').at(-1));

const idleStatus = { active: false, written: 0, total: 0 };
const counts = (reply) => ({ written: Number(reply.written) || 0, total: Number(reply.total) || 0 });
// The device's own account of a failed download, when it gives one with words.
const deviceError = (reply) => (typeof reply.error === 'string' && reply.error.trim() ? reply.error : null);
const sameReading = (a, b) => {
  const [x, y] = [counts(a), counts(b)];
  return x.written === y.written && x.total === y.total && deviceError(a) === deviceError(b);
};

/**
 * Polls the device's download status every period until the download ends,
 * the device stops answering or `limit` ms pass. `stop()` ends the watch
 * without settling its promise. `baseline`: the status read before the
 * download was asked for (none read: an idle device with no counts); an idle
 * status that differs from it tells of a download that ran and ended, or
 * failed, between two polls.
 */
export function watchOtaProgress(bar, percentage, label, limit = WATCH_LIMIT_MS, onStart = () => {},
  { period = pollPeriod(sessionKind()), status = getOtaStatus, baseline = null } = {}) {
  const view = { bar, percentage, label };
  const before = baseline ?? idleStatus;
  const deadline = Date.now() + limit;
  let started = false;
  let failures = 0;
  let last = { written: 0, total: 0 };
  let stopped = false;
  let timer = null;
  // Ends the watch: replies still on their way are ignored.
  const end = () => {
    stopped = true;
    clearInterval(timer);
  };

  const promise = new Promise((resolve, reject) => {
    const succeed = () => {
      showComplete(view, COMPLETE_LABEL);
      resolve();
    };
    // The device's own counts decide, its error text naming a failure when
    // it gives one; a device that cleared its counts is judged by the last
    // progress seen. A failure without counts leaves no label that still
    // tells of a wait.
    const finish = (reply) => {
      end();
      const { written, total } = counts(reply);
      if (total > 0 && written >= total) return succeed();
      if (total > 0) showTransfer(view, written, total);
      else label.textContent = '';
      const error = deviceError(reply);
      if (error) return reject(new Error(error));
      if (total > 0) return reject(new Error(cutText(written, total)));
      if (last.total > 0) return succeed();
      return reject(new Error(NOT_STARTED_TEXT));
    };
    const tick = async () => {
      if (stopped) return;
      if (Date.now() > deadline) {
        end();
        return reject(new Error(TIMEOUT_TEXT));
      }
      let reply;
      try {
        reply = await status();
        // An RPC reply may carry only `error`: that is a failed query.
        if (typeof reply !== 'object' || reply === null || !('active' in reply)) throw new Error('no status');
      } catch {
        if (stopped || !started) return;
        failures += 1;
        if (failures < FAILED_POLLS_TO_GIVE_UP) return;
        end();
        if (last.total > 0 && last.written >= NEARLY_DONE * last.total) return succeed();
        return reject(new Error(LOST_TEXT));
      }
      if (stopped) return;
      failures = 0;
      if (reply.active) {
        if (!started) {
          started = true;
          onStart();
        }
        last = counts(reply);
        showTransfer(view, last.written, last.total);
      } else if (started || !sameReading(before, reply)) {
        finish(reply);
      }
    };
    timer = setInterval(tick, period);
  });
  return {
    promise,
    stop: end,
  };
}
