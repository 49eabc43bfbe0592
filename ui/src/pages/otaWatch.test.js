import assert from 'node:assert/strict';
import { test } from 'node:test';
import { bridge } from '../fakeBridge.js';
import { otaFromFile } from '../deviceApi.js';
import { disconnectSession, openSession } from '../session.js';
import {
  LOST_TEXT, TIMEOUT_TEXT, WATCH_LIMIT_MS, cutText, isFinal,
} from './otaOutcome.js';
import { showWatched } from './otaProgress.js';
import { idle, simulatedDownload } from './simulatedDownload.js';
import {
  attachView, detachView, endWatch, followServing, readBaseline, sessionStatus, watchUpdate,
} from './otaWatch.js';

console.debug = () => {};
console.error = () => {};

const PERIOD = 2000;
const FILE = 300_000;
const REPLACED = 'Actualización reemplazada por una nueva';
const at = (written, total) => ({ active: true, written, total });
const ended = (written, total) => ({ active: false, written, total });
const named = (o) => (o.kind === 'failed' ? `${o.provisional ? 'for now: ' : ''}${o.text}` : o.kind);
const settle = () => new Promise((resolve) => { setImmediate(resolve); });

/**
 * A TCP/IP session on mocked timers whose device answers the status with
 * `device.status(ms)` (null: no answer; an Error: the REST command's failure
 * with its text) `latency` ms after it was asked, and
 * whose image servings wait until the test answers them (`servings`, in
 * order). Ended with the test: every watch ended, every serving answered.
 */
function mockedDevice(t, device, latency = 20) {
  t.mock.timers.enable({ apis: ['setInterval', 'setTimeout', 'Date'] });
  openSession({ kind: 'tcp', host: 'h', token: 't' });
  const servings = [];
  let out = 0;
  let mostOut = 0;
  bridge.reply = (command) => {
    if (command === 'rtu_ota_from_file') return new Promise((resolve, reject) => { servings.push({ resolve, reject }); });
    if (command !== 'rtu_get_ota_status') return null;
    const asked = Date.now();
    out += 1;
    mostOut = Math.max(mostOut, out);
    return new Promise((resolve, reject) => {
      setTimeout(() => {
        out -= 1;
        const status = device.status(asked + latency / 2);
        if (status instanceof Error) reject(status.message);
        else if (status) resolve(status);
        else reject('error sending request');
      }, latency);
    });
  };
  t.after(async () => {
    endWatch();
    for (const serving of servings) serving.reject(REPLACED);
    for (let i = 0; i < 20 && out > 0; i += 1) {
      t.mock.timers.tick(latency);
      await settle();
    }
    t.mock.timers.reset();
    bridge.reset();
    await disconnectSession();
  });
  return {
    servings,
    mostOut: () => mostOut,
    statusCalls: () => bridge.calls.filter(([command]) => command === 'rtu_get_ota_status').length,
    endServingCalls: () => bridge.calls.filter(([command]) => command === 'rtu_ota_end_serving').length,
  };
}

// Moves the mocked clock by `ms` in steps of `step`, letting replies arrive between them.
async function advance(t, ms, step = 10) {
  for (let done = 0; done < ms; done += step) {
    t.mock.timers.tick(Math.min(step, ms - done));
    await settle();
    await settle();
  }
}

// Runs the clock until `promise` settles (at most `limit` ms); its value.
async function until(t, promise, limit = 60_000) {
  let value;
  let settled = false;
  promise.then((v) => { value = v; settled = true; });
  for (let ms = 0; ms < limit && !settled; ms += 10) await advance(t, 10);
  assert.ok(settled, 'settled in time');
  return value;
}

// Starts a file update as the Firmware page does, once its baseline was
// read; records each outcome with its ms from the watch's start.
async function fileUpdate(t, size = FILE) {
  const status = sessionStatus();
  const baseline = await until(t, readBaseline(status));
  const begun = Date.now();
  const seen = [];
  const view = (outcome) => seen.push([Date.now() - begun, named(outcome)]);
  const stop = watchUpdate({
    status, period: PERIOD, baseline, serve: () => otaFromFile(new Uint8Array(size).fill(1), 'rtu.bin'), imageSize: size, kind: 'device',
    onOutcome: view,
  });
  return { seen, view, stop, decisions: () => seen.filter(([, outcome]) => outcome !== 'running') };
}

