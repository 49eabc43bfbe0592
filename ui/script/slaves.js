// Slave and query declarations: the items of "slave(KIND, ...)" and
// "query(BLOCK, ...)" read into the records the device polls with.
import { DeviceConstants as K } from "../src/constants.js";
import { compilerMessages as M } from "./messages.js";
import { ScriptVariable, TCP_SLAVE_INDEX_LIMIT } from "./vocabulary.js";
import { fieldOutOfRange, notDecimal, queryTooLong } from "./soundness.js";

const BYTE = 0xff;
const WORD = 0xffff;

// Items are the script's own words: "constructor" or "__proto__" must not
// find what every object inherits.
const entry = (table, key) => (Object.hasOwn(table, key) ? table[key] : undefined);

// A text item that is not there is an unexpected failure of the declaration.
class MissingItem extends Error {}

function textItem(items, index) {
    if (items[index] === undefined) throw new MissingItem();
    return items[index];
}

// Numbers are read as decimal integers from the start of the item; a
// missing item reads 0.
const readNumber = (items, index) => (items[index] === undefined ? 0 : parseInt(items[index], 10));

function readEncoding(items, index, slave) {
    const encoding = textItem(items, index).toLowerCase();
    if (encoding === "little_endian") slave.encoding = K.LITTLE_ENDIAN_FORMAT;
    else if (encoding === "big_endian") slave.encoding = K.BIG_ENDIAN_FORMAT;
    else return M.wrongEncoding();
    return null;
}

function readPeriod(items, index, slave) {
    slave.period = readNumber(items, index);
    return slave.period === 0 ? M.queryPeriodZero() : null;
}

function readIp(items, index, slave) {
    const parts = textItem(items, index).split(".");
    if (parts.length !== 4 || parts.some((part) => !/^\d+$/.test(part) || Number(part) > 255)) return M.invalidIp();
    parts.forEach((part, i) => { slave.ip[i] = Number(part); });
    return null;
}

function readMac(items, index, slave) {
    const digits = textItem(items, index).replace(/[^0-9a-fA-F]/g, "");
    if (digits.length !== 12) return M.invalidMac();
    for (let i = 0; i < 6; i++) slave.ip[i] = parseInt(digits.slice(2 * i, 2 * i + 2), 16);
    return null;
}

// Slave id, polling period and word order, from items first, first + 1, first + 2.
function readModbusTail(items, first, slave) {
    slave.slaveId = readNumber(items, first);
    return readPeriod(items, first + 1, slave) ?? readEncoding(items, first + 2, slave);
}

const readModbusSerial = (items, slave) => readModbusTail(items, 1, slave);

function readMorva(items, slave) {
    slave.slaveId = readNumber(items, 1);
    return readPeriod(items, 2, slave);
}

function readBle(items, slave) {
    const macError = readMac(items, 1, slave);
    if (macError) return macError;
    slave.period = readNumber(items, 2);
    return null;
}

function readModbusTcp(items, slave, slaveCount) {
    if (slaveCount >= TCP_SLAVE_INDEX_LIMIT) return M.tcpSlaveIndexOverflow({ index: slaveCount });
    const ipError = readIp(items, 1, slave);
    if (ipError) return ipError;
    slave.port = readNumber(items, 2);
    return readModbusTail(items, 3, slave);
}

function readSdi12(items, slave) {
    const address = items[1] ?? "";
    if (!/^[A-Za-z0-9]/.test(address)) return M.sdi12InvalidAddress();
    slave.slaveId = address.charCodeAt(0);
    slave.period = readNumber(items, 2);
    return null;
}

// numbers: [item index, largest value its record field holds].
const modbusSerial = { read: readModbusSerial, numbers: [[1, BYTE], [2, BYTE]] };
const morva = { read: readMorva, numbers: [[1, BYTE], [2, BYTE]] };
const modbusTcp = { read: readModbusTcp, numbers: [[2, WORD], [3, BYTE], [4, BYTE]] };
const sdi12 = { read: readSdi12, numbers: [[2, BYTE]] };
const SLAVE_KINDS = {
    modbus_rs485_ext1: { iface: K.IFACE_RS485_EXT0, ...modbusSerial },
    modbus_rs485_ext2: { iface: K.IFACE_RS485_EXT1, ...modbusSerial },
    morva_rs485_ext1: { iface: K.IFACE_RS485_MORVA_EXT0, ...morva },
    morva_rs485_ext2: { iface: K.IFACE_RS485_MORVA_EXT1, ...morva },
    ble: { iface: K.IFACE_BLUETOOTH, read: readBle, numbers: [[2, BYTE]] },
    modbus_tcp_lan: { iface: K.IFACE_WIFI, ...modbusTcp },
    modbus_tcp_modem: { iface: K.IFACE_MODEM, ...modbusTcp },
    sdi12_ext1: { iface: K.IFACE_SDI_EXT0, ...sdi12 },
    sdi12_ext2: { iface: K.IFACE_SDI_EXT1, ...sdi12 },
};

// A number item that the record would not carry as written: not decimal, or
// too large for its field.
function numberItemError(items, [index, max]) {
    const text = items[index];
    if (text === undefined) return null;
    if (Number.isNaN(parseInt(text, 10)) || /^-?0[xX]/.test(text)) return notDecimal(text);
    const value = parseInt(text, 10);
    return value < 0 || value > max ? fieldOutOfRange(text, max) : null;
}

