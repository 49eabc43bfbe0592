import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  LOST_TEXT, NOT_STARTED_TEXT, TIMEOUT_TEXT, WATCH_LIMIT_MS, cutText, decide, isFinal, startState,
} from './otaOutcome.js';
import { showWatched } from './otaProgress.js';
import {
  RESET, SERVING_TIMEOUT, idle, seededRandom, simulatedDownload,
} from './simulatedDownload.js';

const at = (written, total) => ({ active: true, written, total });
const ended = (written, total, error) => ({ active: false, written, total, ...(error === undefined ? {} : { error }) });

// What an outcome is called in the tables below.
const named = (o) => (o.kind === 'failed' ? `${o.provisional ? 'for now: ' : ''}${o.text}` : o.kind);

// A status read's event by what the device answered.
const READ_EVENTS = {
  reading: (out) => ({ type: 'reading', at: out.at, asked: out.asked, status: out.status }),
  silent: (out) => ({ type: 'readFailed', at: out.at, asked: out.asked }),
  busy: (out) => ({ type: 'busy', at: out.at, asked: out.asked }),
};

/**
 * Watches `download` as the program does: a status read every `period` ms
 * give or take `jitter`, each answered after 5 to 60 ms, one out at a time,
 * and one more read as soon as the serving answers; the image server's
 * events and answer when `serving`. Returns the outcomes other than running,
 * each with the ms it was reached, until a final one or `horizon` ms.
 */
function watchSimulated(download, { serving = true, period = 2000, jitter = 40, seed = 7, horizon = 900_000 } = {}) {
  const random = seededRandom(seed);
  const device = simulatedDownload(download);
  const server = serving ? [...device.served, device.answer].sort((a, b) => a.at - b.at) : [];
  let state = startState({ at: 0, baseline: 'baseline' in download ? download.baseline : idle, serving });
  const seen = [];
  const feed = (event) => {
    ({ state } = decide(state, event));
    if (state.outcome.kind !== 'running' && named(state.outcome) !== seen.at(-1)?.[0]) seen.push([named(state.outcome), Math.round(event.at)]);
  };
  let nextTick = period + (random() * 2 - 1) * jitter;
  let out = null;
  let again = false;
  const ask = (time) => {
    const latency = 5 + random() * 55;
    out = { asked: time, at: time + latency, status: device.status(time + latency / 2) };
  };
  for (let steps = 0; steps < 100_000 && !isFinal(state.outcome); steps += 1) {
    const next = Math.min(out?.at ?? Infinity, server[0]?.at ?? Infinity, nextTick);
    if (next > horizon) break;
    if (out?.at === next) {
      feed(READ_EVENTS[out.status === null ? 'silent' : out.status === 'busy' ? 'busy' : 'reading'](out));
      out = null;
      if (again) ask(next);
      again = false;
    } else if (server[0]?.at === next) {
      const event = server.shift();
      feed(event);
      if (event.type === 'answer' && event.error === null) {
        if (out) again = true;
        else ask(next);
      }
    } else {
      feed({ type: 'tick', at: nextTick });
      if (!out) ask(nextTick);
      nextTick += period + (random() * 2 - 1) * jitter;
    }
  }
  return seen;
}

const FILE = 300_000;
const SERVING_LIMIT = 360_000;
const LAN = 6_000_000;
const CUT = cutText(135_000, FILE);
const REFUSED = 'Firma de imagen inválida';
// The first reading after `ms` comes within a poll; the issue allows 5 s.
const soonAfter = (ms) => [ms, ms + 5000];
// At the first tick past the watch's limit, counted from at most a poll after the start.
const AT_THE_LIMIT = [WATCH_LIMIT_MS, WATCH_LIMIT_MS + 2 * 2100];
// Kernel buffers as on loopback and most LANs: they take the whole image
// before the device has read much of it.
const LARGE_BUFFER = 4_000_000;

// Tries every 20 s, the first 2 s of unknown size, each climbing smoothly
// for 10 s to `reach(i)` bytes of 300,000 and held there until the next.
const restarts = (count, reach) => Array.from({ length: count }, (_, i) => ({
  at: i * 20_000, total: FILE, rate: reach(i) / 10, unknownSizeMs: 2000, stop: Math.round(reach(i)), reportAfterMs: 10_000,
}));
// Tries reaching about half: the furthest is 150,297 bytes (the 15th), and
// the first try comes within 1 % of it at 147,297 bytes, at 15 bytes a ms.
const aboutHalf = (i) => 150_000 + 300 * Math.sin(i);
const FIRST_NEAR_HALF = (150_297 - 3000) / 15;

