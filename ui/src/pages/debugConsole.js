// The debug console's text model: lines cut from the device's output as it
// arrives, the category switches, the colour codes and the exported file.
const ESC = '\x1b';

export const MAX_LINES = 5000;
export const POLL_MS = 700;
// The largest 32-bit value: the device answers from its newest output on.
export const NEWEST_CURSOR = 4294967295;
export const FONT_SIZE = { start: 13, min: 10, max: 22 };
export const AUTOSTOP_KEY = 'rtu_debug_autostop_s';
export const THEME_KEY = 'rtu_debug_console_theme';
export const LOG_FILE_NAME = 'rtu-debug.log';

// [label, tag] in the order of the checkboxes.
export const debugCategories = [
  ['Debug', 'debug'], ['WiFi', 'rtu-wifi'], ['Modem', 'modem'], ['Master', 'master'], ['Bluetooth', 'bluetooth'],
  ['Script', 'script'], ['Calendar', 'calendar'], ['Flash', 'flash'], ['Log', 'log'], ['MQTT', 'mqtt'], ['IO', 'io'],
  ['OTA', 'ota'], ['Modbus', 'modbus'], ['NTP', 'ntp'], ['I2C', 'i2c'], ['ADC', 'adc'], ['LoRa', 'lora'],
  ['Energy Meter', 'em'], ['Config', 'config'], ['Modem Transport', 'modem_transport'], ['Webserver', 'webserver'],
  ['Periodic Updates', 'periodic_updates'], ['Main', 'main'],
];

export const categoryCommand = (tag, on) => `${on ? '+' : '-'}${tag}#`;

// Select-graphic-rendition parameters -> [dark, light] colour.
const colourRows = [
  [['30', '0;30'], '#888', '#57606a'],
  [['31', '0;31'], '#f87171', '#cf222e'],
  [['1;31'], '#ef4444', '#a40e26'],
  [['32', '0;32'], '#4ade80', '#116329'],
  [['1;32'], '#22c55e', '#0d4f20'],
  [['33', '0;33'], '#fbbf24', '#9a6700'],
  [['1;33'], '#f59e0b', '#7a5200'],
  [['34', '0;34'], '#60a5fa', '#0969da'],
  [['35', '0;35'], '#c084fc', '#8250df'],
  [['36', '0;36'], '#22d3ee', '#1b7c83'],
  [['37', '0;37'], '#e2e8f0', '#24292f'],
  [['1;37'], '#fff', '#1a1f24'],
];
const colours = new Map(colourRows.flatMap(([codes, dark, light]) => codes.map((code) => [code, { dark, light }])));
const RESETS = new Set(['', '0', '00']);
const SGR = /\x1b\[([0-9;]*)m/g;

const htmlEscapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;' };

// The line as markup: its text escaped, its colour codes as spans; unknown
// codes are dropped.
export function ansiToHtml(line, dark) {
  let open = 0;
  const html = line.replace(/[&<>]/g, (c) => htmlEscapes[c]).replace(SGR, (_, params) => {
    if (RESETS.has(params)) {
      const closing = '</span>'.repeat(open);
      open = 0;
      return closing;
    }
    const colour = colours.get(params);
    if (!colour) return '';
    open += 1;
    return `<span style="color:${dark ? colour.dark : colour.light}">`;
  });
  return html + '</span>'.repeat(open);
}

const stripAnsi = (line) => line.replace(SGR, '');

// The lines the filter lets through (all when it is blank).
export function filteredLines(lines, filter) {
  const wanted = filter.trim().toLowerCase();
  if (!wanted) return lines;
  return lines.filter((line) => stripAnsi(line).toLowerCase().includes(wanted));
}

export const lostNotice = (lost) => `${ESC}[1;31m*** Se perdieron ${lost} bytes de log (buffer de debug saturado). `
  + `Reducí la cantidad de categorías activas para evitarlo. ***${ESC}[0m`;

// A debug-log reply as the console reads it.
export function debugChunk(reply) {
  if (!Number.isSafeInteger(reply?.cursor) || reply.cursor < 0) throw new Error('Respuesta de debug inválida');
  return { text: typeof reply.text === 'string' ? reply.text : '', cursor: reply.cursor, lost: Number(reply.lost) || 0 };
}

// The received lines, at most MAX_LINES, and the unfinished last one.
export class DebugLines {
  lines = [];
  carry = '';

  add(line) {
    this.lines.push(line.replace(/\r?\n$/, ''));
    if (this.lines.length > MAX_LINES) this.lines.splice(0, this.lines.length - MAX_LINES);
  }

  // Takes one reply of the device; true when lines were added.
  receive({ text, lost }) {
    const pieces = lost ? [lostNotice(lost)] : [];
    if (text) {
      const cut = (this.carry + text).split('\n');
      this.carry = cut.pop();
      pieces.push(...cut);
    }
    pieces.forEach((piece) => this.add(piece));
    return pieces.length > 0;
  }

  clear() {
    this.lines = [];
    this.carry = '';
  }

  // The saved file: the raw lines, oldest first, no line feed at the end.
  exportText() {
    return this.lines.join('\n');
  }
}

// Stored auto-stop seconds: absent, not a number or below 1 reads as 30.
export function storedAutoStop(text) {
  const seconds = Number(text);
  return text === null || text === '' || !Number.isFinite(seconds) || seconds < 1 ? 30 : seconds;
}

// The field's value to store, or null when it is not a whole number of at least 5.
export function autoStopInput(text) {
  const seconds = Number(text);
  return String(text).trim() !== '' && Number.isInteger(seconds) && seconds >= 5 ? seconds : null;
}

export const nextFontSize = (size, step) => Math.min(FONT_SIZE.max, Math.max(FONT_SIZE.min, size + step));