// items: the declaration's parameters, KIND first. Gives {slave} or {error}.
export function parseSlave(items, slaveCount) {
    const kind = entry(SLAVE_KINDS, items[0].toLowerCase());
    if (!kind) return { error: M.wrongInterface() };
    const slave = { iface: kind.iface, slaveId: 1, period: 0, encoding: 0, ip: [0, 0, 0, 0, 0, 0], port: 502 };
    try {
        const error = kind.read(items, slave, slaveCount)
            ?? kind.numbers.map((number) => numberItemError(items, number)).find(Boolean);
        return error ? { error } : { slave };
    } catch (failure) {
        if (failure instanceof MissingItem) return { error: M.wrongSlaveDefinition() };
        throw failure;
    }
}

const { isFloat, isUInt } = ScriptVariable;

function readAccess(items) {
    const access = textItem(items, 2).toLowerCase();
    if (access === "r") return { access: K.TYPE_QUERY_READ };
    if (access === "w") return { access: K.TYPE_QUERY_WRITE };
    return { error: M.wrongQueryRw() };
}

const readWrite = (block) => (items) => ({ block, offset: readNumber(items, 1), ...readAccess(items) });
const readOnly = (block) => (items) => ({ block, offset: readNumber(items, 1), access: K.TYPE_QUERY_READ });

const EFENTO_MEASURES = {
    temperature: { offset: K.EFENTO_TEMPERATURE, needs: isFloat, error: M.efentoNeedsFloat },
    humidity: { offset: K.EFENTO_HUMIDITY, needs: isUInt, error: M.efentoNeedsUint },
    pressure: { offset: K.EFENTO_PRESSURE, needs: isFloat, error: M.efentoNeedsFloat },
    iaq: { offset: K.EFENTO_IAQ, needs: isUInt, error: M.efentoNeedsUint },
    onoff: { offset: K.EFENTO_ONOFF, needs: isUInt, error: M.efentoNeedsUint },
};

function readEfento(items, varType) {
    const measure = entry(EFENTO_MEASURES, textItem(items, 1).toLowerCase());
    if (!measure) return { error: M.wrongEfentoMeasure() };
    if (!measure.needs(varType)) return { error: measure.error() };
    return { block: K.QUERY_EFENTO, offset: measure.offset, access: K.TYPE_QUERY_READ };
}

const floatOnly = (offsetOf) => (items, varType) => (isFloat(varType)
    ? { block: 0, offset: offsetOf(items), access: K.TYPE_QUERY_READ }
    : { error: M.wrongQueryDefinition() });

// The blocks a query may name, by the slave kinds that accept them.
// offsetItem: the item whose number goes into the record's 16-bit offset.
const QUERY_BLOCKS = {
    coils: { slave: "modbus", read: readWrite(K.QUERY_BLOCK_COILS), offsetItem: 1 },
    holding_registers: { slave: "modbus", read: readWrite(K.QUERY_BLOCK_HOLDING_REGISTERS), offsetItem: 1 },
    inputs: { slave: "modbus", read: readOnly(K.QUERY_BLOCK_INPUTS), offsetItem: 1 },
    input_registers: { slave: "modbus", read: readOnly(K.QUERY_BLOCK_INPUT_REGISTERS), offsetItem: 1 },
    efento: { slave: "ble", read: readEfento },
    sdi12: { slave: "sdi12", read: floatOnly((items) => readNumber(items, 1)), offsetItem: 1 },
    fuellevel: { slave: "morva", read: floatOnly(() => 0) },
};

function suitError(slaveKind, blockName) {
    const block = entry(QUERY_BLOCKS, blockName);
    if (slaveKind.includes("modbus")) return block?.slave === "modbus" ? null : M.wrongQueryForModbus();
    const accepted = slaveKind.includes("morva") ? "morva"
        : slaveKind === "ble" ? "ble"
            : slaveKind.includes("sdi12") ? "sdi12" : null;
    return accepted && block?.slave !== accepted ? M.wrongQueryForSlave() : null;
}

// The record of one query of the slave declared last, for a variable already
// declared; gives {record, access} (the access bits to add to the variable)
// or {error}.
export function buildQuery(slaveKind, items, variable, slaveIndex, registers) {
    const blockName = items[0].toLowerCase();
    const error = suitError(slaveKind, blockName);
    if (error) return { error };
    try {
        const block = entry(QUERY_BLOCKS, blockName);
        const read = block.read(items, variable.varType);
        if (read.error) return { error: read.error };
        const rangeError = (block.offsetItem && numberItemError(items, [block.offsetItem, WORD]))
            || (registers > BYTE ? queryTooLong(registers, BYTE) : null);
        if (rangeError) return { error: rangeError };
        const record = {
            slaveIndex, block: read.block, offset: read.offset, length: registers,
            varType: variable.varType | read.access, address: variable.address,
        };
        return { record, access: read.access };
    } catch (failure) {
        if (failure instanceof MissingItem) return { error: M.wrongQueryDefinition() };
        throw failure;
    }
}
