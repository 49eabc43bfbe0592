import assert from 'node:assert/strict';
import { test } from 'node:test';
import { newestCompile } from './compileScript.js';
import { compile } from './compiler.js';

// A compile on workers the test answers by hand: each keeps what it was
// sent and whether it was ended.
function onWorkers() {
  const started = [];
  const start = () => {
    const worker = {
      sent: [],
      ended: false,
      postMessage(source) { this.sent.push(source); },
      terminate() { this.ended = true; },
      answer(result) { this.onmessage({ data: result }); },
      fail() { this.onerror({ preventDefault() {} }); },
    };
    started.push(worker);
    return worker;
  };
  return { started, compileNewest: newestCompile(start) };
}

test('a request made while an older one runs ends the older worker; the older gives null', async () => {
  const { started, compileNewest } = onWorkers();
  const older = compileNewest('a');
  const newer = compileNewest('b');
  assert.equal(started.length, 2);
  assert.equal(started[0].ended, true);
  assert.deepEqual(started[1].sent, ['b']);
  assert.equal(await older, null);
  // The ended worker's late answer reaches nobody.
  started[0].answer({ of: 'a' });
  started[1].answer({ of: 'b' });
  assert.deepEqual(await newer, { of: 'b' });
});

test('a request for the text being compiled shares its result', async () => {
  const { started, compileNewest } = onWorkers();
  const asked = compileNewest('a');
  const again = compileNewest('a');
  assert.equal(started.length, 1);
  assert.deepEqual(started[0].sent, ['a']);
  started[0].answer({ of: 'a' });
  assert.deepEqual(await Promise.all([asked, again]), [{ of: 'a' }, { of: 'a' }]);
});

test('an idle worker serves the next request', async () => {
  const { started, compileNewest } = onWorkers();
  const first = compileNewest('a');
  started[0].answer({ of: 'a' });
  assert.deepEqual(await first, { of: 'a' });
  const second = compileNewest('b');
  assert.equal(started.length, 1);
  assert.equal(started[0].ended, false);
  assert.deepEqual(started[0].sent, ['a', 'b']);
  started[0].answer({ of: 'b' });
  assert.deepEqual(await second, { of: 'b' });
});

test('a worker that fails, or none at all, leaves the compile to this thread', async () => {
  const source = 'int x;\ntask {\n  x = 1;\n}';
  const { started, compileNewest: failing } = onWorkers();
  const pending = failing(source);
  started[0].fail();
  assert.equal(started[0].ended, true);
  assert.deepEqual(await pending, compile(source));
  assert.deepEqual(await failing(source), compile(source));
  assert.equal(started.length, 1);
  assert.deepEqual(await newestCompile(() => null)(source), compile(source));
});
