import assert from 'node:assert/strict';
import { test } from 'node:test';
import '../fakeBridge.js';
import {
  LOST_TEXT, NOT_STARTED_TEXT, TIMEOUT_TEXT, WATCH_LIMIT_MS, cutText, failureReported, followOtaStatus, isBridgeName, isBridgeUrl, pollPeriod, transferText, watchOtaProgress,
} from './otaProgress.js';

const view = () => ({ bar: { style: { width: '0%' } }, percentage: { textContent: '' }, label: { textContent: 'Esperando…' } });
const shown = (v) => [v.bar.style.width, v.percentage.textContent, v.label.textContent];

// Watches with status replies taken in order (an Error is a failed query);
// the last one repeats.
function watch(replies, { limit = 2000, period = 1, baseline = null } = {}) {
  const v = view();
  let i = 0;
  let starts = 0;
  const status = async () => {
    const reply = replies[Math.min(i++, replies.length - 1)];
    if (reply instanceof Error) throw reply;
    return reply;
  };
  const w = watchOtaProgress(v.bar, v.percentage, v.label, limit, () => { starts += 1; }, { period, status, baseline });
  return { v, w, starts: () => starts, queries: () => i };
}

const outcome = (promise) => promise.then(() => 'ok', (error) => error.message);
const idle = { active: false, written: 0, total: 0 };
const at = (written, total) => ({ active: true, written, total });
const ended = (written, total, error) => ({ active: false, written, total, ...(error === undefined ? {} : { error }) });

test('progress texts', () => {
  assert.deepEqual(transferText(512 * 1024, 1024 * 1024), { percent: 50, label: '512 KB de 1024 KB' });
  assert.deepEqual(transferText(1535, 4096), { percent: 37, label: '1 KB de 4 KB' });
  assert.deepEqual(transferText(3000, 0), { percent: null, label: '3 KB…' });
});

test('a download that runs to its end completes the watch', async () => {
  const { v, w, starts } = watch([idle, at(0, 0), at(2048, 4096), { active: false, written: 4096, total: 4096 }]);
  assert.equal(await outcome(w.promise), 'ok');
  assert.equal(starts(), 1);
  assert.deepEqual(shown(v), ['100%', '100%', 'Transferencia completa']);
});

test('how a watch ends', async () => {
  const lost = new Error('error sending request');
  // [name, replies, outcome, limit in ms]
  const cases = [
    ['started with no size, then inactive', [at(0, 0), idle], NOT_STARTED_TEXT, 5000],
    ['three failed polls at 96 %', [at(96, 100), lost], 'ok', 5000],
    ['three failed polls at 94 %', [at(94, 100), lost], LOST_TEXT, 5000],
    ['replies without a status count as failures', [at(94, 100), { error: 'ocupado' }], LOST_TEXT, 5000],
    ['two failed polls, then the end', [at(50, 100), lost, lost, { active: false, written: 100, total: 100 }], 'ok', 5000],
    ['failures before the start are ignored until the limit', [lost], TIMEOUT_TEXT, 60],
    ['never started', [idle], TIMEOUT_TEXT, 60],
  ];
  for (const [name, replies, expected, limit] of cases) {
    const { w } = watch(replies, { limit });
    assert.equal(await outcome(w.promise), expected, name);
  }
});