// Each row: a download, how it is watched, and the outcomes that must be
// seen in order, each within [from, to] ms of the update's start. No other
// outcome may be seen.
test('every way a device downloads ends as the device itself tells it, in time', (t) => {
  const rows = [
    // A whole image, however the device ends the connection or goes on.
    ['300,000 bytes at once, whole, then reset', { tries: [{ at: 10, total: FILE, rate: LAN }] }, {},
      [['succeeded', ...soonAfter(60)]]],
    // An active reading is progress, whole or not: the device may yet refuse the image.
    ['whole, still reported active for good', { tries: [{ at: 10, total: FILE, rate: LAN }], after: [[0, at(FILE, FILE)]] }, {},
      [[TIMEOUT_TEXT, ...AT_THE_LIMIT]]],
    ['whole, active for 2 s while it checks the image, then its own words', {
      tries: [{ at: 10, total: FILE, rate: LAN }], after: [[0, at(FILE, FILE)], [2000, ended(FILE, FILE, REFUSED)]],
    }, {}, [[`for now: ${REFUSED}`, ...soonAfter(2060)], [REFUSED, ...AT_THE_LIMIT]]],
    // The same bad image again: the status before the update already named
    // the failure. Never seen active, it may be the old account: told only
    // when nothing newer came.
    ['the baseline\'s words again, after every byte was served', {
      baseline: ended(FILE, FILE, REFUSED), tries: [{ at: 10, total: FILE, rate: LAN }], after: [[0, ended(FILE, FILE, REFUSED)]],
    }, {}, [[REFUSED, ...AT_THE_LIMIT]]],
    ['the baseline\'s words again, after checking the image', {
      baseline: ended(FILE, FILE, REFUSED), tries: [{ at: 10, total: FILE, rate: LAN }],
      after: [[0, at(FILE, FILE)], [2000, ended(FILE, FILE, REFUSED)]],
    }, {}, [[`for now: ${REFUSED}`, ...soonAfter(2060)], [REFUSED, ...AT_THE_LIMIT]]],
    ['whole, then restarting at once: no status can be read', { tries: [{ at: 10, total: FILE, rate: LAN }], after: [[0, 'silent']] }, {},
      [['succeeded', 60, 60 + 3 * 2100]]],
    ['whole, then restarted with its counts cleared', { tries: [{ at: 10, total: FILE, rate: LAN }], after: [[0, idle]] }, {},
      [['succeeded', ...soonAfter(60)]]],
    ['1,000,000 bytes at 10 KB/s', { tries: [{ at: 10, total: 1_000_000, rate: 10_000 }] }, {}, [['succeeded', ...soonAfter(100_010)]]],
    ['2,000,000 bytes at 20 KB/s', { tries: [{ at: 10, total: 2_000_000, rate: 20_000 }] }, {}, [['succeeded', ...soonAfter(100_010)]]],
    ['a 7 s pause at 80 %', { tries: [{ at: 10, total: 1_000_000, rate: 100_000, pause: { at: 800_000, ms: 7000 } }] }, {},
      [['succeeded', ...soonAfter(17_010)]]],
    ['a 60 s pause at 80 %', { tries: [{ at: 10, total: 1_000_000, rate: 100_000, pause: { at: 800_000, ms: 60_000 } }] }, {},
      [['succeeded', ...soonAfter(70_010)]]],
    // A short download, whatever the server saw.
    // Served whole and answered null, while the server may still be reached.
    ['its buffer takes the rest; it reads 45 % and reports so 1 s later', {
      tries: [{ at: 10, total: FILE, rate: LAN, stop: 135_000, reportAfterMs: 1000, buffer: 400_000 }],
    }, {}, [[`for now: ${CUT}`, ...soonAfter(1032)], [CUT, ...AT_THE_LIMIT]]],
    ['served whole, cut at 45 %, then it takes the whole image on its own 3 s later', {
      tries: [{ at: 10, total: FILE, rate: LAN, cut: 135_000, buffer: LARGE_BUFFER }, { at: 3032, total: FILE, rate: LAN }],
    }, {}, [[`for now: ${CUT}`, ...soonAfter(32)], ['succeeded', ...soonAfter(3082)]]],
    ['served whole, cut at 45 % with nothing more', { tries: [{ at: 10, total: FILE, rate: LAN, cut: 135_000, buffer: LARGE_BUFFER }] }, {},
      [[`for now: ${CUT}`, ...soonAfter(32)], [CUT, ...AT_THE_LIMIT]]],
    ['served whole, cut at 45 %, then silent', {
      tries: [{ at: 10, total: FILE, rate: LAN, cut: 135_000, buffer: LARGE_BUFFER }], after: [[3000, 'silent']],
    }, {}, [[`for now: ${CUT}`, ...soonAfter(32)], [CUT, 3032 + 2 * 1960, 3032 + 3 * 2040 + 60]]],
    ['served whole, cut at 45 %, then its counts cleared', {
      tries: [{ at: 10, total: FILE, rate: LAN, cut: 135_000, buffer: LARGE_BUFFER }], after: [[3000, idle]],
    }, {}, [[`for now: ${CUT}`, ...soonAfter(32)], [CUT, ...soonAfter(3032)]]],
    ['cut at 45 % with nothing more', { tries: [{ at: 10, total: FILE, rate: LAN, cut: 135_000 }] }, {},
      [[`for now: ${CUT}`, ...soonAfter(32)], [CUT, ...soonAfter(SERVING_LIMIT)]]],
    ['cut at 45 %, then it takes the whole image on its own 3 s later', {
      tries: [{ at: 10, total: FILE, rate: LAN, cut: 135_000 }, { at: 3032, total: FILE, rate: LAN }],
    }, {}, [[`for now: ${CUT}`, ...soonAfter(32)], ['succeeded', ...soonAfter(3082)]]],
    ['cut at 45 %, retried by itself and cut at 55 %', {
      tries: [{ at: 10, total: FILE, rate: LAN, cut: 135_000 }, { at: 3032, total: FILE, rate: LAN, cut: 165_000 }],
    }, {}, [[`for now: ${CUT}`, ...soonAfter(32)], [`for now: ${cutText(165_000, FILE)}`, ...soonAfter(3060)],
      [cutText(165_000, FILE), ...soonAfter(SERVING_LIMIT)]]],
    // The same counts after a new connection may be the old account: told
    // only when the update ends without news.
    ['a second update after a cut, cut at the same counts', {
      baseline: ended(135_000, FILE), tries: [{ at: 10, total: FILE, rate: LAN, cut: 135_000 }],
    }, {}, [[CUT, ...soonAfter(SERVING_LIMIT)]]],
    ['a second update after a cut, cut at 60 %', {
      baseline: ended(135_000, FILE), tries: [{ at: 10, total: FILE, rate: LAN, cut: 180_000 }],
    }, {}, [[`for now: ${cutText(180_000, FILE)}`, ...soonAfter(40)], [cutText(180_000, FILE), ...soonAfter(SERVING_LIMIT)]]],
    ['every byte served, then the device\'s own words', {
      tries: [{ at: 10, total: FILE, rate: LAN }], after: [[0, ended(FILE, FILE, REFUSED)]],
    }, {}, [[`for now: ${REFUSED}`, ...soonAfter(60)], [REFUSED, ...AT_THE_LIMIT]]],
    // Without any status, the serving's answer decides.
    ['no status at all, served whole', { tries: [{ at: 10, total: FILE, rate: LAN }], after: [[-1000, 'silent']], baseline: null }, {},
      [['succeeded', 60, 61]]],
    ['no status at all, never taken', { tries: [{ at: 10, total: FILE, rate: 1000, stop: 1000 }], after: [[-1000, 'silent']], baseline: null },
      {}, [[SERVING_TIMEOUT, SERVING_LIMIT, SERVING_LIMIT + 1]]],
    // A download the device runs from a URL, with no serving: restarting.
    ['restarts every 20 s to about half, for 7 min, then 0/0', {
      tries: restarts(21, aboutHalf), after: [[0, idle]],
    }, { serving: false }, [[TIMEOUT_TEXT, FIRST_NEAR_HALF + WATCH_LIMIT_MS, FIRST_NEAR_HALF + WATCH_LIMIT_MS + 4200]]],
    ['restarts every 20 s, each try 5 % further', {
      tries: restarts(20, (i) => (i + 1) * 15_000),
    }, { serving: false }, [['succeeded', ...soonAfter(20 * 20_000)]]],
    ['a slow download that keeps moving', { tries: [{ at: 10, total: FILE, rate: 500 }] }, { serving: false },
      [['succeeded', ...soonAfter(600_010)]]],
  ];
  const seen = rows.map(([, download, options]) => watchSimulated(download, options));
  for (const [i, outcomes] of seen.entries()) t.diagnostic(`${rows[i][0]}: ${JSON.stringify(outcomes)}`);
  const told = seen.map((outcomes, i) => {
    const [name, , , expected] = rows[i];
    const inTime = outcomes.length === expected.length
      && outcomes.every(([outcome, ms], j) => outcome === expected[j][0] && ms >= expected[j][1] && ms <= expected[j][2]);
    return [name, inTime ? 'as expected' : outcomes];
  });
  assert.deepEqual(told, rows.map(([name]) => [name, 'as expected']));
});


