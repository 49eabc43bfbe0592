import assert from 'node:assert/strict';
import { test } from 'node:test';
import { LOG_CSV_HEADER, buildLogCsv, encodeLogParameter, parseLogCsv } from './logCsv.js';

const line = (k, name = 'temp', value = '21', varType = '32', time = '1700000000') => `${k};${name};${value};x;${varType};${time}`;
const csv = (...rows) => [LOG_CSV_HEADER, ...rows].join('\n');
const failure = (fn) => {
  try {
    fn();
  } catch (error) {
    return error.message;
  }
  return assert.fail('no error');
};
const parseError = (text) => failure(() => parseLogCsv(text));

test('values are stored as the raw bits of their storage type', () => {
  const cases = [
    [0, '-1', 0xFFFF], [0, '70000', 70000 - 65536], [0, '-2.9', 0xFFFE], [16, '-1', 0xFFFF], [16, '65537', 1],
    [32, '-1', 0xFFFFFFFF], [32, '21', 21], [48, '4294967297', 1], [48, ' 0x10 ', 16], [48, '0b101', 5], [48, '0o17', 15],
    [64, '1.5', 0x3FC00000], [64, '-2', 0xC0000000], [64, '0.1', 0x3DCCCCCD], [64, '1e3', 0x447A0000],
    [0, '', 0], [0, '   ', 0], [0x21, '7', 7], [0x80 | 0x30, '9', 9],
  ];
  for (const [varType, value, expected] of cases) assert.equal(encodeLogParameter(varType, value), expected, `${varType} ${value}`);
});

test('values that are no finite number and unknown types are refused', () => {
  const cases = [
    [0, 'abc', 'Valor no numérico: "abc"'], [0, 'Infinity', 'Valor no numérico: "Infinity"'], [32, '-0x10', 'Valor no numérico: "-0x10"'],
    [80, '1', 'VarType desconocido: 80'], [112, '1', 'VarType desconocido: 112'],
    // The value is read before the type is looked at.
    [80, 'x', 'Valor no numérico: "x"'],
  ];
  for (const [varType, value, message] of cases) assert.equal(failure(() => encodeLogParameter(varType, value)), message);
});

test('the CSV holds the header and one line per entry, written unchanged', () => {
  assert.equal(buildLogCsv([]), LOG_CSV_HEADER);
  const entries = [
    { index: 0, name: 'temp', value: 21.5, time: '14/11/2023 22:13:20', var_type: 64, unix_time: 1700000000 },
    { index: 1, name: '<b>x</b>', value: 'on', time: 't', var_type: 0, unix_time: 1700000060 },
  ];
  assert.equal(buildLogCsv(entries),
    'N;Variable;Valor;Fecha y hora;VarType;UnixTime\n1;temp;21.5;14/11/2023 22:13:20;64;1700000000\n2;<b>x</b>;on;t;0;1700000060');
});

test('an exported log reads back with the same names, types, times and the raw bits of the values', () => {
  const entries = [
    { index: 0, name: 'temp', value: -1, time: 'a', var_type: 0, unix_time: 1700000000 },
    { index: 1, name: 'caudal', value: 1.5, time: 'b', var_type: 64, unix_time: 1700000060 },
    { index: 2, name: 'x'.repeat(17), value: 70000, time: 'c', var_type: 48, unix_time: 1 },
  ];
  assert.deepEqual(parseLogCsv(buildLogCsv(entries)), [
    { name: 'temp', var_type: 0, parameter: 0xFFFF, time: 1700000000 },
    { name: 'caudal', var_type: 64, parameter: 0x3FC00000, time: 1700000060 },
    { name: 'x'.repeat(17), var_type: 48, parameter: 70000, time: 1 },
  ]);
});

test('Windows line ends, blank lines and a byte-order mark are accepted', () => {
  const text = `\uFEFF${LOG_CSV_HEADER}  \r\n\r\n${line(1)}\r\n   \n${line(2, 'b', '', ' 16 ', '')}\r\n`;
  assert.deepEqual(parseLogCsv(text), [
    { name: 'temp', var_type: 32, parameter: 21, time: 1700000000 },
    { name: 'b', var_type: 16, parameter: 0, time: 0 },
  ]);
  assert.deepEqual(parseLogCsv(`${LOG_CSV_HEADER}\n`), []);
});

test('files that are not a log CSV are refused with the reason', () => {
  const cases = [
    ['', 'El archivo está vacío.'],
    [' \r\n\n', 'El archivo está vacío.'],
    ['N;Variable;Valor;Fecha y hora\n1;a;1;x', 'El archivo no tiene el formato esperado (faltan las columnas VarType/UnixTime). '
      + 'Volvé a exportar el log desde el equipo origen con la versión actual del configurador.'],
    [csv(line(1), '2;a;1;x;32'), 'Fila 3: formato inválido (se esperaban 6 columnas).'],
    [csv('1;a;1;x;32;5;7'), 'Fila 2: formato inválido (se esperaban 6 columnas).'],
    [csv(line(1, 'a', '1', 'x')), 'Fila 2: VarType o UnixTime inválido.'],
    [csv(line(1, 'a', '1', '32', 'Infinity')), 'Fila 2: VarType o UnixTime inválido.'],
    [csv(line(1, 'a', 'z')), 'Valor no numérico: "z"'],
    [csv(line(1, 'a', '1', '80')), 'VarType desconocido: 80'],
  ];
  for (const [text, message] of cases) assert.equal(parseError(text), message, JSON.stringify(text));
});

test('bad names are all collected and reported after the last line', () => {
  const long = 'n'.repeat(18);
  assert.equal(parseError(csv(line(1, long), line(2), line(3, ''))),
    `2 fila(s) con nombre de variable inválido (máximo 17 caracteres):\nfila 2: "${long}" (18 caracteres)\nfila 4: "" (0 caracteres)`);
  // Names are counted in UTF-16 code units: "ñ" is one, an emoji two.
  assert.deepEqual(parseLogCsv(csv(line(1, 'ñ'.repeat(17)))).map((e) => e.name), ['ñ'.repeat(17)]);
  assert.match(parseError(csv(line(1, '😀'.repeat(9)))), /\(18 caracteres\)$/);

  const twelve = csv(...Array.from({ length: 12 }, (_, i) => line(i + 1, long)));
  const message = parseError(twelve);
  assert.ok(message.startsWith('12 fila(s) con nombre de variable inválido (máximo 17 caracteres):\nfila 2: '));
  assert.ok(message.endsWith(`fila 11: "${long}" (18 caracteres)\n… y 2 más.`));
  assert.equal(message.split('\n').length, 12);
  // A line with a wrong field count still ends the parse at once.
  assert.equal(parseError(csv(line(1, long), '2;a')), 'Fila 3: formato inválido (se esperaban 6 columnas).');
});
