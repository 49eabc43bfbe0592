import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { builtinSnippet, completionsAt, signatureAt, signatureTable } from './completionTables.js';

const labelsAt = (text) => completionsAt(text, text.length)?.options.map((o) => o.label) ?? null;

describe('completion by context', () => {
  for (const [name, text, expected] of [
    ['a query block inside a ble slave', 'slave(ble, "AA", 5) {\n  float t = query(e', ['efento']],
    ['a query block inside a morva slave', 'slave(morva_rs485_ext1, 1, 5) {\n  uint f = query(f', ['fuellevel']],
    ['a query block inside an sdi12 slave', 'slave(sdi12_ext2, "0", 5) {\n x = query(s', ['sdi12']],
    ['a query block inside a Modbus slave', 'slave(modbus_tcp_lan, "1", 502, 1, 5, big_endian) {\n x = query(c',
      ['coils', 'holding_registers', 'inputs', 'input_registers']],
    ['a query block outside any slave', 'x = query(c', ['coils', 'inputs', 'input_registers', 'holding_registers', 'efento', 'sdi12', 'fuellevel']],
    ['the access of a coil query', 'slave(modbus_rs485_ext1, 1, 5, big_endian) {\n x = query(coils, 3, r', ['r', 'w']],
    ['an Efento measure', 'slave(ble, "AA", 5) {\n x = query(efento, t', ['temperature', 'humidity', 'pressure', 'iaq', 'onoff']],
    ['the word order of a serial slave', 'slave(modbus_rs485_ext1, 1, 5, l', ['little_endian', 'big_endian']],
    ['no word order at argument 3 of a TCP slave', 'slave(modbus_tcp_lan, "1.2.3.4", 502, l', null],
    ['the word order of a TCP slave', 'slave(modbus_tcp_lan, "1.2.3.4", 502, 1, 5, l', ['little_endian', 'big_endian']],
    ['the interface of a slave', 'slave(m', ['modbus_rs485_ext1', 'modbus_rs485_ext2', 'morva_rs485_ext1', 'morva_rs485_ext2', 'ble',
      'modbus_tcp_lan', 'modbus_tcp_modem', 'sdi12_ext1', 'sdi12_ext2']],
    ['nothing without a word', 'x = ', null],
  ]) test(name, () => assert.deepEqual(labelsAt(text), expected));

  test('anywhere else: the language and the declared names', () => {
    const text = 'telemetry float level;\nconst LIMIT = 10;\ntask { le';
    const { from, options } = completionsAt(text, text.length);
    assert.equal(from, text.length - 2);
    const byLabel = new Map(options.map((o) => [o.label, o]));
    assert.equal(options.length, 39 + 17 + 5 + 41 + 40 + 2);
    assert.equal(byLabel.get('level').detail, 'telemetry float');
    assert.equal(byLabel.get('LIMIT').detail, 'const = 10');
    assert.equal(byLabel.get('ain').detail, 'int[8]');
    assert.equal(byLabel.get('set_power').detail, 'set_power(POWER_OFF | POWER_12V | POWER_24V)');
    assert.equal(byLabel.get('return').detail, undefined);
  });
});

test('builtin snippets name the signature parameters', () => {
  assert.deepEqual(['wait', 'reset', 'set_red_led', 'timer', 'log', 'sunset', 'send_sms'].map(builtinSnippet), [
    'wait(${condition}, ${timeout})', 'reset()', 'set_red_led(${LED_OFF})', 'timer(${TIMER_TON}, ${in}, ${pt})', 'log(${var})',
    'sunset(${day}, ${month}, ${year}, ${latitude}, ${longitude})', 'send_sms(${phone_index}, ${message_index}, ${param})',
  ]);
});

describe('signature tooltips', () => {
  for (const [text, expected] of [
    ['x = pid(a, b', 'float pid(float value, float set_point, float kp, float ki, float kd, float minimum, float maximum)'],
    ['slave(ble, ', signatureTable.get('slave')],
    ['if (a) { delay(', 'delay(ulong time [ms])'],
    ['wait(a); b', null],
    ['sqrt(pow(a, b)', 'float sqrt(float x)'],
    ['sqrt(mine(a', null],
  ]) test(JSON.stringify(text), () => assert.equal(signatureAt(text)?.text ?? null, expected));

  test('the slave signature lists its nine forms', () => {
    assert.equal(signatureTable.get('slave').split('\n').length, 9);
    assert.equal(signatureTable.get('query').split('\n')[6], 'query(fuellevel)');
  });
});