// A device may keep reporting its previous update's account a while after
// it began the new download, and may answer status reads with an HTTP error
// while it is busy. Each row: a download, and the outcomes that must be seen
// in order, each within [from, to] ms of the update's start; no other.
test('the previous update\'s account repeated is no news, and a busy answer is no silence', (t) => {
  const IMAGE = 4_194_304;
  const SLOW = 200_000;
  const KERNEL = 200_000;
  // 4 MiB at 200 KB/s: the serving answers once its kernel took the last
  // byte, and the device ends its download a second later.
  const slowImage = { at: 10, total: IMAGE, rate: SLOW, buffer: KERNEL };
  const imageRead = 10 + (IMAGE / SLOW) * 1000;
  const F2 = 'Imagen inválida: firma incorrecta';
  const rows = [
    ['the old whole account for 4 s, then its own: 4 MiB at 200 KB/s', {
      baseline: ended(IMAGE, IMAGE), staleMs: 4000, tries: [slowImage],
    }, [['succeeded', ...soonAfter(imageRead)]]],
    ['done with the same image, its account as before: once every byte was acknowledged', {
      baseline: ended(FILE, FILE), staleMs: Infinity, tries: [{ at: 10, total: FILE, rate: LAN }],
    }, [['succeeded', ...soonAfter(60)]]],
    ['the old cut for 4 s, then its own: 300,000 bytes at 200 KB/s', {
      baseline: ended(135_000, FILE), staleMs: 4000, tries: [{ at: 10, total: FILE, rate: SLOW, buffer: KERNEL }],
    }, [['succeeded', ...soonAfter(4010)]]],
    ['the old error of the same image for 4 s, then its own', {
      baseline: ended(FILE, FILE, REFUSED), staleMs: 4000, tries: [{ at: 10, total: FILE, rate: SLOW, buffer: KERNEL }],
    }, [['succeeded', ...soonAfter(4010)]]],
    ['the old error of an unreachable server for 4 s, then its own', {
      baseline: ended(0, 0, 'No se pudo conectar a 10.0.0.9:80'), staleMs: 4000, tries: [{ at: 10, total: FILE, rate: SLOW, buffer: KERNEL }],
    }, [['succeeded', ...soonAfter(4010)]]],
    ['whole, checked 30 s while three reads are answered HTTP 500, then its own words', {
      tries: [{ at: 10, total: FILE, rate: LAN }], after: [[0, at(FILE, FILE)], [30_000, ended(FILE, FILE, F2)]], busy: [[9000, 15_000]],
    }, [[`for now: ${F2}`, ...soonAfter(30_060)], [F2, ...AT_THE_LIMIT]]],
    ['whole, then busy for 10 s, then its counts cleared to flash', {
      tries: [{ at: 10, total: FILE, rate: LAN }], after: [[0, at(FILE, FILE)], [2000, idle]], busy: [[1000, 11_000]],
    }, [['succeeded', ...soonAfter(11_000)]]],
  ];
  const seen = rows.map(([, download]) => [1, 2, 3].map((seed) => watchSimulated(download, { seed })));
  for (const [i, runs] of seen.entries()) t.diagnostic(`${rows[i][0]}: ${JSON.stringify(runs)}`);
  const told = seen.map((runs, i) => {
    const [name, , expected] = rows[i];
    const inTime = (outcomes) => outcomes.length === expected.length
      && outcomes.every(([outcome, ms], j) => outcome === expected[j][0] && ms >= expected[j][1] && ms <= expected[j][2]);
    return [name, runs.every(inTime) ? 'as expected' : runs];
  });
  assert.deepEqual(told, rows.map(([name]) => [name, 'as expected']));
});