// What each reading means against the status read before the URL was sent.
test('the device\'s readings decide against the baseline: before the start, after it, and without one', async () => {
  const unreachable = 'No se pudo conectar a 10.0.0.9:8081';
  const oldDownload = ended(600_000, 600_000);
  const WAITS = TIMEOUT_TEXT;
  // [name, baseline, replies, outcome, what the view shows at the end (failures)]
  const cases = [
    // Before the start.
    ['active: started, then followed to its end', ended(0, 0, unreachable), [at(4096, 300_000), ended(300_000, 300_000, unreachable)], 'ok'],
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
    ['the baseline\'s failure again, whole', ended(0, 0, unreachable), [at(4096, 300_000), ended(300_000, 300_000, unreachable)], 'ok'],
    ['the baseline\'s failure again, nothing arrived', ended(0, 0, unreachable), [at(0, 0), ended(0, 0, unreachable)], NOT_STARTED_TEXT],
    ['cut short', oldDownload, [at(4096, 300_000), ended(100_000, 300_000)], cutText(100_000, 300_000)],
    ['cut short in the device\'s words', oldDownload, [at(4096, 300_000), ended(100_000, 300_000, 'enlace caído')], 'enlace caído'],
    ['no size was ever known', ended(0, 0), [at(0, 0), ended(0, 0)], NOT_STARTED_TEXT, ['0%', '', '']],
    ['counts cleared after part of it: it ended between two polls', ended(0, 0), [at(2048, 4096), ended(0, 0)], 'ok',
      ['100%', '100%', 'Transferencia completa']],
    ['counts cleared after all of it', ended(0, 0), [at(4096, 4096), ended(0, 0)], 'ok'],
  ];
  for (const [name, baseline, replies, expected, view] of cases) {
    const { v, w } = watch(replies, { limit: expected === WAITS ? 60 : 5000, baseline });
    assert.equal(await outcome(w.promise), expected, name);
    if (view) assert.deepEqual(shown(v), view, name);
  }
  assert.equal(cutText(350_000, 1_000_000), 'La descarga se interrumpió: el dispositivo recibió 350000 de 1000000 bytes.');
});

// A file update ends on what the device reported, never on what the watch
// only inferred: the transfer's own answer tells those.
test('the failures a device reports end a file update; the watch\'s own endings do not', async () => {
  const lost = new Error('error sending request');
  const PENDING = 'pending';
  // [name, baseline, replies, what the update is told]
  const cases = [
    ['cut before the first poll', ended(0, 0), [ended(135_000, 300_000)], cutText(135_000, 300_000)],
    ['cut after the start', ended(0, 0), [at(4096, 300_000), ended(135_000, 300_000)], cutText(135_000, 300_000)],
    ['a failure in the device\'s words', ended(0, 0), [ended(0, 0, 'Firma de imagen inválida')], 'Firma de imagen inválida'],
    ['whole', ended(0, 0), [at(4096, 300_000), ended(300_000, 300_000)], PENDING],
    ['started with no size, then inactive', ended(0, 0), [at(0, 0), idle], PENDING],
    ['lost after the start', ended(0, 0), [at(4096, 300_000), lost], PENDING],
    ['never started', ended(0, 0), [idle], PENDING],
  ];
  const told = [];
  for (const [, baseline, replies] of cases) {
    const { w } = watch(replies, { limit: 60, baseline });
    let result = PENDING;
    failureReported(w).catch((error) => { result = error.message; });
    await outcome(w.promise);
    await new Promise((r) => setImmediate(r));
    told.push(result);
  }
  assert.deepEqual(told, cases.map(([, , , expected]) => expected));
});

// Polls run on the mocked clock: each step fires one and lets its reply arrive.
const settle = () => new Promise((r) => setImmediate(r));
async function polls(t, count, period = 1) {
  for (let i = 0; i < count; i += 1) {
    t.mock.timers.tick(period);
    await settle();
  }
}

test('the percentage shows the reported progress; an unknown size shows only kilobytes', async (t) => {
  t.mock.timers.enable({ apis: ['setInterval', 'Date'] });
  for (const [reply, expected] of [[at(3 * 1024, 0), ['0%', '', '3 KB…']], [at(1024, 4096), ['25%', '25%', '1 KB de 4 KB']]]) {
    const { v, w, queries } = watch([reply]);
    await polls(t, 1);
    assert.equal(queries(), 1);
    assert.deepEqual(shown(v), expected);
    w.stop();
  }
});