// What the image server reports serving, every chunk up to `sent` bytes.
function serve(upTo, total = FILE) {
  for (let sent = 4096; sent < upTo; sent += 4096) bridge.emit('ota-progress', { sent, total });
  bridge.emit('ota-progress', { sent: upTo, total });
}

// A file update the device cut at 45 % at once, 2.1 s on; `set(status)`
// changes what the device reports from then on.
async function cutUpdate(t) {
  let now = idle;
  const device = mockedDevice(t, { status: () => now });
  const update = await fileUpdate(t);
  now = ended(135_000, FILE);
  serve(135_000);
  await advance(t, 2100);
  return { device, update, set: (status) => { now = status; } };
}

test('a file the device cuts: named at the first poll while the serving listens, replaced by the success of its own retry', async (t) => {
  // Cut at 45 % at once; 3 s later it takes the whole image from the same server.
  const { device, update, set } = await cutUpdate(t);
  assert.deepEqual(update.decisions(), [[2020, `for now: ${cutText(135_000, FILE)}`]], 'the cut, within a poll');
  // The watch and the subscription go on while the serving listens.
  assert.equal(bridge.listening('ota-progress'), 1);
  const readsAtCut = device.statusCalls();
  await advance(t, 900);
  serve(FILE);
  set(ended(FILE, FILE));
  device.servings[0].resolve(null);
  await advance(t, 100);
  assert.ok(device.statusCalls() > readsAtCut, 'still reading');
  // Read at once after the answer (3 s), not at the next tick (4 s).
  const [decided, outcome] = update.decisions().at(-1);
  assert.equal(outcome, 'succeeded');
  assert.ok(decided >= 3000 && decided < 3100, `decided at ${decided} ms`);
  // A final outcome ends the watch: no more reads, no subscription.
  const readsAtEnd = device.statusCalls();
  await advance(t, 10_000, 100);
  assert.equal(device.statusCalls(), readsAtEnd);
  assert.equal(bridge.listening('ota-progress'), 0);
});

// The first update's serving still waits, or the kernels took the whole
// image (served and answered null at once) while the device read 45 % and cut.
test('a new update ends the one before at once: its subscription, its reads and its answer', async (t) => {
  // [case, the servings answer null at once, ms at which each cut is told]
  const cases = [['the first serving still waits', false, 2020], ['each serving taken whole at once', true, 30]];
  for (const [name, takenWhole, toldAt] of cases) {
    await t.test(name, async (row) => {
      let now = idle;
      const device = mockedDevice(row, { status: () => now });
      const servedWhole = (serving) => {
        serve(FILE);
        if (takenWhole) serving.resolve(null);
      };
      const first = await fileUpdate(row);
      if (takenWhole) servedWhole(device.servings[0]);
      now = ended(135_000, FILE);
      await advance(row, 2100);
      // Told at the first poll, or at once after the answer; either way while the server may still listen.
      assert.deepEqual(first.decisions(), [[toldAt, `for now: ${cutText(135_000, FILE)}`]]);
      // The user starts again at once; the device cuts the second download at 60 %.
      const second = await fileUpdate(row);
      assert.equal(bridge.listening('ota-progress'), 1, 'the first update\'s subscription ended');
      now = ended(180_000, FILE);
      servedWhole(device.servings[1]);
      // A serving that had not answered is replaced.
      if (!takenWhole) device.servings[0].reject(REPLACED);
      await advance(row, 2100);
      assert.deepEqual(second.decisions(), [[toldAt, `for now: ${cutText(180_000, FILE)}`]], 'the second cut within a poll');
      assert.equal(first.seen.length, 1, 'nothing more told of the first update');
      // One read every period: the first update reads no more.
      const reads = device.statusCalls();
      await advance(row, 10 * PERIOD, 100);
      assert.equal(device.statusCalls() - reads, 10);
    });
  }
});

