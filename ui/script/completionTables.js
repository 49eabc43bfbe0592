// Words of the script language as the editor offers them: signatures,
// completion options and the word sets of the highlighting mode.
import { DeviceConstants as C } from '../src/constants.js';
import { TYPE_VALUE_MASK, builtinConstants, builtinSignatures, systemVariables } from './vocabulary.js';
import { enclosingSlaveIface, openCall, scanDeclaredVariables, scanSourceConstants, wordBefore } from './sourceScan.js';

const SLAVE_LINES = [
  'slave(modbus_rs485_ext1, slave_id, polling_period [s], little_endian/big_endian)',
  'slave(modbus_rs485_ext2, slave_id, polling_period [s], little_endian/big_endian)',
  'slave(modbus_tcp_lan, "ip", port, slave_id, polling_period [s], little_endian/big_endian)',
  'slave(modbus_tcp_modem, "ip", port, slave_id, polling_period [s], little_endian/big_endian)',
  'slave(ble, "mac", polling_period [s])',
  'slave(sdi12_ext1, "address", polling_period [s])',
  'slave(sdi12_ext2, "address", polling_period [s])',
  'slave(morva_rs485_ext1, slave_id, polling_period [s])',
  'slave(morva_rs485_ext2, slave_id, polling_period [s])',
];
const QUERY_LINES = [
  'query(coils, address, r/w)',
  'query(inputs, address)',
  'query(input_registers, address)',
  'query(holding_registers, address, r/w)',
  'query(efento, temperature/humidity/pressure/iaq/onoff)',
  'query(sdi12, index)',
  'query(fuellevel)',
];

export const signatureTable = new Map([
  ['slave', SLAVE_LINES.join('\n')], ['query', QUERY_LINES.join('\n')], ...builtinSignatures,
]);

export const keywordWords = ['if', 'else', 'while', 'for', 'task', 'function', 'return', 'const', 'alias', 'as', 'static',
  'telemetry', 'attribute', 'shared', 'calendar', 'slave', 'query'];
export const typeWords = ['int', 'uint', 'long', 'ulong', 'float'];
export const builtinWords = [...builtinSignatures.keys()];
export const constantWords = builtinConstants.map((c) => c.name);
export const slaveInterfaces = ['modbus_rs485_ext1', 'modbus_rs485_ext2', 'morva_rs485_ext1', 'morva_rs485_ext2', 'ble',
  'modbus_tcp_lan', 'modbus_tcp_modem', 'sdi12_ext1', 'sdi12_ext2'];
const wordOrders = ['big_endian', 'little_endian'];
const queryBlockWords = ['coils', 'inputs', 'input_registers', 'holding_registers', 'efento', 'sdi12', 'fuellevel'];
const efentoWords = ['temperature', 'humidity', 'pressure', 'iaq', 'onoff'];
export const atomWords = [...constantWords, ...slaveInterfaces, ...wordOrders, ...queryBlockWords, ...efentoWords, 'r', 'w', 'rw'];

const option = (label, type, detail, apply) => ({ label, type, ...(detail ? { detail } : {}), ...(apply ? { apply } : {}) });

const builtinDetails = {
  set_green_led: 'set_green_led(LED_OFF | LED_ON | ...)',
  set_red_led: 'set_red_led(LED_OFF | LED_ON | ...)',
  set_power: 'set_power(POWER_OFF | POWER_12V | POWER_24V)',
  timer: 'int timer(TIMER_TON | TIMER_TOFF | TIMER_TP, int in, ulong pt [ms])',
};
const builtinFields = {
  reset: [], set_green_led: ['LED_OFF'], set_red_led: ['LED_OFF'], set_power: ['POWER_OFF'],
  timer: ['TIMER_TON', 'in', 'pt'], log: ['var'], report: ['var'], log_on_change: ['var'], report_on_change: ['var'],
};

// The parameter names of a signature, without type and unit.
export function signatureFields(signature) {
  const inside = signature.slice(signature.indexOf('(') + 1, signature.lastIndexOf(')'));
  return inside.split(',').map((p) => p.replace(/\[.*?\]/g, '').trim().split(/\s+/).at(-1)).filter(Boolean);
}

export const builtinSnippet = (name) => `${name}(${(builtinFields[name] ?? signatureFields(builtinSignatures.get(name)))
  .map((field) => `\${${field}}`).join(', ')})`;

const builtinOptions = builtinWords.map((name) => option(name, 'function', builtinDetails[name] ?? builtinSignatures.get(name),
  { snippet: builtinSnippet(name) }));

