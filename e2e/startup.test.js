// The product executable's start-up without a display.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { rmSync } from 'node:fs';
import { test } from 'node:test';
import { appEnv, exited, makeHome, productBinary, startApp } from './harness.js';

test('without a display the program ends with a fatal error', async () => {
  const home = makeHome();
  try {
    const child = spawn(productBinary, [], { env: appEnv(home, null), stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    child.stderr.on('data', (d) => { stderr += d; });
    const code = await exited(child, 10_000);
    assert.notEqual(code, 0);
    assert.match(stderr, /^Failed to initialize gtk backend!$/m);
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

test('the product never lets a driver take control', async () => {
  const home = makeHome();
  try {
    await assert.rejects(startApp({ home, binary: productBinary, startMs: 4_000 }), /abort|timeout/i);
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