const PERIOD = 2000;
const view = () => ({ bar: { style: { width: '0%' } }, percentage: { textContent: '' }, label: { textContent: 'Esperando…' } });
const shown = (v) => [v.bar.style.width, v.percentage.textContent, v.label.textContent];
const told = (outcome) => (outcome.kind === 'succeeded' ? 'ok' : outcome.text ?? outcome.kind);

/**
 * Feeds `replies` as status readings one period apart (an Error: a failed
 * read), the last one repeated, each after a tick of the clock, until the
 * outcome is final, the limit has long passed or `reads` were fed. `events`: [index, event]
 * fed before the reading of that index. Returns the outcome and what the
 * progress view shows of it.
 */
function judge(replies, { baseline = null, serving = false, limit = WATCH_LIMIT_MS, events = [], reads = Infinity } = {}) {
  let state = startState({ at: 0, baseline, serving, limit });
  const v = view();
  const feed = (event) => {
    const before = state.outcome;
    ({ state } = decide(state, event));
    if (state.outcome !== before) showWatched(v, state.outcome);
  };
  for (let i = 0, time = PERIOD; i < reads && time <= limit + 3 * PERIOD && !isFinal(state.outcome); i += 1, time += PERIOD) {
    feed({ type: 'tick', at: time });
    for (const [, event] of events.filter(([index]) => index === i)) feed({ ...event, at: time });
    const reply = replies[Math.min(i, replies.length - 1)];
    feed(reply instanceof Error ? { type: 'readFailed', at: time + 10, asked: time } : { type: 'reading', at: time + 10, asked: time, status: reply });
  }
  return { outcome: state.outcome, view: shown(v) };
}

