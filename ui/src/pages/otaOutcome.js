// How a firmware update ends, decided from everything the program learns of
// it: the device's status readings, what the image server served, the
// serving command's answer, and time. The device's own account is the
// authority; the serving's answer is evidence, and decides alone only when
// no status can be read.
//
// Events (every one carries `at`, the clock in ms):
//   { type: 'reading', at, asked, status }  a status read, `asked` when it was sent
//   { type: 'readFailed', at, asked }       a status read the device did not answer
//   { type: 'busy', at, asked }             a status read the device answered without a status
//   { type: 'served', at, sent, total }     the image server's progress on one connection
//   { type: 'answer', at, error }           the serving command's answer: null, or its error text
//   { type: 'tick', at }                    the clock
// Outcomes:
//   { kind: 'running', progress }           progress: { written, total } to show, or null
//   { kind: 'succeeded' }
//   { kind: 'failed', text, byDevice, provisional, counts }
//     byDevice: the device itself told it (a cut, its own words), else the
//     program inferred it; provisional: an image server may still listen, so
//     the device may yet connect again and take the whole image; counts: where
//     the download ended ({ written, total }), or null when the failure says
//     nothing of them.
//
// The image server keeps listening after it answered null (one connection
// was written every byte), and kernels acknowledge bytes the device never
// reads: only an error answer or the watch's own limit makes a failure the
// device told final.
//
// A device may keep reporting its previous update's account for a while
// after it began the new download: a reading that repeats the baseline
// (the same active flag, counts and error) is no news until the device was
// seen active. Only whole counts of the served image, read after the serving
// answered (the device acknowledged every byte), agree with it; any other
// repeat is told only when the update ends without news.
import { isBlank } from '../blankText.js';

export const WATCH_LIMIT_MS = 360000;
const FAILED_READS_TO_GIVE_UP = 3;
const NEARLY_DONE = 0.95;
// A restarting download earns a new time limit only by getting this share
// of the image beyond the furthest point it reached.
const FURTHER_STEP = 0.01;

export const TIMEOUT_TEXT = 'Timeout esperando progreso del dispositivo (6 min)';
export const NOT_STARTED_TEXT = 'El dispositivo no pudo iniciar la descarga. Revisá la conectividad a internet del equipo (WiFi/módem) y la URL.';
export const LOST_TEXT = 'Se perdió la conexión con el dispositivo durante la actualización.';
export const cutText = (written, total) => `La descarga se interrumpió: el dispositivo recibió ${written} de ${total} bytes.`;

export const counts = (reading) => ({ written: Number(reading?.written) || 0, total: Number(reading?.total) || 0 });
// The device's own account of a failed download, when it gives one with words.
const deviceError = (reading) => (typeof reading?.error === 'string' && !isBlank(reading.error) ? reading.error : null);
const sameCounts = (a, b) => a.written === b.written && a.total === b.total;
const whole = (reading) => {
  const { written, total } = counts(reading);
  return total > 0 && written >= total;
};
const nearlyDone = ({ written, total }) => total > 0 && written >= NEARLY_DONE * total;

// Conditions on a reading `r`, the state `s` before it and what is known of
// the reading `k` ({ afterServed }: it was asked after every byte was served).
// A baseline of 0 of 0 without an error is no account: a device that
// cleared its counts to flash reads the same.
const hasAccount = (reading) => counts(reading).total > 0 || deviceError(reading) !== null;
const repeatsBaseline = (r, s) => !s.started && s.baseline !== null && !s.baseline.active && hasAccount(s.baseline)
  && sameCounts(counts(r), counts(s.baseline)) && deviceError(r) === deviceError(s.baseline);
const wholeImage = (r, s) => whole(r) && (s.sending === null || counts(r).total === s.sending.total);
const namesNewFailure = (r, s) => deviceError(r) !== null && deviceError(r) !== deviceError(s.baseline);
const newCounts = (r, s) => {
  const now = counts(r);
  return s.baseline !== null && now.written > 0 && now.total > 0 && !sameCounts(now, counts(s.baseline));
};

// What an inactive reading means (an active one, whole or not, is progress:
// a device checks the image it holds before it says how it went). The first
// row that matches decides; no row, keep watching. Before the start nothing
// says a reading is of this download but counts that differ from the
// baseline (the status read before the update); after it (the download was
// seen active, a connection was served since, or the device told how it
// failed), every inactive reading tells how it ended, and any error it names
// is this download's, even one the baseline already named.
const INACTIVE_READING = {
  beforeStart: [
    ['the device names a failure it did not name before', namesNewFailure, 'failedInDevicesWords'],
    ['new counts, cut short', (r, s) => newCounts(r, s) && !whole(r), 'cutShort'],
    ['new counts, whole: it ran between two polls', (r, s) => newCounts(r, s) && whole(r), 'complete'],
  ],
  afterStart: [
    ['the device names a failure', (r) => deviceError(r) !== null, 'failedInDevicesWords'],
    ['every byte arrived', whole, 'complete'],
    ['cut short: a device that cuts a download keeps its counts', (r) => counts(r).total > 0, 'cutShort'],
    // Cleared counts: it finished between two polls, or restarted after it;
    // of an image the program serves, only once every byte was served.
    ['counts cleared after a download of known size', (r, s) => !s.serving && s.last.total > 0, 'complete'],
    ['counts cleared once every byte was served: it restarted to flash', (r, s, k) => k.afterServed, 'complete'],
    ['nothing arrived', () => true, 'notStarted'],
  ],
};