test('progress events of another image are not this update\'s', async (t) => {
  // Cleared counts once every byte was served would be the success.
  let now = ended(135_000, FILE);
  mockedDevice(t, { status: () => now });
  const update = await fileUpdate(t);
  now = idle;
  serve(4096, 4096);
  await advance(t, 2 * PERIOD + 100);
  assert.deepEqual(update.decisions(), []);
  serve(FILE);
  await advance(t, PERIOD);
  assert.deepEqual(update.decisions().map(([, outcome]) => outcome), ['succeeded']);
});

test('the Ethernet bridge reads no status: what was served is its progress, and the serving\'s answer decides', async (t) => {
  const device = mockedDevice(t, { status: () => idle });
  // [the serving's answer, what is told]
  for (const [error, told] of [[null, 'succeeded'], ['Connection reset by peer', 'Connection reset by peer']]) {
    const seen = [];
    watchUpdate({
      status: null, period: PERIOD, serve: () => otaFromFile(new Uint8Array(FILE), 'eth.bin'), imageSize: FILE,
      onOutcome: (outcome) => seen.push(outcome.kind === 'running' ? outcome.progress : named(outcome)),
    });
    await advance(t, 10);
    serve(8192);
    await advance(t, 4 * PERIOD, 100);
    if (error === null) device.servings.at(-1).resolve(null);
    else device.servings.at(-1).reject(error);
    await advance(t, 10);
    assert.deepEqual(seen, [{ written: 4096, total: FILE }, { written: 8192, total: FILE }, told]);
  }
  assert.equal(device.statusCalls(), 0);
});

test('reads slower than the period: one out at a time, and one more as soon as the serving has answered', async (t) => {
  // Each read takes 3 s; the device has the whole image from when the serving answered.
  let wholeFrom = Infinity;
  const device = mockedDevice(t, { status: (ms) => (ms >= wholeFrom ? ended(FILE, FILE) : at(100_000, FILE)) }, 3000);
  const update = await fileUpdate(t);
  // Reads go at 2 s (back at 5 s), none at 4 s (one is out); the serving answers at 4.5 s.
  await advance(t, 4500, 50);
  wholeFrom = Date.now();
  device.servings[0].resolve(null);
  await advance(t, 6000, 50);
  // The read back at 5 s was asked before the answer; the next one went at
  // once (back at 8 s), not at the 6 s tick (back at 9 s).
  assert.deepEqual(update.decisions(), [[8000, 'succeeded']]);
  assert.equal(device.mostOut(), 1);
});

// A simulated download watched by the driver, as the page runs it, on the
// mocked clock: statuses read from the device, the image server's events and
// answer at their times. The outcomes other than running, with their ms.
async function watchedDownload(t, download, { serving = true, period = PERIOD, horizon = 450_000 } = {}) {
  const device = simulatedDownload(download);
  mockedDevice(t, device);
  const status = sessionStatus();
  const baseline = await until(t, readBaseline(status));
  const begun = Date.now();
  const seen = [];
  let final = false;
  let answer = () => {};
  watchUpdate({
    status, period, baseline, imageSize: FILE,
    serve: serving ? () => new Promise((resolve, reject) => { answer = (error) => (error === null ? resolve(null) : reject(error)); }) : null,
    onOutcome: (outcome) => {
      if (outcome.kind !== 'running') seen.push([named(outcome), Date.now() - begun]);
      final = isFinal(outcome);
    },
  });
  if (serving) {
    for (const event of device.served) setTimeout(() => bridge.emit('ota-progress', { sent: event.sent, total: event.total }), event.at);
    setTimeout(() => answer(device.answer.error), device.answer.at);
  }
  for (let ms = 0; ms < horizon && !final; ms += 50) await advance(t, 50, 50);
  return seen;
}

// Tries every 20 s, each first of unknown size for 2 s, climbing smoothly
// for 10 s to about half of 300,000 bytes (the furthest 150,297, the first
// within 1 % of it at 9.8 s) and held there until the next; 0/0 at 7 min.
const restartingToHalf = {
  tries: Array.from({ length: 21 }, (_, i) => {
    const reach = Math.round(150_000 + 300 * Math.sin(i));
    return { at: i * 20_000, total: FILE, rate: reach / 10, unknownSizeMs: 2000, stop: reach, reportAfterMs: 10_000 };
  }),
  after: [[0, idle]],
};
const FIRST_NEAR_HALF = (150_297 - 3000) / 15;