test('how a watch ends', () => {
  const lost = new Error('error sending request');
  // [name, replies, outcome, limit in ms]
  const cases = [
    ['started with no size, then inactive', [at(0, 0), idle], NOT_STARTED_TEXT],
    ['three failed polls at 96 %', [at(96, 100), lost], 'ok'],
    ['three failed polls at 94 %', [at(94, 100), lost], LOST_TEXT],
    ['two failed polls, then the end', [at(50, 100), lost, lost, { active: false, written: 100, total: 100 }], 'ok'],
    ['failures before the start are ignored until the limit', [lost], TIMEOUT_TEXT, 20_000],
    ['never started', [idle], TIMEOUT_TEXT, 20_000],
    ['a download that runs to its end', [idle, at(0, 0), at(2048, 4096), ended(4096, 4096)], 'ok'],
  ];
  for (const [name, replies, expected, limit] of cases) {
    assert.equal(told(judge(replies, { limit }).outcome), expected, name);
  }
  assert.deepEqual(judge([idle, at(0, 0), at(2048, 4096), ended(4096, 4096)]).view, ['100%', '100%', 'Transferencia completa']);
});

// What each reading means against the status read before the URL was sent.
test('the device\'s readings decide against the baseline: before the start, after it, and without one', () => {
  const unreachable = 'No se pudo conectar a 10.0.0.9:8081';
  const oldDownload = ended(600_000, 600_000);
  const WAITS = TIMEOUT_TEXT;
  // [name, baseline, replies, outcome, what the view shows at the end (failures)]
  const cases = [
    // Before the start.
    ['active: started, then followed to its end', ended(0, 0, unreachable), [at(4096, 300_000), ended(300_000, 300_000)], 'ok'],
    ['a new failure in the device\'s words', ended(0, 0), [ended(0, 0, unreachable)], unreachable, ['0%', '', '']],
    ['another text counts as new', ended(0, 0, 'DNS caído'), [ended(0, 0, unreachable)], unreachable],
    ['new counts cut short', ended(0, 0), [ended(350_000, 1_000_000)], cutText(350_000, 1_000_000), ['35%', '35%', '342 KB de 977 KB']],
    ['new counts, whole: it ran between two polls', oldDownload, [ended(300_000, 300_000)], 'ok'],
    ['the error cleared', ended(0, 0, unreachable), [ended(0, 0)], WAITS],
    ['the error emptied', ended(0, 0, unreachable), [ended(0, 0, '')], WAITS],
    ['an error of Unicode blanks', ended(0, 0), [ended(0, 0, '\u00a0\u3000\u200b\ufeff')], WAITS],
    ['counts reset', oldDownload, [ended(0, 0)], WAITS],
    ['the size announced before the download is active', ended(0, 0), [ended(0, 300_000)], WAITS],
    ['the same counts as before', ended(350_000, 1_000_000), [ended(350_000, 1_000_000)], WAITS],
    ['the same failure as before', ended(0, 0, unreachable), [ended(0, 0, unreachable)], WAITS],
    // No baseline: only the device's words or an active reading end the wait.
    ['no baseline: whole counts are no success', null, [ended(300_000, 300_000)], WAITS],
    ['no baseline: counts cut short say nothing', null, [ended(100_000, 300_000)], WAITS],
    ['no baseline: the device\'s words', null, [ended(0, 0, unreachable)], unreachable],
    ['no baseline: a download seen active', null, [at(0, 300_000), ended(300_000, 300_000)], 'ok'],
    // After the start.
    ['whole, but the device names a failure', ended(0, 0), [at(4096, 300_000), ended(300_000, 300_000, 'Firma de imagen inválida')],
      'Firma de imagen inválida', ['100%', '100%', '293 KB de 293 KB']],
    ['active and whole, then refused', ended(0, 0), [at(300_000, 300_000), ended(300_000, 300_000, 'Firma de imagen inválida')],
      'Firma de imagen inválida'],
    // Once started, the device's words are this download's, whatever the baseline said.
    ['the baseline\'s failure again, whole', ended(0, 0, unreachable), [at(4096, 300_000), ended(300_000, 300_000, unreachable)], unreachable],
    ['the baseline\'s failure again, nothing arrived', ended(0, 0, unreachable), [at(0, 0), ended(0, 0, unreachable)], unreachable],
    ['cut short', oldDownload, [at(4096, 300_000), ended(100_000, 300_000)], cutText(100_000, 300_000)],
    ['cut short in the device\'s words', oldDownload, [at(4096, 300_000), ended(100_000, 300_000, 'enlace caído')], 'enlace caído'],
    ['no size was ever known', ended(0, 0), [at(0, 0), ended(0, 0)], NOT_STARTED_TEXT, ['0%', '', '']],
    ['counts cleared after part of it: it ended between two polls', ended(0, 0), [at(2048, 4096), ended(0, 0)], 'ok',
      ['100%', '100%', 'Transferencia completa']],
    ['counts cleared after all of it', ended(0, 0), [at(4096, 4096), ended(0, 0)], 'ok'],
    // Resumed: the page opened while the device reported the download active at 40 %.
    ['resumed, the counts cleared before the first poll', at(120_000, 300_000), [ended(0, 0)], 'ok'],
    ['resumed, stopped short before the first poll', at(120_000, 300_000), [ended(120_000, 300_000)], cutText(120_000, 300_000),
      ['40%', '40%', '117 KB de 293 KB']],
  ];
  const seen = cases.map(([name, baseline, replies, expected]) => {
    const { outcome, view: end } = judge(replies, { baseline, limit: expected === WAITS ? 20_000 : WATCH_LIMIT_MS });
    return [name, told(outcome), end];
  });
  assert.deepEqual(seen.map(([name, outcome, end], i) => [name, outcome, cases[i][4] ? end : undefined]),
    cases.map(([name, , , expected, end]) => [name, expected, end]));
  assert.equal(cutText(350_000, 1_000_000), 'La descarga se interrumpió: el dispositivo recibió 350000 de 1000000 bytes.');
});

