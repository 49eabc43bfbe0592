// Watches one firmware update at a time: reads the device's status every
// period, hears what the image server serves, waits for the serving
// command's answer, and hands each new outcome (otaOutcome.js) to the views
// attached to it. The update belongs to the session it began in: once
// another session is current it ends without a word. Its image server does
// not: while it serves, the next session with the same device follows it.
import { listen } from '../bridge.js';
import { endOtaServing, sessionCalls } from '../deviceApi.js';
import { errorText } from '../invokeQueue.js';
import { currentSession, isCurrent, sessionKey } from '../session.js';
import {
  TIMEOUT_TEXT, WATCH_LIMIT_MS, decide, isFinal, startState,
} from './otaOutcome.js';

// The latest update: { session, kind, outcome, views, running, told, stop }.
// Kept once it ended without a view to tell (`told` false), so that the page
// shown again in its session tells how it ended, once.
let latest = null;

// The image server of the latest served update while it may still serve:
// { key (its device), until, imageSize, baseline, kind, answer (null, or
// { error } once it answered) }.
let serving = null;

/** Ends the update being watched, if any, and forgets it: its later replies, events and answer are dropped. */
export function endWatch() {
  latest?.stop();
  latest = null;
}

/** Reads the status of `session`; once it has ended it fails. */
export const sessionStatus = (session = currentSession()) => sessionCalls(session).getOtaStatus;

// What the device reported before the update: a download that ends before
// the first poll still leaves counts that differ from these. One failed read
// is tried again; with none, null.
export const readBaseline = (status) => status().catch(() => status()).catch(() => null);

const isStatus = (reply) => typeof reply === 'object' && reply !== null && 'active' in reply;

// Which failed status reads the device did not answer, by how each kind of
// session reports them. Over TCP/IP only a request that could not be sent or
// got no reply in time; an HTTP error status or a reply the client could not
// read is the device answering, busy. Other kinds tell no difference.
const UNANSWERED = {
  tcp: (text) => text.startsWith('error sending request'),
};
const unanswered = (session, error) => (UNANSWERED[session?.kind] ?? (() => true))(errorText(error));

/**
 * Shows the latest update of the current session through the view that
 * `viewFor(kind)` returns: its outcome now, and each change while it runs;
 * an update that ended while no view was attached, its end once. False when
 * there is nothing to show.
 */
export function attachView(viewFor) {
  const update = latest;
  if (!update || update.session !== currentSession() || update.told) return false;
  const view = viewFor(update.kind);
  if (update.running) update.views.add(view);
  else update.told = true;
  view(update.outcome);
  return true;
}

/** `view` is told nothing more of the update watched now. */
export function detachView(view) {
  latest?.views.delete(view);
}

/**
 * Starts watching an update of `session` (the current one unless given),
 * ending the one watched before; nothing starts once another session is
 * current. `status`: reads the device's status (null: it reports none);
 * `baseline`: the status read before the update; `serve`: starts the
 * command that serves the image and returns its promise (none when the
 * device downloads from elsewhere); `imageSize`: the served image's bytes,
 * which tell its progress events from any other; `kind`: what the update
 * is, for a view attached later; `onOutcome(outcome)`: the first view.
 * Returns the function that ends the watch.
 */
export function watchUpdate({
  session = currentSession(), status, period, baseline = null, serve = null, imageSize = 0, limit, kind = null, onOutcome,
}) {
  endWatch();
  if (currentSession() !== session) return () => {};
  const served = serve && {
    key: sessionKey(), until: Date.now() + WATCH_LIMIT_MS, imageSize, baseline, kind, answer: null, answered: serve(),
  };
  return follow({
    session, status, period, baseline, served, imageSize, limit, kind, onOutcome,
  });
}

/**
 * Follows, in the current session, the update whose image a session before
 * it still serves to the same device, through the view that `viewFor(kind)`
 * returns. False when there is none.
 */
export function followServing({ status, period, viewFor }) {
  const served = serving;
  const left = served ? served.until - Date.now() : 0;
  if (!served || served.key !== sessionKey() || left <= 0) return false;
  endWatch();
  // An answer still owed went with the session that asked: it is the serving's time limit.
  served.answered = served.answer
    ? Promise.resolve()
    : new Promise((resolve, reject) => { setTimeout(() => reject(TIMEOUT_TEXT), left); });
  follow({
    session: currentSession(), status, period, baseline: served.baseline, served, imageSize: served.imageSize, limit: left,
    kind: served.kind, onOutcome: viewFor(served.kind),
  });
  return true;
}

function follow({
  session, status, period, baseline, served, imageSize, limit, kind, onOutcome,
}) {
  if (served) serving = served;
  const serve = served ? () => served.answered : null;
  let state = startState({ at: Date.now(), baseline, serving: serve !== null, limit });
  let shown = JSON.stringify(state.outcome);
  const ends = [];
  const update = {
    session, kind, outcome: state.outcome, views: new Set(onOutcome ? [onOutcome] : []), running: true, told: false,
  };
  update.stop = () => {
    update.running = false;
    update.views.clear();
    for (const end of ends.splice(0)) end();
  };
  latest = update;

  const feed = (event) => {
    if (!update.running) return;
    if (currentSession() !== session) {
      endWatch();
      return;
    }
    ({ state } = decide(state, { at: Date.now(), ...event }));
    const outcome = JSON.stringify(state.outcome);
    if (outcome === shown) return;
    shown = outcome;
    update.outcome = state.outcome;
    for (const view of [...update.views]) view(state.outcome);
    if (!isFinal(state.outcome)) return;
    update.told = update.views.size > 0;
    update.stop();
    // Told how it ended: nothing more is served to anyone.
    if (serve) {
      if (serving === served) serving = null;
      endOtaServing().catch(() => {});
    }
  };

  // One read out at a time: reads piling up in the command queue behind a
  // silent device would hold back every other page's calls.
  let out = false;
  let again = false;
  const read = async () => {
    if (!status || out || !update.running) return;
    out = true;
    const asked = Date.now();
    let event;
    try {
      const reply = await status();
      event = { type: isStatus(reply) ? 'reading' : 'busy', asked, status: reply };
    } catch (error) {
      event = { type: unanswered(session, error) ? 'readFailed' : 'busy', asked };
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
    // A failure once the session has ended is only that end's.
    const answered = (answer) => {
      if (!isCurrent(session)) return false;
      served.answer = answer;
      if (answer.error !== null && serving === served) serving = null;
      feed({ type: 'answer', ...answer });
      return true;
    };
    serve().then(() => {
      if (answered({ error: null })) readSoon();
    }, (error) => answered({ error: errorText(error) }));
  }
  return update.stop;
}