test('the driver as the page runs it, against a simulated download', async (t) => {
  const cut = cutText(135_000, FILE);
  const LAN = 6_000_000;
  // As on loopback: the kernels take the whole image whatever the device reads.
  const buffer = 4_000_000;
  const cutServedWhole = { at: 10, total: FILE, rate: LAN, cut: 135_000, buffer };
  const atTheLimit = [WATCH_LIMIT_MS, WATCH_LIMIT_MS + 2 * PERIOD + 200];
  // [name, download, options, [outcome, from ms, to ms] in order]
  const rows = [
    ['whole, then reset at once', { tries: [{ at: 10, total: FILE, rate: LAN }] }, {}, [['succeeded', 60, 200]]],
    ['whole, then silent: it restarts to flash', { tries: [{ at: 10, total: FILE, rate: LAN }], after: [[0, 'silent']] }, {},
      [['succeeded', 60, 60 + 3 * PERIOD + 200]]],
    ['its buffer takes the rest; 45 % reported 1 s later', {
      tries: [{ at: 10, total: FILE, rate: LAN, stop: 135_000, reportAfterMs: 1000, buffer: 400_000 }],
    }, {}, [[`for now: ${cut}`, 1030, 1030 + PERIOD + 200], [cut, ...atTheLimit]]],
    // Served whole and answered at once; the device cut at 45 % (at 32 ms).
    ['served whole, cut, taken whole on its own 3 s later', { tries: [cutServedWhole, { at: 3032, total: FILE, rate: LAN }] }, {},
      [[`for now: ${cut}`, 30, PERIOD + 200], ['succeeded', 3082, 3082 + 5000]]],
    ['served whole, cut, nothing more', { tries: [cutServedWhole] }, {}, [[`for now: ${cut}`, 30, PERIOD + 200], [cut, ...atTheLimit]]],
    ['served whole, cut, then silent', { tries: [cutServedWhole], after: [[3000, 'silent']] }, {},
      [[`for now: ${cut}`, 30, PERIOD + 200], [cut, 3032 + 2 * PERIOD, 3032 + 3 * PERIOD + 200]]],
    ['served whole, cut, then its counts cleared', { tries: [cutServedWhole], after: [[3000, idle]] }, {},
      [[`for now: ${cut}`, 30, PERIOD + 200], [cut, 3032, 3032 + PERIOD + 200]]],
    ['cut at 45 %, taken whole on its own 3 s later', {
      tries: [{ at: 10, total: FILE, rate: LAN, cut: 135_000 }, { at: 3000, total: FILE, rate: LAN }],
    }, {}, [[`for now: ${cut}`, 30, PERIOD + 200], ['succeeded', 3050, 3050 + 200]]],
    ['a URL download restarting to about half, TCP/IP', restartingToHalf, { serving: false },
      [[TIMEOUT_TEXT, FIRST_NEAR_HALF + WATCH_LIMIT_MS, FIRST_NEAR_HALF + WATCH_LIMIT_MS + 2 * PERIOD + 200]]],
    ['a URL download restarting to about half, MQTT', restartingToHalf, { serving: false, period: 5000 },
      [[TIMEOUT_TEXT, FIRST_NEAR_HALF + WATCH_LIMIT_MS, FIRST_NEAR_HALF + WATCH_LIMIT_MS + 2 * 5000 + 200]]],
  ];
  for (const [name, download, options, expected] of rows) {
    await t.test(name, async (row) => {
      const seen = await watchedDownload(row, download, options);
      row.diagnostic(JSON.stringify(seen));
      assert.equal(seen.length, expected.length, JSON.stringify(seen));
      for (const [i, [outcome, from, to]] of expected.entries()) {
        assert.equal(seen[i][0], outcome);
        assert.ok(seen[i][1] >= from && seen[i][1] <= to, `${outcome} at ${seen[i][1]} ms, not in [${from}, ${to}]`);
      }
    });
  }
});

const view = () => ({ bar: { style: { width: '0%' } }, percentage: { textContent: '' }, label: { textContent: 'Esperando…' } });
const shown = (v) => [v.bar.style.width, v.percentage.textContent, v.label.textContent];
const told = (o) => (o.kind === 'succeeded' ? 'ok' : o.text);