// An image the program serves: what the device tells ends the update, for
// now while the serving may still succeed; what the program only infers
// waits for the serving's answer.
test('while the program serves the image, the device\'s account decides and the serving\'s answer is evidence', () => {
  const lost = new Error('error sending request');
  const whole = ended(300_000, 300_000);
  const served = (sent) => ({ type: 'served', sent, total: 300_000 });
  const answered = (error = null) => ({ type: 'answer', error });
  const RUNNING = 'running';
  const outcomeOf = (o) => (o.kind === 'failed' ? [o.text, o.byDevice, o.provisional] : o.kind);
  // [name, baseline, replies, [index, event] fed before that reading, outcome, readings (5)]
  const cases = [
    ['cut before the first poll', ended(0, 0), [ended(135_000, 300_000)], [], [CUT, true, true]],
    ['cut after the start', ended(0, 0), [at(4096, 300_000), ended(135_000, 300_000)], [], [CUT, true, true]],
    ['a failure in the device\'s words', ended(0, 0), [ended(0, 0, REFUSED)], [], [REFUSED, true, true]],
    ['cut, then the serving fails: final, in the device\'s words', ended(0, 0), [ended(135_000, 300_000)], [[1, answered(RESET)]],
      [CUT, true, false]],
    ['the serving fails with nothing told', ended(0, 0), [idle], [[1, answered(RESET)]], [RESET, false, false]],
    ['cut, served whole, still cut when read again: the server may still be reached', ended(0, 0), [ended(135_000, 300_000)],
      [[1, answered()]], [CUT, true, true], 3],
    ['cut, served whole, still cut when read again: final at the watch\'s limit', ended(0, 0), [ended(135_000, 300_000)], [[1, answered()]],
      [CUT, true, false]],
    ['cut, served whole, whole when read again', ended(0, 0), [ended(135_000, 300_000), whole], [[1, answered()]], 'succeeded'],
    ['whole once seen active', ended(0, 0), [at(4096, 300_000), whole], [], 'succeeded'],
    ['active and whole: it may yet refuse the image', ended(0, 0), [at(300_000, 300_000)], [[1, served(300_000)], [1, answered()]], RUNNING],
    ['active and whole, then refused', ended(0, 0), [at(300_000, 300_000), at(300_000, 300_000), ended(300_000, 300_000, REFUSED)],
      [[1, served(300_000)], [1, answered()]], [REFUSED, true, true]],
    ['the same whole counts as before, every byte served, none yet acknowledged', whole, [whole], [[1, served(300_000)]], RUNNING],
    ['the same whole counts as before, once every byte was acknowledged', whole, [whole], [[1, served(300_000)], [1, answered()]], 'succeeded'],
    ['the same whole counts as before, nothing served', whole, [whole], [], RUNNING],
    ['the same cut as before, once every byte was served: told at the limit', ended(135_000, 300_000), [ended(135_000, 300_000)],
      [[1, answered()]], [CUT, false, false]],
    ['active at half, then cleared, nothing more served', ended(0, 0), [at(150_000, 300_000), idle], [], RUNNING],
    ['cleared, read before every byte was served', ended(0, 0), [idle, at(8192, 300_000)], [[1, served(300_000)]], RUNNING],
    ['cleared, read after every byte was served', ended(0, 0), [idle], [[1, served(300_000)]], 'succeeded'],
    ['silent from before every byte was served', ended(0, 0), [at(4096, 300_000), lost], [[3, served(300_000)]], RUNNING],
    ['silent three times since every byte was served', ended(0, 0), [at(4096, 300_000), lost], [[2, served(300_000)]], 'succeeded'],
    ['silent at 96 %, nothing served', ended(0, 0), [at(288_000, 300_000), lost], [], RUNNING],
    ['started with no size, then inactive', ended(0, 0), [at(0, 0), idle], [], RUNNING],
    ['never started', ended(0, 0), [idle], [], RUNNING],
    ['no status at all: the answer decides', null, [lost], [[2, answered()]], 'succeeded'],
    // A failure told after every byte was served: those bytes did not all
    // arrive, until another connection is served whole.
    ['served whole, then cut, then silent', ended(0, 0), [ended(135_000, 300_000), lost], [[0, served(300_000)]], [CUT, true, true]],
    ['served whole, then cut, then cleared', ended(0, 0), [ended(135_000, 300_000), idle], [[0, served(300_000)]], [CUT, true, true]],
    ['served whole, then cut, answered, then silent: the cut, final', ended(0, 0), [ended(135_000, 300_000), lost],
      [[0, served(300_000)], [1, answered()]], [CUT, true, false], 4],
    ['cut, then served whole on another connection, then cleared', ended(0, 0), [ended(135_000, 300_000), idle],
      [[0, served(300_000)], [0, answered()], [1, served(4096)], [1, served(300_000)]], 'succeeded', 2],
    ['cut, then served whole on another connection, then silent', ended(0, 0), [ended(135_000, 300_000), lost],
      [[0, served(300_000)], [0, answered()], [1, served(4096)], [1, served(300_000)]], 'succeeded'],
    // The answer and the events reach the page by different ways.
    ['answered before the last events of its connection, then cleared', ended(0, 0), [at(4096, 300_000), idle],
      [[0, served(4096)], [1, answered()], [2, served(300_000)]], 'succeeded', 2],
  ];
  const seen = cases.map(([name, baseline, replies, events, , reads = 5]) => {
    // Past the limit at the fifth reading: what still runs has had its chance.
    const { outcome } = judge(replies, { baseline, serving: true, limit: 8000, events, reads });
    return [name, outcomeOf(outcome)];
  });
  assert.deepEqual(seen, cases.map(([name, , , , expected]) => [name, expected]));
});