// A reading that repeats the baseline, and what is known of it ({ afterAnswer }:
// it was asked after the serving answered that every byte was acknowledged).
const REPEATED_READING = [
  ['whole counts of the image every byte of which was acknowledged', (r, s, k) => k.afterAnswer && deviceError(r) === null && wholeImage(r, s),
    'complete'],
];

// Three reads in a row failed, counted once the download started.
const SILENT = [
  ['silent since every byte was served: it restarted to flash', (s) => s.failuresServed >= FAILED_READS_TO_GIVE_UP, 'complete'],
  ['every byte was served, but it went silent only partly since', (s) => s.servedAt !== null, null],
  ['silent with nearly all of a download the program did not serve', (s) => !s.serving && nearlyDone(s.last), 'complete'],
  ['silent', () => true, 'lost'],
];

const ANSWER = [
  ['the serving failed while the device repeated its old account', (s, e) => e.error !== null && s.repeated !== null, 'repeated'],
  ['the serving failed: no connection took the whole image', (s, e) => e.error !== null, 'refused'],
  ['no status could be read at all: the serving decides', (s) => !s.readAny, 'complete'],
];

const firstMatch = (rows, ...args) => rows.find(([, matches]) => matches(...args))?.[2] ?? null;

// Each failure: its text, whether the device told it, and the counts it
// ended at (null: it says nothing of them).
const FAILURES = {
  failedInDevicesWords: (e) => ({ text: deviceError(e.status), byDevice: true, counts: counts(e.status) }),
  cutShort: (e) => ({ text: cutText(counts(e.status).written, counts(e.status).total), byDevice: true, counts: counts(e.status) }),
  notStarted: (e) => ({ text: NOT_STARTED_TEXT, byDevice: false, counts: counts(e.status) }),
  lost: () => ({ text: LOST_TEXT, byDevice: false, counts: null }),
  timedOut: () => ({ text: TIMEOUT_TEXT, byDevice: false, counts: null }),
  refused: (e) => ({ text: e.error, byDevice: false, counts: null }),
  // The update ended without news: what the device kept repeating is all it said.
  repeated: (e, s) => ({ text: deviceError(s.repeated) ?? cutText(counts(s.repeated).written, counts(s.repeated).total), byDevice: false,
    counts: counts(s.repeated) }),
};

// The furthest point of the download and the readings that first came
// within a step of it: the first of them starts the time limit. Another
// known size is another image, counted afresh; a try that starts again
// with its size unknown gets no further.
function furtherPoint(track, at, now) {
  if (now.total > 0 && now.total !== track.total) return { total: now.total, furthest: now.written, near: [{ at, written: now.written }] };
  if (now.written <= track.furthest) return track;
  const step = track.total * FURTHER_STEP;
  const near = [...track.near, { at, written: now.written }].filter(({ written }) => written >= now.written - step);
  return { ...track, furthest: now.written, near };
}

const deadline = (s) => (s.started ? s.track.near[0].at : s.since) + s.limit;
const asked = (e) => e.asked ?? e.at;
// `servedAt`: when the latest connection was written every byte, unless the
// device has since told a failure (then null until another one is).
const afterServed = (s, e) => s.servedAt !== null && asked(e) >= s.servedAt;
// A connection served after the baseline: the device began a new download.
const connected = (s, e) => s.connectedAt !== null && asked(e) >= s.connectedAt;
const answeredBefore = (s, e) => s.answeredAt !== null && asked(e) >= s.answeredAt;
const begun = (s, e) => s.started || connected(s, e) || afterServed(s, e) || s.reported !== null;

