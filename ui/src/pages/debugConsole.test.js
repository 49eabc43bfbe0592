import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  DebugLines, MAX_LINES, ansiToHtml, autoStopInput, categoryCommand, debugCategories, debugChunk, filteredLines, lostNotice, nextFontSize,
  storedAutoStop,
} from './debugConsole.js';

const ESC = '\x1b';

test('replies are cut into lines; an unfinished line waits for the next reply', () => {
  const buffer = new DebugLines();
  assert.equal(buffer.receive({ text: 'uno\ndo', lost: 0 }), true);
  assert.deepEqual([buffer.lines, buffer.carry], [['uno'], 'do']);
  assert.equal(buffer.receive({ text: 's\r\ntres\n', lost: 0 }), true);
  assert.deepEqual([buffer.lines, buffer.carry], [['uno', 'dos\r', 'tres'], '']);
  assert.equal(buffer.receive({ text: '', lost: 0 }), false);
  assert.equal(buffer.receive({ text: 'sin fin', lost: 0 }), false);
  assert.equal(buffer.carry, 'sin fin');
});

test('lost output adds only the red notice line with the byte count', () => {
  const buffer = new DebugLines();
  buffer.receive({ text: '', lost: 120 });
  assert.deepEqual(buffer.lines, [`${ESC}[1;31m*** Se perdieron 120 bytes de log (buffer de debug saturado). `
    + `Reducí la cantidad de categorías activas para evitarlo. ***${ESC}[0m`]);
  buffer.receive({ text: 'a\n', lost: 3 });
  assert.deepEqual(buffer.lines.slice(1), [lostNotice(3), 'a']);
});

test('the buffer keeps the newest 5000 lines', () => {
  const buffer = new DebugLines();
  buffer.receive({ text: Array.from({ length: MAX_LINES + 1 }, (_, i) => `l${i}\n`).join(''), lost: 0 });
  assert.equal(buffer.lines.length, MAX_LINES);
  assert.deepEqual([buffer.lines[0], buffer.lines.at(-1)], ['l1', `l${MAX_LINES}`]);
});

test('the saved log holds the raw lines, escape sequences and carriage returns included, whatever the filter', () => {
  const buffer = new DebugLines();
  buffer.receive({ text: `${ESC}[32mverde${ESC}[0m\r\notra\nresto`, lost: 0 });
  assert.equal(filteredLines(buffer.lines, ' OTRA ').length, 1);
  assert.equal(buffer.exportText(), `${ESC}[32mverde${ESC}[0m\r\notra`);
});

test('the filter looks at the text without colour codes, ignoring case', () => {
  const lines = [`${ESC}[31mERROR wifi${ESC}[0m`, 'modem ok', `${ESC}[1;31m*`];
  for (const [filter, expected] of [['', lines], ['  ', lines], ['wifi', [lines[0]]], ['Error W', [lines[0]]], ['31m', []]]) {
    assert.deepEqual(filteredLines(lines, filter), expected, filter);
  }
});

test('colour codes become spans of the theme; unknown codes are dropped; markup stays text', () => {
  const cases = [
    [`${ESC}[31mrojo`, true, '<span style="color:#f87171">rojo</span>'],
    [`${ESC}[0;31mrojo`, false, '<span style="color:#cf222e">rojo</span>'],
    [`${ESC}[1;37ma${ESC}[0mb`, true, '<span style="color:#fff">a</span>b'],
    [`${ESC}[32ma${ESC}[33mb${ESC}[mc`, true, '<span style="color:#4ade80">a<span style="color:#fbbf24">b</span></span>c'],
    [`${ESC}[1;34mazul${ESC}[00m`, true, 'azul'],
    [`${ESC}[36m<img src=x onerror=alert(1)> & más`, false,
      '<span style="color:#1b7c83">&lt;img src=x onerror=alert(1)&gt; &amp; más</span>'],
    ['"comillas"', true, '"comillas"'],
  ];
  for (const [line, dark, html] of cases) assert.equal(ansiToHtml(line, dark), html, JSON.stringify(line));
});

test('categories send +tag# and -tag#', () => {
  assert.equal(debugCategories.length, 23);
  assert.deepEqual(debugCategories[1], ['WiFi', 'rtu-wifi']);
  assert.deepEqual(debugCategories.at(-1), ['Main', 'main']);
  assert.equal(categoryCommand('modem_transport', true), '+modem_transport#');
  assert.equal(categoryCommand('em', false), '-em#');
});

test('auto-stop seconds: stored values and the field', () => {
  for (const [stored, seconds] of [[null, 30], ['', 30], ['abc', 30], ['0', 30], ['0.5', 30], ['1', 1], ['45', 45], ['400', 400]]) {
    assert.equal(storedAutoStop(stored), seconds, String(stored));
  }
  for (const [typed, seconds] of [['5', 5], ['300', 300], ['1000', 1000], ['4', null], ['7.5', null], ['', null], ['x', null]]) {
    assert.equal(autoStopInput(typed), seconds, typed);
  }
});

test('the font size stays between 10 and 22 px', () => {
  assert.deepEqual([nextFontSize(13, 1), nextFontSize(22, 1), nextFontSize(10, -1), nextFontSize(11, -1)], [14, 22, 10, 10]);
});

test('debug replies: the cursor is required', () => {
  assert.deepEqual(debugChunk({ text: 'a', cursor: 7, lost: 0 }), { text: 'a', cursor: 7, lost: 0 });
  assert.deepEqual(debugChunk({ cursor: 0 }), { text: '', cursor: 0, lost: 0 });
  for (const [reply, message] of [[null, 'Respuesta de debug inválida'],
    [{ text: 'x', cursor: '12' }, 'Respuesta de debug inválida'], [{ cursor: -1 }, 'Respuesta de debug inválida']]) {
    assert.throws(() => debugChunk(reply), { message }, JSON.stringify(reply));
  }
});