test('the progress view shows the reported progress; an unknown size shows only kilobytes', async (t) => {
  t.mock.timers.enable({ apis: ['setInterval', 'Date'] });
  for (const [reply, expected] of [[at(3 * 1024, 0), ['0%', '', '3 KB…']], [at(1024, 4096), ['25%', '25%', '1 KB de 4 KB']]]) {
    const v = view();
    let reads = 0;
    const stop = watchUpdate({ status: async () => { reads += 1; return reply; }, period: PERIOD, onOutcome: (o) => showWatched(v, o) });
    t.mock.timers.tick(PERIOD);
    await settle();
    assert.equal(reads, 1);
    assert.deepEqual(shown(v), expected);
    stop();
  }
});

test('a watch ended tells nothing more: no read, and a reply still on its way is dropped', async (t) => {
  t.mock.timers.enable({ apis: ['setInterval', 'Date'] });
  let answer;
  let reads = 0;
  const told = [];
  const stop = watchUpdate({
    status: () => { reads += 1; return new Promise((resolve) => { answer = resolve; }); }, period: PERIOD, onOutcome: (o) => told.push(o),
  });
  t.mock.timers.tick(PERIOD);
  assert.equal(reads, 1);
  stop();
  answer(ended(FILE, FILE));
  await settle();
  for (let i = 0; i < 200; i += 1) t.mock.timers.tick(PERIOD);
  await settle();
  assert.equal(reads, 1, 'no read after the end');
  assert.deepEqual(told, [], 'not even the time limit is told');
});

// A URL download, after the start, on the mocked clock with the real period
// and limit. The device's status is scripted in time as [reply, ms held]
// steps (the last one held; a function of the ms since the watch began; an
// Error a failed read), each read answered `latency` ms after it was sent,
// as over a slow link.
test('after the start: how the download ends, how long a moving download is waited for, and one read at a time', async (t) => {
  t.mock.timers.enable({ apis: ['setInterval', 'setTimeout', 'Date'] });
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
    ['45 %, then the counts cleared with a new error', [[halfway, 3000], [{ ...ended(0, 0), error: 'Firma de imagen inválida' }, null]], 0,
      'Firma de imagen inválida', 4000, ['45%', '45%', '']],
    ['45 %, then inactive at 45 %', [[halfway, 3000], [ended(135_450, 300_000), null]], 0, cutText(135_450, 300_000), 4000,
      ['45%', '45%', '132 KB de 293 KB']],
    ['a slow link still moving past the limit, then whole', [[modem(480_000), 481_000], [whole, null]], 0, 'ok', 482_000, COMPLETE],
    // Within 1 % (3000 bytes) of the furthest point from the reading at 56 s.
    ['moving for a minute, then frozen past the limit', [[modem(60_000), null]], 0, TIMEOUT_TEXT, 56_000 + WATCH_LIMIT_MS + PERIOD,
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
    let result = null;
    let decided = null;
    const stop = watchUpdate({
      status, period: PERIOD, baseline, onOutcome: (o) => {
        showWatched(v, o);
        if (isFinal(o)) {
          result = told(o);
          decided = Date.now() - begun;
        }
      },
    });
    for (let i = 0; i < 600 && result === null; i += 1) {
      t.mock.timers.tick(STEP);
      await settle();
      await settle();
    }
    stop();
    seen.push([name, result, decided, shown(v), `${mostOut} read(s) out at once`]);
  }
  // Every case is run before any is judged.
  assert.deepEqual(seen, cases.map(([name, , , expected, decidedAt, endView]) => [name, expected, decidedAt, endView, '1 read(s) out at once']));
});

// A page left and shown again attaches a new view to the update's one watch.
test('a view attached later is told the latest outcome and each change; after the end, how it ended', async (t) => {
  // Cut at 45 % at once; about 5 s later it takes the whole image.
  const { device, update, set } = await cutUpdate(t);
  const cut = `for now: ${cutText(135_000, FILE)}`;
  // Shown again: attached to the running watch, which goes on alone.
  const again = [];
  const againView = (outcome) => again.push(named(outcome));
  assert.equal(attachView((kind) => { again.push(kind); return againView; }), true);
  assert.deepEqual(again, ['device', cut]);
  const reads = device.statusCalls();
  await advance(t, 3 * PERIOD, 100);
  assert.equal(device.statusCalls() - reads, 3, 'one watch: one read a period');
  serve(FILE);
  set(ended(FILE, FILE));
  device.servings[0].resolve(null);
  await advance(t, 100);
  assert.deepEqual(again, ['device', cut, 'succeeded']);
  assert.equal(update.seen.at(-1)[1], 'succeeded', 'the first view is told too');
  // Told to the views attached: a page shown after the end starts afresh.
  assert.equal(attachView(() => () => {}), false);
  assert.deepEqual(again, ['device', cut, 'succeeded']);
});