test('the progress shown: the device\'s counts once it is seen downloading; what was served while no status can be read', () => {
  const steps = (baseline, events) => {
    let state = startState({ at: 0, baseline, serving: true });
    return events.map((event) => {
      ({ state } = decide(state, event));
      return state.outcome.progress;
    });
  };
  const served = { type: 'served', at: 5, sent: 8192, total: 300_000 };
  const reading = { type: 'reading', at: 10, status: at(4096, 300_000) };
  assert.deepEqual(steps(null, [served, reading]), [{ written: 8192, total: 300_000 }, { written: 4096, total: 300_000 }]);
  assert.deepEqual(steps(idle, [served, reading]), [null, { written: 4096, total: 300_000 }]);
});

test('a reading tells of the served image only when it was asked after every byte was served', () => {
  const run = (events) => {
    let state = startState({ at: 0, baseline: idle, serving: true });
    return events.map((event) => {
      ({ state } = decide(state, event));
      return state.outcome.kind;
    });
  };
  const served = { type: 'served', at: 100, sent: FILE, total: FILE };
  // A read on its way while the last byte was served says nothing of it; the next one does.
  assert.deepEqual(run([served, { type: 'reading', at: 110, asked: 90, status: idle }, { type: 'reading', at: 210, asked: 200, status: idle }]),
    ['running', 'running', 'succeeded']);
  // An answer that overtook the last event: every byte was served by the answer.
  const answer = { type: 'answer', at: 150, error: null };
  assert.deepEqual(run([{ type: 'reading', at: 50, status: at(4096, FILE) }, answer, { ...served, at: 160 },
    { type: 'reading', at: 170, asked: 150, status: idle }]), ['running', 'running', 'running', 'succeeded']);
  // Failed reads likewise: three asked after it.
  const failed = (asked) => ({ type: 'readFailed', at: asked + 10, asked });
  assert.deepEqual(run([{ type: 'reading', at: 50, status: at(4096, FILE) }, failed(90), served, failed(200), failed(300), failed(400)]),
    ['running', 'running', 'running', 'running', 'running', 'succeeded']);
});

