import assert from 'node:assert/strict';
import { test } from 'node:test';
import { downloadInterval, resendConfirmText, resendCount } from './logForms.js';

test('a download interval lies within the log, counted from 1', () => {
  const cases = [
    ['5', '5', 250, { from: 4, count: 1, fileName: 'rtu-log_5-5.csv' }],
    ['1', '250', 250, { from: 0, count: 250, fileName: 'rtu-log_1-250.csv' }],
    ['1', '50', 250, { from: 0, count: 50, fileName: 'rtu-log_1-50.csv' }],
    ['0', '5', 250, null],
    ['1', '251', 250, null],
    ['6', '5', 250, null],
    ['1', '1', 0, null],
    ['', '5', 250, null],
    ['1.5', '5', 250, null],
    ['x', '5', 250, null],
  ];
  for (const [from, to, total, expected] of cases) assert.deepEqual(downloadInterval(from, to, total), expected, `${from}-${to}/${total}`);
});

test('the count to mark pending is a whole number of 1 or more', () => {
  const cases = [['1', 1], ['25', 25], ['0', null], ['-3', null], ['', null], ['2.5', null], ['abc', null]];
  for (const [text, expected] of cases) assert.equal(resendCount(text), expected, text);
  assert.equal(resendConfirmText(7), 'Se van a volver a marcar como pendientes de envío los últimos 7 registros del log, y el equipo va '
    + 'a reintentar enviarlos al servidor. Usalo solo si sabés que esos registros no llegaron. ¿Continuar?');
});
