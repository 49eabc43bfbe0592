// Rows of the variable viewer and how their values read: from the compile
// result, from the system variables, and from the device's replies.
import { DeviceConstants as C } from '../constants.js';
import { valueTypeName } from '../../script/completionTables.js';
import { ScriptVariable as V, systemVariables } from '../../script/vocabulary.js';

const SCRIPT_AREA = 1000;
const DATE_MIN = 978307200;
export const typeCodes = new Map([['int', 0], ['uint', 16], ['bool', 16], ['long', 32], ['ulong', 48], ['float', 64]]);
const classNames = new Map([[C.TYPE_TELEMETRY, 'telemetry'], [C.TYPE_ATTRIBUTE, 'attribute'], [C.TYPE_SHARED, 'shared']]);

const registersOfType = (type) => (['int', 'uint', 'bool'].includes(type) ? 1 : 2);
const qualifierOf = (varType) => (V.isCalendar(varType) ? 'calendar' : classNames.get(varType & 3) ?? '');

function elementNames(name, length, rows = 1, columns = length) {
  if (length <= 1) return [name];
  return Array.from({ length }, (_, i) => (rows > 1 ? `${name}[${Math.floor(i / columns)},${i % columns}]` : `${name}[${i}]`));
}

function variableRows(v) {
  const type = valueTypeName(v.varType);
  const registers = registersOfType(type);
  return elementNames(v.name, v.length, v.rows, v.columns).map((name, i) => ({
    kind: 'var', name, type, qualifier: qualifierOf(v.varType), address: v.address + i * registers, registers,
    readOnly: v.readOnly, queryRead: V.isQueryRead(v.varType), queryWrite: V.isQueryWrite(v.varType), bit: -1,
    system: false, inputRegister: false, modbusAddress: 0,
  }));
}

function aliasRow(a) {
  const type = a.bit >= 0 ? 'bool' : valueTypeName(a.varType);
  const queryRead = V.isQueryRead(a.varType);
  return {
    kind: 'alias', name: a.name, type, qualifier: '', address: a.address, registers: registersOfType(type),
    readOnly: a.system || V.isCalendar(a.varType) || queryRead, queryRead, queryWrite: V.isQueryWrite(a.varType),
    bit: a.bit, system: a.system, inputRegister: a.inputRegister, modbusAddress: a.modbusAddress,
  };
}

export const viewerRows = (result) => [...result.variables.flatMap(variableRows), ...result.aliases.map(aliasRow)];

export const systemElements = systemVariables.flatMap((v) => {
  const type = valueTypeName(v.varType);
  return elementNames(v.name, v.length).map((name, i) => ({
    kind: 'sys', name, type, qualifier: '', address: v.address + i * v.sizeInRegisters, registers: v.sizeInRegisters,
    readOnly: true, bit: -1, system: true, inputRegister: v.inputRegister, modbusAddress: v.modbusAddress + i * v.sizeInRegisters,
  }));
});

const TABS = ['tas', 'queries', 'calendar', 'others'];
export function tabOf(row) {
  if (row.kind === 'sys') return 'system';
  if (row.kind === 'alias') return 'others';
  if (['telemetry', 'attribute', 'shared'].includes(row.qualifier)) return TABS[0];
  if (row.queryRead || row.queryWrite) return TABS[1];
  return row.qualifier === 'calendar' ? TABS[2] : TABS[3];
}

export function addressText(row) {
  const register = row.system ? `${row.inputRegister ? 'IR' : 'HR'} ${row.modbusAddress}` : `HR ${SCRIPT_AREA + row.address}`;
  return row.bit >= 0 ? `${register}.${row.bit}` : register;
}

export const isEditable = (row) => row.kind !== 'sys' && !row.readOnly && row.qualifier !== 'shared';

export const isUtcAlias = (row) => row.kind === 'alias' && row.system && row.modbusAddress === C.IR_UNIX_TS_UTC;
export const canShowDate = (row) => (row.kind === 'alias' && row.system
  && [C.IR_UNIX_TS_UTC, C.IR_UNIX_TS_LOCAL].includes(row.modbusAddress)) || (row.qualifier === 'shared' && row.type === 'ulong');

// The entry of a `debugVariables` request for a row.
export function requestOf(row) {
  const entry = { address: row.address, varType: typeCodes.get(row.type), system: row.system };
  if (row.bit >= 0) entry.bit = row.bit;
  return entry;
}

const hex4 = (word) => word.toString(16).toUpperCase().padStart(4, '0');
const pad2 = (n) => String(n).padStart(2, '0');

export function dateText(seconds) {
  const d = new Date(seconds * 1000);
  return `${d.getUTCFullYear()}-${pad2(d.getUTCMonth() + 1)}-${pad2(d.getUTCDate())} `
    + `${pad2(d.getUTCHours())}:${pad2(d.getUTCMinutes())}:${pad2(d.getUTCSeconds())}`;
}

function words(row, value) {
  if (row.registers === 1) return [row.type === 'int' && value < 0 ? value + 65536 : value];
  const view = new DataView(new ArrayBuffer(4));
  if (row.type === 'float') view.setFloat32(0, value, true);
  else if (row.type === 'long') view.setInt32(0, value, true);
  else view.setUint32(0, value, true);
  return [view.getUint16(0, true), view.getUint16(2, true)];
}

function decimalOf(row, [low, high]) {
  if (high === undefined) return String(row.type === 'int' ? (low << 16) >> 16 : low);
  const view = new DataView(new ArrayBuffer(4));
  view.setUint16(0, low, true);
  view.setUint16(2, high, true);
  if (row.type === 'float') return view.getFloat32(0, true).toFixed(4);
  return String(row.type === 'long' ? view.getInt32(0, true) : view.getUint32(0, true));
}

// {decimal, hex} of a polled value; `asDate` with the NTP `timezone` for dates.
export function showValue(row, value, { asDate = false, timezone = 0 } = {}) {
  if (value === undefined || value === null || typeof value !== 'number' || Number.isNaN(value)) return { decimal: '?', hex: '?' };
  if (row.bit >= 0) return { decimal: String(value), hex: hex4(value & 0xffff) };
  const regs = words(row, value);
  const hex = regs.map(hex4).join(' ');
  if (!asDate) return { decimal: decimalOf(row, regs), hex };
  if (row.kind !== 'alias') {
    if (value < DATE_MIN) return { decimal: decimalOf(row, regs), hex };
    return { decimal: dateText(value + (timezone ?? 0) * 3600), hex };
  }
  return { decimal: `${dateText(value)}${isUtcAlias(row) ? ' UTC' : ''}`, hex };
}

// The value of an edited cell, or null when it cannot be written.
export function parseWrite(row, text) {
  const trimmed = text.trim();
  const value = trimmed === '' ? NaN : Number(trimmed);
  if (!Number.isFinite(value)) return null;
  if (row.bit >= 0 && value !== 0 && value !== 1) return null;
  return value;
}

export const writeRequest = (row, value) => [row.address, typeCodes.get(row.type), value, row.bit >= 0 ? row.bit : undefined];