const block = (head) => `${head} {\n\t\${}\n}`;
const keywordOptions = [
  option('if', 'keyword', 'if (condition) { }', { snippet: block('if (${condition})') }),
  option('else', 'keyword', 'else { }', { snippet: block('else') }),
  option('while', 'keyword', 'while (condition) { }', { snippet: block('while (${condition})') }),
  option('for', 'keyword', 'for (init; condition; update) { }', { snippet: block('for (${init}; ${condition}; ${update})') }),
  option('function', 'keyword', 'function name() { }', { snippet: block('function ${name}()') }),
  option('task', 'keyword', 'task { }', { snippet: block('task') }),
  option('slave', 'keyword', 'slave(iface, slave_id, period, endian) { }',
    { snippet: block('slave(${modbus_rs485_ext1}, ${slave_id}, ${polling_period}, ${little_endian})') }),
  option('query', 'keyword', 'query(type, address, r/w) — ver variantes', { snippet: 'query(${holding_registers}, ${address}, ${rw})' }),
  option('alias', 'keyword', 'alias name as var', { snippet: 'alias ${name} as ${var}' }),
  ...['return', 'const', 'as', 'static', 'shared', 'telemetry', 'attribute', 'calendar'].map((w) => option(w, 'keyword')),
];
const typeOptions = typeWords.map((w) => option(w, 'type'));
const constantOptions = constantWords.map((w) => option(w, 'constant'));
const typeNames = new Map([[C.TYPE_INT, 'int'], [C.TYPE_UINT, 'uint'], [C.TYPE_LONG, 'long'], [C.TYPE_ULONG, 'ulong'],
  [C.TYPE_FLOAT, 'float']]);
export const valueTypeName = (varType) => typeNames.get(varType & TYPE_VALUE_MASK);
const systemOptions = systemVariables.map((v) => option(v.name, 'variable',
  `${valueTypeName(v.varType)}${v.length > 1 ? `[${v.length}]` : ''}`));
const generalOptions = [...builtinOptions, ...keywordOptions, ...typeOptions, ...constantOptions, ...systemOptions];

const interfaceOptions = slaveInterfaces.map((w) => option(w, 'constant'));
const wordOrderOptions = ['little_endian', 'big_endian'].map((w) => option(w, 'constant', 'byte order'));
const queryBlockOptions = new Map([
  ['coils', 'Modbus coils — slave modbus_*'], ['inputs', 'Modbus discrete inputs — slave modbus_*'],
  ['input_registers', 'Modbus IR — slave modbus_*'], ['holding_registers', 'Modbus HR — slave modbus_*'],
  ['efento', 'Efento BLE sensor — slave ble'], ['sdi12', 'SDI-12 sensor — slave sdi12_ext1/2'],
  ['fuellevel', 'Fuel level — slave morva_rs485_ext1/2'],
].map(([w, d]) => [w, option(w, 'constant', d)]));
const accessOptions = [option('r', 'constant', 'read only'), option('w', 'constant', 'write only')];
const efentoOptions = [['temperature', 'float'], ['humidity', 'uint'], ['pressure', 'float'], ['iaq', 'uint'], ['onoff', 'uint']]
  .map(([w, t]) => option(w, 'constant', `Efento ${w === 'iaq' ? 'air quality' : w === 'onoff' ? 'on/off' : w} (${t})`));

function queryBlocksFor(iface) {
  const pick = (...names) => names.map((n) => queryBlockOptions.get(n));
  if (iface === null) return [...queryBlockOptions.values()];
  if (iface.includes('morva')) return pick('fuellevel');
  if (iface === 'ble') return pick('efento');
  if (iface.includes('sdi12')) return pick('sdi12');
  return pick('coils', 'holding_registers', 'inputs', 'input_registers');
}

function slaveArgument(args) {
  const index = args.length - 1;
  if (index === 0) return interfaceOptions;
  const serial = ['modbus_rs485_ext1', 'modbus_rs485_ext2'].includes(args[0]);
  const tcp = ['modbus_tcp_lan', 'modbus_tcp_modem'].includes(args[0]);
  return (index === 3 && serial) || (index === 5 && tcp) ? wordOrderOptions : [];
}

function queryArgument(args, textBefore) {
  const index = args.length - 1;
  if (index === 0) return queryBlocksFor(enclosingSlaveIface(textBefore));
  if (index === 2 && ['coils', 'holding_registers'].includes(args[0])) return accessOptions;
  if (index === 1 && args[0] === 'efento') return efentoOptions;
  return [];
}

function declaredOptions(text) {
  const variables = scanDeclaredVariables(text).map((v) => option(v.name, 'variable', v.qualifier ? `${v.qualifier} ${v.type}` : v.type));
  const constants = [...scanSourceConstants(text)].map(([name, value]) => option(name, 'constant', `const = ${value}`));
  return [...variables, ...constants];
}

// The options for the word that ends at `pos` of `text`, or null.
export function completionsAt(text, pos) {
  const { from, word } = wordBefore(text, pos);
  if (word === '') return null;
  const before = text.slice(0, from);
  const call = openCall(before, ';}{');
  let options;
  if (call?.name === 'slave') options = slaveArgument(call.args);
  else if (call?.name === 'query') options = queryArgument(call.args, before);
  else options = [...generalOptions, ...declaredOptions(text)];
  return options.length === 0 ? null : { from, options };
}

// The signature shown for the cursor at the end of `textBefore`, or null.
export function signatureAt(textBefore) {
  const call = openCall(textBefore, ';}');
  const text = call && signatureTable.get(call.name);
  return text ? { text, pos: call.open + 1 } : null;
}