test('an update that ended while no view was attached is told to the next view, once', async (t) => {
  let now = at(100_000, FILE);
  const device = mockedDevice(t, { status: () => now });
  const update = await fileUpdate(t);
  detachView(update.view);
  now = ended(FILE, FILE);
  serve(FILE);
  device.servings[0].resolve(null);
  await advance(t, 3 * PERIOD, 100);
  assert.deepEqual(update.seen, []);
  const late = [];
  assert.equal(attachView((kind) => { late.push(kind); return (outcome) => late.push(named(outcome)); }), true);
  assert.deepEqual(late, ['device', 'succeeded']);
  assert.equal(attachView(() => () => {}), false, 'once');
});

test('a view detached is told nothing more, and a page of another session finds no update', async (t) => {
  let now = idle;
  mockedDevice(t, { status: () => now });
  const told = [];
  const view = (outcome) => told.push(named(outcome));
  const update = await fileUpdate(t);
  attachView(() => view);
  detachView(view);
  now = at(100_000, FILE);
  await advance(t, 2100);
  assert.deepEqual(told, ['running']);
  assert.deepEqual(update.seen.map(([, outcome]) => outcome), ['running'], 'the update went on');
  openSession({ kind: 'tcp', host: 'other', token: 't' });
  assert.equal(attachView(() => view), false);
  now = ended(FILE, FILE);
  await advance(t, 2 * PERIOD, 100);
  assert.deepEqual(told, ['running']);
});

// Every byte was served and answered, so three failed reads in a row would
// be the device restarting to flash: reads refused for the session's end
// must not count as those.
test('a watch ends with its session: nothing more is told, read or served', async (t) => {
  // [how the session ends]
  const cases = [
    ['"Desconectar"', () => disconnectSession()],
    ['another login', () => openSession({ kind: 'tcp', host: 'b', token: 't' })],
    ['the same device logged in again', () => openSession({ kind: 'tcp', host: 'h', token: 't2' })],
  ];
  for (const [name, end] of cases) {
    await t.test(name, async (row) => {
      let now = at(100_000, FILE);
      // Each read takes 1.5 s: one is on its way when the session ends.
      const device = mockedDevice(row, { status: () => now }, 1500);
      const update = await fileUpdate(row);
      serve(FILE);
      device.servings[0].resolve(null);
      await advance(row, PERIOD + 500, 50);
      const told = update.seen.length;
      await end();
      now = ended(FILE, FILE);
      const reads = device.statusCalls();
      await advance(row, 10 * PERIOD, 100);
      assert.equal(update.seen.length, told, JSON.stringify(update.seen));
      assert.equal(device.statusCalls(), reads, 'no read after the session ended');
      assert.equal(device.endServingCalls(), 0, 'the serving may finish its transfer');
      assert.equal(attachView(() => () => {}), false);
    });
  }
});

