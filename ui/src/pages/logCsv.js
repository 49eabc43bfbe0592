// The event-log CSV file: written by the Log page, read back by the event
// cloning page to load one device's log into another.

export const LOG_CSV_HEADER = 'N;Variable;Valor;Fecha y hora;VarType;UnixTime';
export const LOG_CSV_FILTER = { name: 'CSV', extensions: ['csv'] };
const FIELD_COUNT = 6;
const NAME_MAX = 17;
const NOTES_SHOWN = 10;

const FORMAT_ERROR = 'El archivo no tiene el formato esperado (faltan las columnas VarType/UnixTime). '
  + 'Volvé a exportar el log desde el equipo origen con la versión actual del configurador.';

// Surrounding white space ignored, empty is 0, decimal with sign, fraction
// and exponent, or 0x/0o/0b: exactly what Number() accepts.
export const readNumber = (text) => Number(text);

// How each storage type (var_type & 112) lays the value into 4 bytes.
const storeByType = new Map([
  [0, (view, v) => view.setInt16(0, Math.trunc(v), true)],
  [16, (view, v) => view.setUint16(0, Math.trunc(v), true)],
  [32, (view, v) => view.setInt32(0, Math.trunc(v), true)],
  [48, (view, v) => view.setUint32(0, Math.trunc(v), true)],
  [64, (view, v) => view.setFloat32(0, v, true)],
]);

/** The raw 32 bits the device logs for `valueText` stored as `varType`. */
export function encodeLogParameter(varType, valueText) {
  const v = readNumber(valueText);
  if (!Number.isFinite(v)) throw new Error(`Valor no numérico: "${valueText}"`);
  const store = storeByType.get(varType & 112);
  if (!store) throw new Error(`VarType desconocido: ${varType}`);
  const view = new DataView(new ArrayBuffer(4));
  // DataView's integer setters truncate and wrap modulo 2^16 or 2^32.
  store(view, v);
  return view.getUint32(0, true);
}

/** The CSV text of `entries` in their order. */
export function buildLogCsv(entries) {
  const lines = entries.map((e) => [e.index + 1, e.name, e.value, e.time, e.var_type, e.unix_time].join(';'));
  return [LOG_CSV_HEADER, ...lines].join('\n');
}

function badNamesError(notes) {
  const more = notes.length > NOTES_SHOWN ? `\n… y ${notes.length - NOTES_SHOWN} más.` : '';
  return `${notes.length} fila(s) con nombre de variable inválido (máximo ${NAME_MAX} caracteres):\n`
    + `${notes.slice(0, NOTES_SHOWN).join('\n')}${more}`;
}

/** The entries of a log CSV, ready for the import; throws with the reason. */
export function parseLogCsv(text) {
  const lines = text.split(/\r?\n/).filter((line) => line.trim() !== '');
  if (lines.length === 0) throw new Error('El archivo está vacío.');
  if (lines[0].trim() !== LOG_CSV_HEADER) throw new Error(FORMAT_ERROR);
  const entries = [];
  const badNames = [];
  lines.slice(1).forEach((line, i) => {
    const k = i + 2;
    const fields = line.split(';');
    if (fields.length !== FIELD_COUNT) throw new Error(`Fila ${k}: formato inválido (se esperaban ${FIELD_COUNT} columnas).`);
    const [, name, value, , varTypeText, unixTimeText] = fields;
    if (name.length === 0 || name.length > NAME_MAX) {
      badNames.push(`fila ${k}: "${name}" (${name.length} caracteres)`);
      return;
    }
    const varType = readNumber(varTypeText);
    const time = readNumber(unixTimeText);
    if (!Number.isFinite(varType) || !Number.isFinite(time)) throw new Error(`Fila ${k}: VarType o UnixTime inválido.`);
    entries.push({ name, var_type: varType, parameter: encodeLogParameter(varType, value), time });
  });
  if (badNames.length > 0) throw new Error(badNamesError(badNames));
  return entries;
}
