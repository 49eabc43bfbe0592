// The 20-byte little-endian record of one local calendar event, as it
// travels in the `local_calendar` member of the `script` module.
import { bytesToBase64 } from '../../script/fields.js';
import { ScriptVariable } from '../../script/vocabulary.js';

export const LOCAL_EVENT_SIZE = 20;
const VALUE = 10;

// The calendar variable at an event's address; records hold it unsigned,
// events signed.
export const variableAt = (variables, address) => variables.get(address & 0xffff);

// Readers of the value by the variable's type; without a variable the four
// bytes are kept as they are.
const valueReaders = [
  [ScriptVariable.isFloat, (view) => view.getFloat32(VALUE, true)],
  [ScriptVariable.isInt, (view) => view.getInt16(VALUE, true)],
  [ScriptVariable.isUInt, (view) => view.getUint16(VALUE, true)],
  [ScriptVariable.isLong, (view) => view.getInt32(VALUE, true)],
];
const readRaw = (view) => view.getUint32(VALUE, true);

function readValue(view, variable) {
  if (!variable) return readRaw(view);
  return (valueReaders.find(([is]) => is(variable.varType))?.[1] ?? readRaw)(view);
}

// Bytes of a base64 text; text that is not base64 throws the decoder's error.
export const base64Bytes = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));

// The event of a record, or null when the record is short.
export function decodeLocalEvent(text, variables) {
  const bytes = base64Bytes(text);
  if (bytes.length < LOCAL_EVENT_SIZE) return null;
  const view = new DataView(bytes.buffer, 0, LOCAL_EVENT_SIZE);
  const address = view.getInt16(8, true);
  return {
    address,
    value: readValue(view, variableAt(variables, address)),
    tsStart: view.getUint32(0, true),
    tsEnd: view.getUint32(4, true),
    periodDays: view.getUint16(18, true),
    recurrenceEnd: view.getUint32(14, true),
  };
}

// Integer fields keep the low bits of their numbers.
export function encodeLocalEvent(event, variables) {
  const bytes = new Uint8Array(LOCAL_EVENT_SIZE);
  const view = new DataView(bytes.buffer);
  view.setUint32(0, event.tsStart >>> 0, true);
  view.setUint32(4, event.tsEnd >>> 0, true);
  view.setInt16(8, event.address, true);
  const variable = variableAt(variables, event.address);
  if (variable && ScriptVariable.isFloat(variable.varType)) view.setFloat32(VALUE, event.value, true);
  else view.setUint32(VALUE, event.value >>> 0, true);
  view.setUint32(14, event.recurrenceEnd >>> 0, true);
  view.setUint16(18, event.periodDays & 0xffff, true);
  return bytesToBase64(bytes);
}