test('stop ends the polls and leaves the promise pending', async (t) => {
  t.mock.timers.enable({ apis: ['setInterval', 'Date'] });
  const { w, queries } = watch([at(1, 2)], { period: 5, limit: 100 });
  let settled = false;
  w.promise.then(() => { settled = true; }, () => { settled = true; });
  await polls(t, 3, 5);
  assert.equal(queries(), 3);
  w.stop();
  await polls(t, 40, 5);
  assert.equal(queries(), 3, 'no poll after the stop');
  assert.equal(settled, false, 'not even the time limit settles it');
});

test('following the status: active downloads of known size only, and no reply after the end', async (t) => {
  t.mock.timers.enable({ apis: ['setInterval'] });
  const seen = [];
  let answer;
  const replies = [new Error('ocupado'), idle, at(10, 0), at(10, 40)];
  const status = () => (replies.length ? (async (r) => { if (r instanceof Error) throw r; return r; })(replies.shift())
    : new Promise((resolve) => { answer = resolve; }));
  const stop = followOtaStatus((written, total) => seen.push([written, total]), { period: 2, status });
  await polls(t, 5, 2);
  assert.ok(answer, 'the fifth read is on its way');
  assert.deepEqual(seen, [[10, 40]]);
  // The transfer ended while this read was on its way.
  stop();
  answer(at(40, 40));
  await settle();
  assert.deepEqual(seen, [[10, 40]]);
});

