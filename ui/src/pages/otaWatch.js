// Watches one firmware update at a time: reads the device's status every
// period, hears what the image server serves, waits for the serving
// command's answer, and hands each new outcome (otaOutcome.js) to the view.
import { listen } from '../bridge.js';
import { getOtaStatus } from '../deviceApi.js';
import { errorText } from '../invokeQueue.js';
import { currentSession } from '../session.js';
import { decide, isFinal, startState } from './otaOutcome.js';

// The stop function of the watch running now.
let current = null;

/** Ends the update being watched, if any: its later replies, events and answer are dropped. */
export function endWatch() {
  current?.();
}

/** Reads the status of the session current now; once another session is current it fails. */
export function sessionStatus() {
  const session = currentSession();
  return () => (currentSession() === session ? getOtaStatus() : Promise.reject(new Error('Sesión desconectada')));
}

// What the device reported before the update: a download that ends before
// the first poll still leaves counts that differ from these. One failed read
// is tried again; with none, null.
export const readBaseline = (status) => status().catch(() => status()).catch(() => null);

// An RPC reply may carry only `error`: that is a failed read.
const isStatus = (reply) => typeof reply === 'object' && reply !== null && 'active' in reply;

/**
 * Starts watching an update, ending the one watched before. `status`: reads
 * the device's status (null: it reports none); `baseline`: the status read
 * before the update; `serve`: starts the command that serves the image and
 * returns its promise (none when the device downloads from elsewhere);
 * `imageSize`: the served image's bytes, which tell its progress events
 * from any other; `onOutcome(outcome)`: each change of the outcome. Returns
 * the function that ends the watch.
 */
export function watchUpdate({ status, period, baseline = null, serve = null, imageSize = 0, limit, onOutcome }) {
  endWatch();
  let state = startState({ at: Date.now(), baseline, serving: serve !== null, limit });
  let shown = JSON.stringify(state.outcome);
  let ended = false;
  const ends = [];
  const stop = () => {
    ended = true;
    for (const end of ends.splice(0)) end();
    if (current === stop) current = null;
  };
  current = stop;

  const feed = (event) => {
    if (ended) return;
    ({ state } = decide(state, { at: Date.now(), ...event }));
    const outcome = JSON.stringify(state.outcome);
    if (outcome !== shown) {
      shown = outcome;
      onOutcome(state.outcome);
    }
    if (isFinal(state.outcome)) stop();
  };

  // One read out at a time: reads piling up in the command queue behind a
  // silent device would hold back every other page's calls.
  let out = false;
  let again = false;
  const read = async () => {
    if (!status || out || ended) return;
    out = true;
    const asked = Date.now();
    let event;
    try {
      const reply = await status();
      event = isStatus(reply) ? { type: 'reading', asked, status: reply } : { type: 'readFailed', asked };
    } catch {
      event = { type: 'readFailed', asked };
    }
    out = false;
    feed(event);
    if (again) {
      again = false;
      read();
    }
  };
  // After the serving's answer the device's account is read at once.
  const readSoon = () => {
    if (out) again = true;
    else read();
  };

  const timer = setInterval(() => {
    feed({ type: 'tick' });
    read();
  }, period);
  ends.push(() => clearInterval(timer));
  if (serve) {
    ends.push(listen('ota-progress', ({ payload }) => {
      if (payload.total === imageSize) feed({ type: 'served', sent: payload.sent, total: payload.total });
    }));
    serve().then(() => {
      feed({ type: 'answer', error: null });
      readSoon();
    }, (error) => feed({ type: 'answer', error: errorText(error) }));
  }
  return stop;
}
