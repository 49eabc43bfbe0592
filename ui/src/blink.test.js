import assert from 'node:assert/strict';
import { test } from 'node:test';
import { blinkLevel, blinkPatterns } from './blink.js';

const pattern = (name) => blinkPatterns.find((p) => p[0] === name);

test('each pattern is lit and dimmed at its edges, and waits until the next one', () => {
  const cases = [
    // [pattern, time ms, level, ms to the next edge]
    ['--blink-slow', 0, 1, 880],
    ['--blink-slow', 879, 1, 1],
    ['--blink-slow', 880, 0.28, 720],
    ['--blink-slow', 1600 + 100, 1, 780],
    ['--blink-fast', 275, 0.28, 225],
    ['--blip', 119, 1, 1],
    ['--blip', 120, 0.22, 1380],
    ['--double-blip', 107, 1, 1],
    ['--double-blip', 108, 0.22, 162],
    ['--double-blip', 270, 1, 108],
    ['--double-blip', 378, 0.22, 1422],
    ['--blink-connecting', 495, 0.28, 405],
  ];
  for (const [name, time, level, waitMs] of cases) {
    assert.deepEqual(blinkLevel(pattern(name), time), { level, waitMs }, `${name} at ${time} ms`);
  }
});
