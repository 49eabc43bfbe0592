import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  isBridgeName, isBridgeUrl, pollPeriod, transferText,
} from './otaProgress.js';

test('progress texts', () => {
  assert.deepEqual(transferText(512 * 1024, 1024 * 1024), { percent: 50, label: '512 KB de 1024 KB' });
  assert.deepEqual(transferText(1535, 4096), { percent: 37, label: '1 KB de 4 KB' });
  assert.deepEqual(transferText(3000, 0), { percent: null, label: '3 KB…' });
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