// A read is on its way while the serving ends or answers: what it tells is
// of the time it was asked. Cleared counts asked before then neither end the
// download early nor fail one that worked; the next read decides.
test('a reading asked before the serving\'s end or answer and received after it tells nothing of the end', () => {
  const reading = (asked, status) => ({ type: 'reading', at: asked + 20, asked, status });
  const active = reading(0, at(8192, FILE));
  const servedWhole = { type: 'served', at: 100, sent: FILE, total: FILE };
  const answered = { type: 'answer', at: 100, error: null };
  const cut = ended(135_000, FILE);
  // [name, baseline, events, what each event leaves]
  const cases = [
    ['cleared, asked before the last byte was served, then the cut', idle, [active, servedWhole, reading(90, idle), reading(200, cut)],
      ['running', 'running', 'running', `for now: ${CUT}`]],
    ['cleared, asked before the answer, then the cut', idle, [active, answered, reading(90, idle), reading(200, cut)],
      ['running', 'running', 'running', `for now: ${CUT}`]],
    ['whole and active, asked before the answer, then the device\'s words', idle,
      [active, answered, reading(90, at(FILE, FILE)), reading(200, ended(FILE, FILE, REFUSED))],
      ['running', 'running', 'running', `for now: ${REFUSED}`]],
    ['cleared, asked before the answer, then cleared again', idle, [active, answered, reading(90, idle), reading(200, idle)],
      ['running', 'running', 'running', 'succeeded']],
    ['cleared, asked before the last byte was served, then whole', idle, [active, servedWhole, reading(90, idle), reading(200, ended(FILE, FILE))],
      ['running', 'running', 'running', 'succeeded']],
    ['silent, one read asked before the last byte was served', idle,
      [active, servedWhole, { type: 'readFailed', at: 110, asked: 90 }, { type: 'readFailed', at: 210, asked: 200 },
        { type: 'readFailed', at: 310, asked: 300 }, { type: 'readFailed', at: 410, asked: 400 }],
      ['running', 'running', 'running', 'running', 'running', 'succeeded']],
    ['the old cut, asked before the connection began, then the new download', cut,
      [{ type: 'served', at: 100, sent: 4096, total: FILE }, reading(90, cut), reading(200, at(8192, FILE))],
      ['running', 'running', 'running']],
  ];
  const seen = cases.map(([name, baseline, events]) => {
    let state = startState({ at: 0, baseline, serving: true });
    return [name, events.map((event) => {
      ({ state } = decide(state, event));
      return named(state.outcome);
    })];
  });
  assert.deepEqual(seen, cases.map(([name, , , expected]) => [name, expected]));
});