// After the start, on the mocked clock with the real period and limit. The
// device's status is scripted in time as [reply, ms held] steps (the last one
// held; a function of the ms since the watch began; an Error a failed read),
// each read answered `latency` ms after it was sent, as over a slow link.
test('after the start: how the download ends, how long a moving download is waited for, and one read at a time', async (t) => {
  t.mock.timers.enable({ apis: ['setInterval', 'setTimeout', 'Date'] });
  const PERIOD = 2000;
  const lost = new Error('El equipo no respondió (timeout)');
  const halfway = at(135_450, 300_000);
  // 1 KB a poll, as over a modem: 79 % after 8 minutes.
  const modem = (until) => (ms) => at(Math.min(ms, until) / PERIOD * 1024 + 40_000, 300_000);
  // A download that starts again every 20 s, each try first of unknown size,
  // then climbing until 10 s to `reach` bytes, plus `gain` more at each try.
  const restarting = (reach, gain = 0) => (ms) => (ms % 20_000 < PERIOD ? at(0, 0)
    : at(Math.min(ms % 20_000, 10_000) / 10_000 * (reach + Math.floor(ms / 20_000) * gain), 300_000));
  const whole = ended(300_000, 300_000);
  const COMPLETE = ['100%', '100%', 'Transferencia completa'];
  const RESUMED = at(120_000, 300_000);
  // [name, steps, latency ms, outcome, ms at which it is decided, view at the end, baseline]
  const cases = [
    ['45 %, then the counts cleared', [[halfway, 3000], [ended(0, 0), null]], 0, 'ok', 4000, COMPLETE],
    ['99 %, two failed reads (a restart), then the counts cleared', [[at(297_000, 300_000), 3000], [lost, 4000], [ended(0, 0), null]],
      0, 'ok', 8000, COMPLETE],
    ['45 %, then the counts cleared with a new error', [[halfway, 3000], [ended(0, 0, 'Firma de imagen inválida'), null]], 0,
      'Firma de imagen inválida', 4000, ['45%', '45%', '']],
    ['45 %, then inactive at 45 %', [[halfway, 3000], [ended(135_450, 300_000), null]], 0, cutText(135_450, 300_000), 4000,
      ['45%', '45%', '132 KB de 293 KB']],
    ['a slow link still moving past the limit, then whole', [[modem(480_000), 481_000], [whole, null]], 0, 'ok', 482_000, COMPLETE],
    ['moving for a minute, then frozen past the limit', [[modem(60_000), null]], 0, TIMEOUT_TEXT, 60_000 + WATCH_LIMIT_MS + PERIOD,
      ['24%', '24%', '69 KB de 293 KB']],
    ['reads slower than the period, then a silent device', [[halfway, 3000], [lost, null]], 5000, LOST_TEXT, 25_000,
      ['45%', '45%', '132 KB de 293 KB']],
    ['reads slower than the period, then the end', [[halfway, 9000], [whole, null]], 5000, 'ok', 19_000, COMPLETE],
    // First at half the image at 10 s: falling back and climbing to it again earns no time.
    ['restarting every 20 s to the same point for 7 min, then the counts cleared', [[restarting(150_000), 420_000], [ended(0, 0), null]],
      0, TIMEOUT_TEXT, 10_000 + WATCH_LIMIT_MS + PERIOD, ['50%', '50%', '146 KB de 293 KB']],
    ['restarting every 20 s, each try further, then whole', [[restarting(150_000, 1000), 420_000], [whole, null]], 0, 'ok', 420_000, COMPLETE],
    // Resumed: the page opened while the device reported the download active at 40 %.
    ['resumed, the counts cleared before the first poll', [[ended(0, 0), null]], 0, 'ok', PERIOD, COMPLETE, RESUMED],
    ['resumed, stopped short before the first poll', [[ended(120_000, 300_000), null]], 0, cutText(120_000, 300_000), PERIOD,
      ['40%', '40%', '117 KB de 293 KB'], RESUMED],
    ['resumed, still moving, then whole', [[at(150_000, 300_000), 3000], [whole, null]], 0, 'ok', 4000, COMPLETE, RESUMED],
  ];
  const STEP = 1000;
  const seen = [];
  for (const [name, steps, latency, , , , baseline = ended(0, 0)] of cases) {
    const begun = Date.now();
    let out = 0;
    let mostOut = 0;
    const now = () => {
      let ms = Date.now() - begun;
      for (const [reply, held] of steps) {
        if (held === null || ms < held) return typeof reply === 'function' ? reply(Date.now() - begun) : reply;
        ms -= held;
      }
      return steps.at(-1)[0];
    };
    const status = () => {
      const reply = now();
      out += 1;
      mostOut = Math.max(mostOut, out);
      return new Promise((resolve, reject) => {
        setTimeout(() => {
          out -= 1;
          if (reply instanceof Error) reject(reply);
          else resolve(reply);
        }, latency);
      });
    };
    const v = view();
    const w = watchOtaProgress(v.bar, v.percentage, v.label, WATCH_LIMIT_MS, () => {}, { period: PERIOD, status, baseline });
    let result = null;
    let decided = null;
    outcome(w.promise).then((r) => { result = r; decided = Date.now() - begun; });
    for (let i = 0; i < 600 && result === null; i += 1) {
      t.mock.timers.tick(STEP);
      await settle();
      await settle();
    }
    w.stop();
    seen.push([name, result, decided, shown(v), `${mostOut} read(s) out at once`]);
  }
  // Every case is run before any is judged.
  assert.deepEqual(seen, cases.map(([name, , , expected, decidedAt, endView]) => [name, expected, decidedAt, endView, '1 read(s) out at once']));
});

test('Ethernet bridge files and URLs', () => {
  for (const [name, bridge] of [['eth.bin', true], ['ETH.BIN', true], ['rtu.bin', false], ['my-eth.bin', false]]) {
    assert.equal(isBridgeName(name), bridge, name);
  }
  for (const [url, bridge] of [['http://h/fw/eth.bin', true], ['http://h/fw/Eth.Bin', true], ['http://h/eth.bin?v=2', false],
    ['http://h/eth.bin/rtu.bin', false]]) {
    assert.equal(isBridgeUrl(url), bridge, url);
  }
});

test('status polls are slower through MQTT and ThingsBoard', () => {
  assert.deepEqual(['tcp', 'bt', 'mqtt', 'thingsboard'].map(pollPeriod), [2000, 2000, 5000, 5000]);
});