// Each event's facts, and the verdict its rows give (null: none).
const EVENTS = {
  reading(s, e) {
    const r = e.status;
    const known = { afterServed: afterServed(s, e) };
    const read = { ...s, readAny: true, failures: 0, failuresServed: 0, repeated: null };
    if (r.active) {
      const last = counts(r);
      return { state: { ...read, started: true, last, track: furtherPoint(s.track, e.at, last) }, verdict: null };
    }
    if (repeatsBaseline(r, s)) {
      // A failure, kept once the device was asked since its new download
      // began: told if nothing newer comes.
      const failure = deviceError(r) !== null || !whole(r);
      const repeated = failure && (connected(s, e) || afterServed(s, e) || answeredBefore(s, e)) ? r : null;
      return { state: { ...read, repeated }, verdict: firstMatch(REPEATED_READING, r, s, { afterAnswer: answeredBefore(s, e) }) };
    }
    const phase = begun(s, e) ? 'afterStart' : 'beforeStart';
    return { state: read, verdict: firstMatch(INACTIVE_READING[phase], r, s, known) };
  },
  readFailed(s, e) {
    const served = afterServed(s, e);
    // Before the start a failed read says nothing.
    if (!begun(s, e)) return { state: s, verdict: null };
    const next = { ...s, failures: s.failures + 1, failuresServed: served ? s.failuresServed + 1 : 0 };
    return { state: next, verdict: next.failures >= FAILED_READS_TO_GIVE_UP ? firstMatch(SILENT, next) : null };
  },
  // The device answered, busy: it is not silent, and it told nothing.
  busy: (s) => ({ state: { ...s, failures: 0, failuresServed: 0 }, verdict: null }),
  served(s, e) {
    // Each connection is counted from 0: only a new one reaches the end again.
    // One the answer already told of keeps the time the answer gave: its
    // last events may come after the answer.
    const sending = { written: e.sent, total: e.total };
    const told = s.servedAt !== null && s.answeredAt !== null;
    const servedAt = e.total > 0 && e.sent >= e.total && !told ? e.at : s.servedAt;
    // The first event, or one falling back: a connection began.
    const began = s.sending === null || e.sent < s.sending.written;
    return { state: { ...s, sending, servedAt, connectedAt: began ? e.at : s.connectedAt }, verdict: null };
  },
  answer(s, e) {
    // A null answer: one connection was written every byte by now, whether
    // or not its last events came yet; unless the device has since told a
    // failure, so those bytes did not all arrive.
    const whole = e.error === null && s.reported === null;
    const next = { ...s, answeredAt: e.at, servedAt: s.servedAt ?? (whole ? e.at : null) };
    return { state: next, verdict: firstMatch(ANSWER, next, e) };
  },
  tick: (s, e) => ({ state: s, verdict: e.at > deadline(s) ? (s.repeated ? 'repeated' : 'timedOut') : null }),
};

// The serving had not answered when the event's facts were gathered: what
// the program infers then says nothing yet.
const unanswered = (s, e) => s.serving && (s.answeredAt === null || asked(e) < s.answeredAt);

const progressOf = (s) => {
  if (s.started) return s.last;
  return !s.readAny && s.sending ? s.sending : null;
};

export const isFinal = (outcome) => outcome.kind === 'succeeded' || (outcome.kind === 'failed' && !outcome.provisional);

/**
 * The state of a watch that begins at `at`. `baseline`: the status read
 * before the update was asked for (null when it could not be read; an
 * active one is a download already under way, watched as started);
 * `serving`: the program serves the image itself, so its progress and its
 * answer come as events.
 */
export function startState({ at, baseline = null, serving = false, limit = WATCH_LIMIT_MS }) {
  const started = baseline?.active === true;
  const last = started ? counts(baseline) : { written: 0, total: 0 };
  const s = {
    limit, baseline, serving, since: at, started, last,
    track: { total: last.total, furthest: last.written, near: [{ at, written: last.written }] },
    failures: 0, failuresServed: 0, readAny: baseline !== null,
    sending: null, connectedAt: null, servedAt: null, answeredAt: null, reported: null, repeated: null,
  };
  return { ...s, outcome: { kind: 'running', progress: progressOf(s) } };
}

/** The state after `event`, and the outcome so far. A final outcome stays. */
export function decide(s, event) {
  if (isFinal(s.outcome)) return { state: s, outcome: s.outcome };
  const { state, verdict } = EVENTS[event.type](s, event);
  const failure = verdict && verdict !== 'complete' ? FAILURES[verdict](event, state) : null;
  let { reported, servedAt } = state;
  let outcome;
  if (verdict === 'complete') {
    outcome = { kind: 'succeeded' };
  } else if (failure?.byDevice) {
    // Told after every byte was served: the served bytes did not all arrive.
    if (afterServed(state, event)) servedAt = null;
    reported = failure;
    // The image server may still be listening: only its error answer or
    // the watch's limit makes this final.
    outcome = { kind: 'failed', ...reported, provisional: state.serving };
  } else if (failure && !unanswered(state, event)) {
    // What the device told outlasts what the program infers.
    outcome = { kind: 'failed', ...(reported ?? failure), provisional: false };
  } else {
    outcome = reported ? { kind: 'failed', ...reported, provisional: true } : { kind: 'running', progress: progressOf(state) };
  }
  const next = { ...state, reported, servedAt, outcome };
  return { state: next, outcome };
}