test('the serving is ended once at a final outcome of an image the program serves, never otherwise', async (t) => {
  // [case, the update is served, what happens, end_serving calls]
  const cases = [
    ['served, the device holds it whole', true, async (device, row) => {
      device.set(ended(FILE, FILE));
      serve(FILE);
      device.servings[0].resolve(null);
      await advance(row, PERIOD);
    }, 1],
    ['served, the serving fails', true, async (device, row) => {
      device.servings[0].reject('Connection reset by peer');
      await advance(row, PERIOD);
    }, 1],
    ['served, cut: the device may still come back', true, async (device, row) => {
      device.set(ended(135_000, FILE));
      serve(135_000);
      await advance(row, 5 * PERIOD, 100);
    }, 0],
    ['served, replaced by a new update', true, async (device, row) => {
      endWatch();
      device.set(ended(FILE, FILE));
      await advance(row, 3 * PERIOD, 100);
    }, 0],
    ['a URL download, whole', false, async (device, row) => {
      device.set(at(4096, FILE));
      await advance(row, PERIOD);
      device.set(ended(FILE, FILE));
      await advance(row, 2 * PERIOD, 100);
    }, 0],
  ];
  for (const [name, served, happens, calls] of cases) {
    await t.test(name, async (row) => {
      let now = idle;
      const device = mockedDevice(row, { status: () => now });
      device.set = (status) => { now = status; };
      const status = sessionStatus();
      const baseline = await until(row, readBaseline(status));
      const seen = [];
      watchUpdate({
        status, period: PERIOD, baseline, imageSize: FILE,
        serve: served ? () => otaFromFile(new Uint8Array(FILE).fill(1), 'rtu.bin') : null,
        onOutcome: (outcome) => seen.push(named(outcome)),
      });
      await advance(row, 10);
      await happens(device, row);
      row.diagnostic(JSON.stringify(seen));
      assert.equal(device.endServingCalls(), calls, JSON.stringify(seen));
      if (calls) assert.ok(isFinal({ kind: seen.at(-1) === 'succeeded' ? 'succeeded' : 'failed' }));
      await advance(row, 5 * PERIOD, 100);
      assert.equal(device.endServingCalls(), calls, 'once');
    });
  }
});

// Every byte was served and acknowledged, and the device checks the image:
// three failed reads in a row would be it restarting to flash, unless it
// answered them.
test('a status read the device answers with an HTTP error or an unreadable reply is busy, not silence', async (t) => {
  const F2 = 'Imagen inválida: firma incorrecta';
  const url = 'http://h/api/v1/ota/status';
  // [case, how the three reads fail, what is told once the device speaks again]
  const cases = [
    ['an HTTP 500 whose body is no envelope', 'error decoding response body', `for now: ${F2}`],
    ['an HTTP 500 with the device\'s error', 'Ocupado', `for now: ${F2}`],
    ['a reply larger than the client reads', `response body larger than 32 MiB for url (${url})`, `for now: ${F2}`],
    ['no answer: restarted to flash', `error sending request for url (${url})`, 'succeeded'],
  ];
  for (const [name, failure, expected] of cases) {
    await t.test(name, async (row) => {
      let now = idle;
      mockedDevice(row, { status: () => now });
      const update = await fileUpdate(row);
      now = at(FILE, FILE);
      serve(FILE);
      await advance(row, PERIOD + 100, 50);
      now = new Error(failure);
      await advance(row, 4 * PERIOD, 100);
      now = { ...ended(FILE, FILE), error: F2 };
      await advance(row, 2 * PERIOD, 100);
      assert.deepEqual(update.decisions().map(([, outcome]) => outcome), [expected]);
    });
  }
});

// A session's end ends its watch, not the image server: the device may
// still take the image from it.
test('the same device logged in again follows the serving still running to the device\'s word; another device does not', async (t) => {
  // [case, the next session, what its follower is told]
  const cases = [
    ['the same device', { kind: 'tcp', host: 'h', token: 't2' }, [cutText(135_000, FILE), 'succeeded']],
    ['another device', { kind: 'tcp', host: 'b', token: 't2' }, null],
  ];
  for (const [name, next, expected] of cases) {
    await t.test(name, async (row) => {
      const { device, update, set } = await cutUpdate(row);
      const told = update.seen.length;
      await disconnectSession();
      openSession(next);
      const seen = [];
      const followed = followServing({
        status: sessionStatus(), period: PERIOD, viewFor: () => (outcome) => seen.push(named(outcome)),
      });
      await advance(row, PERIOD + 100, 50);
      set(at(8192, FILE));
      await advance(row, PERIOD, 100);
      set(ended(FILE, FILE));
      serve(FILE);
      await advance(row, PERIOD, 100);
      assert.equal(update.seen.length, told, 'the first session\'s view is told nothing more');
      assert.deepEqual(followed ? seen.filter((outcome) => outcome !== 'running').map((o) => o.replace('for now: ', '')) : null, expected);
      if (followed) assert.equal(device.endServingCalls(), 1, 'ended once told');
    });
  }
});
