// For unit tests: a device downloading a firmware image, try after try, with
// counts that move smoothly in time, what the program's image server serves
// of it, and the serving command's answer. Times are ms from the update's
// start; rates bytes per second.
//
// A try: { at, total, rate, pause: { at: BYTES, ms }, unknownSizeMs,
//   cut: BYTES       it resets the connection there and keeps its counts
//   stop: BYTES      it reads no more from there; `reportAfterMs` later it
//                    reports the download ended there
//   buffer: BYTES    what the kernels take beyond what the device read
//                    (served and acknowledged before it is read) }
// `after`: [[ms after the last try ended, status or 'silent'], ...]
// `baseline`: the status before the first try.
// `staleMs`: it keeps reporting the baseline for so long after the first try
// began (a device that sets its status once it has erased its flash).
// `busy`: [[from, to], ...] ms in which it answers status reads without a
// status (an HTTP error status): the status is then 'busy'.
//
// Each try is a connection to the image server. With a buffer as large as on
// loopback or most LANs, a try the device cuts is still served whole, and the
// serving answers null at once; it goes on listening after its answer, and
// serves each later try again from 0, up to its fourth connection or its
// time limit.

const SERVED_CHUNK = 4096;
const MOST_CONNECTIONS = 4;
const SERVING_LIMIT_MS = 360000;
export const SERVING_TIMEOUT = 'Timeout: el equipo no descargó el firmware en 6 minutos';
export const RESET = 'Connection reset by peer';

export const idle = { active: false, written: 0, total: 0 };

const end = (t) => t.cut ?? t.stop ?? t.total;
const perMs = (t) => t.rate / 1000;

// Bytes the try has read by `time`.
function readBy(t, time) {
  const elapsed = time - t.at;
  if (elapsed <= 0) return 0;
  let bytes = elapsed * perMs(t);
  if (t.pause && bytes > t.pause.at) bytes = Math.max(t.pause.at, (elapsed - t.pause.ms) * perMs(t));
  return Math.min(end(t), Math.floor(bytes));
}

// When the try has read `bytes` (Infinity: it never does).
function timeToRead(t, bytes) {
  if (bytes > end(t)) return Infinity;
  if (bytes <= 0) return t.at;
  const paused = t.pause && bytes > t.pause.at ? t.pause.ms : 0;
  return t.at + bytes / perMs(t) + paused;
}

const endedAt = (t) => timeToRead(t, end(t));
// When the server has written the try every byte (Infinity: never).
const servedWholeAt = (t) => timeToRead(t, t.total - (t.buffer ?? 0));

// The status the try reports at `time` (it has begun).
function tryStatus(t, time) {
  const reported = t.stop === undefined ? endedAt(t) : endedAt(t) + (t.reportAfterMs ?? 0);
  if (time < reported) {
    const total = time - t.at < (t.unknownSizeMs ?? 0) ? 0 : t.total;
    return { active: true, written: readBy(t, time), total };
  }
  return { active: false, written: end(t), total: t.total };
}

/** The download scripted by `tries`, as the device reports it and as it is served. */
export function simulatedDownload({
  tries, after = [], baseline = idle, staleMs = 0, busy = [],
}) {
  const last = tries.at(-1);
  const lastEnded = endedAt(last) + (last.stop === undefined ? 0 : last.reportAfterMs ?? 0);
  // The status at `time`; null when the device does not answer.
  const status = (time) => {
    if (busy.some(([from, to]) => time >= from && time < to)) return 'busy';
    if (time < tries[0].at + staleMs) return baseline;
    const afterwards = after.filter(([ms]) => time >= lastEnded + ms).at(-1);
    if (afterwards) return afterwards[1] === 'silent' ? null : afterwards[1];
    const current = tries.filter((t) => t.at <= time).at(-1);
    return current ? tryStatus(current, time) : baseline;
  };
  const connections = tries.slice(0, MOST_CONNECTIONS);
  // A connection written every byte answers null; four cut before that, the last one's error.
  const whole = connections.map(servedWholeAt).filter((at) => at !== Infinity);
  const failed = connections.filter((t) => t.cut !== undefined && servedWholeAt(t) === Infinity);
  const answers = [
    ...whole.map((at) => ({ type: 'answer', at, error: null })),
    ...(failed.length === MOST_CONNECTIONS ? [{ type: 'answer', at: endedAt(failed.at(-1)), error: RESET }] : []),
    { type: 'answer', at: SERVING_LIMIT_MS, error: SERVING_TIMEOUT },
  ].sort((a, b) => a.at - b.at);
  const answer = answers[0];
  // Each connection's progress events, every chunk written, while the server
  // listens: until its time limit, or its error answer.
  const listensUntil = answer.error === null ? SERVING_LIMIT_MS : answer.at;
  const served = connections.flatMap((t) => {
    const events = [];
    for (let sent = Math.min(SERVED_CHUNK, t.total); ; sent = Math.min(sent + SERVED_CHUNK, t.total)) {
      const at = timeToRead(t, sent - (t.buffer ?? 0));
      if (at > listensUntil) break;
      events.push({ type: 'served', at, sent, total: t.total });
      if (sent === t.total) break;
    }
    return events;
  }).sort((a, b) => a.at - b.at);
  return { status, served, answer };
}

// A repeatable stream of numbers in [0, 1).
export function seededRandom(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
