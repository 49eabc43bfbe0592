import assert from 'node:assert/strict';
import { test } from 'node:test';
import { configSection, isOn, numberFromText } from './memberValues.js';

test('field texts become numbers as the page script converts them', () => {
  const cases = [['', 0], ['12', 12], ['-3', -3], ['5.5', 5.5], ['0123', 123], ['12a', null], ['abc', null]];
  for (const [text, expected] of cases) assert.equal(numberFromText(text), expected, text);
});

test('a switch is on for any member but 0', () => {
  const cases = [[1, true], ['1', true], [2, true], [0, false], ['0', false], [undefined, false], [null, false]];
  for (const [value, expected] of cases) assert.equal(isOn(value), expected, String(value));
});

test('a configuration reply must be a section, not a refusal', () => {
  assert.deepEqual(configSection({ apn: 'x' }), { apn: 'x' });
  for (const reply of [null, 'text', 3, []]) assert.throws(() => configSection(reply), { message: 'Respuesta inválida del equipo' });
});
