// The fixed vocabulary of the script compiler: the type byte, the variable,
// constant and function records, the system variables, the builtins and the
// reserved words.
import { DeviceConstants as C } from "../src/constants.js";

// Fields of the type byte; each is compared whole against its TYPE_* values.
export const TYPE_CLASS_MASK = 0x03;
export const TYPE_ROLE_MASK = 0x0C;
export const TYPE_VALUE_MASK = 0x70;

// Limits the device table does not hold.
export const TCP_SLAVE_INDEX_LIMIT = 8;
export const MAX_VARIABLE_NAME_LENGTH = 17;
export const MAX_STATIC_KEY_LENGTH = 15;
export const LONG_STATIC_KEY_MIN_FIRMWARE = 5003;

const typePredicates = {
    isTelemetry: (t) => (t & TYPE_CLASS_MASK) === C.TYPE_TELEMETRY,
    isAttribute: (t) => (t & TYPE_CLASS_MASK) === C.TYPE_ATTRIBUTE,
    isShared: (t) => (t & TYPE_CLASS_MASK) === C.TYPE_SHARED,
    isQueryRead: (t) => (t & TYPE_ROLE_MASK) === C.TYPE_QUERY_READ,
    isQueryWrite: (t) => (t & TYPE_ROLE_MASK) === C.TYPE_QUERY_WRITE,
    isCalendar: (t) => (t & TYPE_ROLE_MASK) === C.TYPE_CALENDAR,
    isInt: (t) => (t & TYPE_VALUE_MASK) === C.TYPE_INT,
    isUInt: (t) => (t & TYPE_VALUE_MASK) === C.TYPE_UINT,
    isLong: (t) => (t & TYPE_VALUE_MASK) === C.TYPE_LONG,
    isULong: (t) => (t & TYPE_VALUE_MASK) === C.TYPE_ULONG,
    isFloat: (t) => (t & TYPE_VALUE_MASK) === C.TYPE_FLOAT,
    isStatic: (t) => (t & C.TYPE_STATIC) !== 0,
};
Object.assign(typePredicates, {
    isNamed: (t) => (t & TYPE_CLASS_MASK) !== 0 || typePredicates.isStatic(t),
    isSigned: (t) => typePredicates.isInt(t) || typePredicates.isLong(t),
    isUnsigned: (t) => typePredicates.isUInt(t) || typePredicates.isULong(t),
    is16Bits: (t) => typePredicates.isInt(t) || typePredicates.isUInt(t),
    is32Bits: (t) => typePredicates.isLong(t) || typePredicates.isULong(t) || typePredicates.isFloat(t),
});

// One global, system variable, local or alias. The static predicates test
// any type byte; the instance getters of the same names test the own one.
// Three facts only the compiler uses: `reach`, the elements an index may
// address from `address` on (an alias of a whole array reaches the array);
// `wholeArray`, the array an alias of a whole array stands for, whose rows
// and columns two indices through the alias address (null for any other
// variable); and `flattenedColumns`, the columns written for a
// two-dimensional declaration stored as one row (0 for any other variable).
export class ScriptVariable {
    constructor({
        name, varType, system = false, address = 0, modbusAddress = 0, bit = -1,
        length = 1, rows = 1, columns = length, inputRegister = false, isAlias = false, isLocal = false,
        reach = length, wholeArray = null, flattenedColumns = 0,
    }) {
        Object.assign(this, {
            name, varType, system, address, modbusAddress, bit, length, rows, columns, inputRegister, isAlias, isLocal,
            reach, wholeArray, flattenedColumns,
        });
    }

    get sizeInBits() {
        if (this.bit !== -1) return 1;
        if (this.is16Bits) return 16;
        return this.is32Bits ? 32 : 0;
    }

    get sizeInRegisters() {
        return this.sizeInBits === 32 ? 2 : 1;
    }

    get isReadOnly() {
        return this.inputRegister || this.isCalendar || this.isQueryRead;
    }
}

for (const [name, test] of Object.entries(typePredicates)) {
    Object.defineProperty(ScriptVariable, name, { value: test });
    Object.defineProperty(ScriptVariable.prototype, name, {
        get() { return test(this.varType); },
    });
}

// How a numeric literal was read.
export const LiteralType = Object.freeze({ negativeDecimal: 0, decimal: 1, float: 2, hexadecimal: 3, invalid: 4 });

const wrap32 = (n) => Number(BigInt.asUintN(32, n));
const readHex = (text) => BigInt(`0x0${/^[0-9a-f]*/i.exec(text)[0]}`);
const readDecimal = (text) => BigInt(/^\d*/.exec(text)[0] || "0");

const scratch = new DataView(new ArrayBuffer(8));

function singleBits(number) {
    scratch.setFloat32(0, number);
    return scratch.getUint32(0);
}

function singleValue(bits) {
    scratch.setUint32(0, bits);
    return scratch.getFloat32(0);
}

// Compares the unsigned decimal number at the start of text (after an
// optional '-') with a non-negative double, exactly: -1, 0 or 1.
function compareDecimal(text, number) {
    const [, whole, fraction = "", exponent = "0"] = /^-?(\d*)(?:\.(\d*))?(?:e([+-]?\d+))?/i.exec(text);
    let decimal = BigInt(whole + fraction || "0");
    const tenPower = Number(exponent) - fraction.length;
    scratch.setFloat64(0, number);
    const raw = scratch.getBigUint64(0);
    const biased = Number(raw >> 52n);
    let binary = (raw & 0xFFFFFFFFFFFFFn) | (biased ? 0x10000000000000n : 0n);
    const twoPower = Math.max(biased, 1) - 1075;
    if (tenPower > 0) decimal *= 10n ** BigInt(tenPower);
    else binary *= 10n ** BigInt(-tenPower);
    if (twoPower > 0) binary <<= BigInt(twoPower);
    else decimal <<= BigInt(-twoPower);
    return decimal === binary ? 0 : decimal > binary ? 1 : -1;
}

// The nearest single to the decimal text. Going through the nearest double
// is exact unless that double lies halfway between two singles: then the
// text itself decides which way it rounds.
function floatBits(text) {
    const number = parseFloat(text);
    const magnitude = Math.abs(number);
    let bits = singleBits(magnitude);
    const rounded = singleValue(bits);
    if (Number.isFinite(magnitude) && rounded !== magnitude) {
        const [low, high] = rounded < magnitude ? [bits, bits + 1] : [bits - 1, bits];
        const side = (singleValue(low) + singleValue(high)) / 2 === magnitude ? compareDecimal(text, magnitude) : 0;
        if (side !== 0) bits = side > 0 ? high : low;
    }
    return ((singleBits(number) & 0x80000000) | bits) >>> 0;
}

// Reads a literal's text into {type, value}, value being its 32-bit pattern.
// The leading run of digits is read and the rest ignored; no digits read as 0.
export function classifyLiteral(text) {
    if (typeof text !== "string") return { type: LiteralType.invalid, value: 0 };
    if (/^0x/i.test(text)) return { type: LiteralType.hexadecimal, value: wrap32(readHex(text.slice(2))) };
    if (text.includes(".")) return { type: LiteralType.float, value: floatBits(text) };
    if (text.startsWith("-")) {
        const rest = text.slice(1);
        // "-0x10" is the negated hexadecimal number, not a decimal 0.
        const magnitude = /^0x/i.test(rest) ? readHex(rest.slice(2)) : readDecimal(rest);
        return { type: LiteralType.negativeDecimal, value: wrap32(-magnitude) };
    }
    return { type: LiteralType.decimal, value: wrap32(readDecimal(text)) };
}

export class ScriptConstant {
    constructor(name, text) {
        const { type, value } = classifyLiteral(text);
        Object.assign(this, { name, text, value, type });
    }
}

export class ScriptFunction {
    constructor({
        name, tooltip = "", parameterCount = 0, functionIndex = 0, maxIndexCount = -1, isUserDefined = false,
    }) {
        Object.assign(this, {
            name, tooltip, parameterCount, functionIndex, maxIndexCount, callIndexCount: 0, isUserDefined,
            userFuncAddress: 0, userFuncParamCount: 0, userFuncHasReturn: false, localSlotCount: 0, callees: new Set(),
        });
    }

    // A fresh entry for a new compilation: no instances handed out yet.
    copy() {
        return Object.assign(Object.create(ScriptFunction.prototype), this, {
            callIndexCount: 0, callees: new Set(this.callees),
        });
    }
}

// System variables: [name, device register, input register?, elements, value type].
const systemVariableTable = [
    ["ain", C.IR_ANALOG_INPUTS, true, 8, C.TYPE_INT],
    ["pulses", C.HR_PULSE_COUNT, false, C.SIZE_PULSE_COUNT / 2, C.TYPE_ULONG],
    ["hours", C.HR_TIME, false, 1, C.TYPE_INT],
    ["minutes", C.HR_TIME + 1, false, 1, C.TYPE_INT],
    ["seconds", C.HR_TIME + 2, false, 1, C.TYPE_INT],
    ["day", C.HR_TIME + 3, false, 1, C.TYPE_INT],
    ["month", C.HR_TIME + 4, false, 1, C.TYPE_INT],
    ["year", C.HR_TIME + 5, false, 1, C.TYPE_INT],
    ["week_day", C.IR_WEEK_DAY, true, 1, C.TYPE_INT],
    ["unix_ts_utc", C.IR_UNIX_TS_UTC, true, 1, C.TYPE_ULONG],
    ["unix_ts_local", C.IR_UNIX_TS_LOCAL, true, 1, C.TYPE_ULONG],
    ["sms_message", C.HR_SMS_NEW_MESSAGE, false, 1, C.TYPE_INT],
    ["sms_parameter", C.IR_SMS_NEW_PARAMETER, true, 1, C.TYPE_FLOAT],
    ["sms_phone", C.IR_SMS_NEW_PHONE, true, 1, C.TYPE_INT],
    ["slave_error", C.IR_SLAVE_ERROR, true, 1, C.TYPE_ULONG],
    ["modem_on", C.HR_MODEM_ON, false, 1, C.TYPE_INT],
    ["modem_status", C.IR_MODEM_STATUS, true, 1, C.TYPE_INT],
    ["modem_signal", C.IR_MODEM_SIGNAL, true, 1, C.TYPE_INT],
    ["wifi_status", C.IR_WIFI_STATUS, true, 1, C.TYPE_INT],
    ["wifi_signal", C.IR_WIFI_SIGNAL, true, 1, C.TYPE_INT],
    ["mqtt_status", C.IR_MQTT_STATUS, true, 1, C.TYPE_INT],
    ["mqtt_pending_log", C.IR_MQTT_PENDING_LOG_COUNT, true, 1, C.TYPE_ULONG],
    ["time_synced", C.IR_TIME_SYNCED, true, 1, C.TYPE_INT],
    ["latitude", C.IR_GPS_LATITUDE, true, 1, C.TYPE_FLOAT],
    ["longitude", C.IR_GPS_LONGITUDE, true, 1, C.TYPE_FLOAT],
    ["altitude", C.IR_GPS_ALTITUDE, true, 1, C.TYPE_FLOAT],
    ["speed", C.IR_GPS_SPEED, true, 1, C.TYPE_FLOAT],
    ["battery_percentage", C.IR_BATTERY_PERCENTAGE, true, 1, C.TYPE_INT],
    ["battery_status", C.IR_BATTERY_STATUS, true, 1, C.TYPE_INT],
    ["battery_protection", C.HR_ENABLE_BATTERY_NTC, false, 1, C.TYPE_INT],
    ["enable_calendars", C.HR_ENABLE_CALENDAR, false, 1, C.TYPE_INT],
    ["calendar_update_period", C.HR_CALENDAR_UPDATE_PERIOD, false, 1, C.TYPE_UINT],
    ["internal_temperature", C.IR_TEMPERATURE, true, 1, C.TYPE_FLOAT],
    ["button", C.IR_BUTTON, true, 1, C.TYPE_INT],
    ["calendar_events_count", C.IR_CALENDAR_EVENTS_COUNT, true, 1, C.TYPE_UINT],
    ["lora_on", C.HR_MODEM_ON, false, 1, C.TYPE_INT],
    ["lora_status", C.IR_LORA_STATUS, true, 1, C.TYPE_INT],
    ["lora_snr", C.IR_LORA_SNR, true, 1, C.TYPE_INT],
    ["lora_rssi", C.IR_LORA_RSSI, true, 1, C.TYPE_INT],
    ["timer_et", C.IR_TIMER_ET, true, C.SIZE_TIMER_ET / 2, C.TYPE_ULONG],
];

// Each system variable sits right after the one before it in the system block.
export const systemVariables = Object.freeze(systemVariableTable.reduce((variables, [name, register, inputRegister, length, varType]) => {
    const previous = variables.at(-1);
    const address = previous ? previous.address + previous.length * previous.sizeInRegisters : 0;
    variables.push(Object.freeze(new ScriptVariable({
        name, varType, system: true, address, modbusAddress: register, length, inputRegister,
    })));
    return variables;
}, []));

const ANY = -1;

// Builtins in table order: [name, parameters, instance cap, editor signature].
// The index is the FUNCTION_* constant of the upper-cased name.
const builtinTable = [
    ["delay", 1, undefined, "delay(ulong time [ms])"],
    ["delay_loop", 1, undefined, "delay_loop(ulong time [ms])"],
    ["sleep", 1, undefined, "sleep(ulong time [ms])"],
    ["reset", 0, undefined, "reset()"],
    ["set_green_led", 1, undefined, "set_green_led(LED_OFF / LED_ON / LED_BLINK_SLOW / LED_BLINK_FAST / LED_BLIP)"],
    ["set_red_led", 1, undefined, "set_red_led(LED_OFF / LED_ON / LED_BLINK_SLOW / LED_BLINK_FAST / LED_BLIP)"],
    ["set_output", 2, undefined, "set_output(uint output, uint value)"],
    ["get_output", 1, undefined, "get_output(uint output)"],
    ["get_input", 1, undefined, "get_input(uint input)"],
    ["set_power", 1, undefined, "set_power(POWER_OFF / POWER_12V / POWER_24V)"],
    ["log", ANY, undefined, "log(telemetry/attribute, ...)"],
    ["report", ANY, undefined, "report(telemetry/attribute, ...)"],
    ["set_timeout", 1, undefined, "ulong set_timeout(ulong timeout [ms])"],
    ["check_timeout", 1, undefined, "bool check_timeout(ulong timer)"],
    ["send_sms", 3, undefined, "send_sms(uint phone_index, uint message_index, param)"],
    ["flow", 3, C.MAX_SCRIPT_FLOW, "float flow(bool input, float liters_per_pulse, ulong debounce [ms])"],
    ["filter", 4, C.MAX_SCRIPT_FILTER, "float filter(float input, uint size, uint average, ulong timeout [ms])"],
    ["wait", 2, undefined, "wait(bool condition, ulong timeout [ms])"],
    ["scale", 5, undefined, "float scale(float value, float x0, float y0, float x1, float y1)"],
    ["pid", 7, C.MAX_SCRIPT_PID, "float pid(float value, float set_point, float kp, float ki, float kd, float minimum, float maximum)"],
    ["alarm", 3, C.MAX_SCRIPT_ALARM, "bool alarm(bool condition, ulong timeout_start [ms], ulong timeout_end [ms])"],
    ["timer", 3, C.MAX_SCRIPT_TIMER, "int timer(TIMER_TON / TIMER_TOFF / TIMER_TP, int in, ulong pt [ms])"],
    ["interval", 3, undefined, "bool interval(ulong value, ulong start, ulong end)"],
    ["pow", 2, undefined, "float pow(float x, float y)"],
    ["log_e", 1, undefined, "float log_e(float x)"],
    ["log_10", 1, undefined, "float log_10(float x)"],
    ["cos", 1, undefined, "float cos(float x)"],
    ["acos", 1, undefined, "float acos(float x)"],
    ["sin", 1, undefined, "float sin(float x)"],
    ["asin", 1, undefined, "float asin(float x)"],
    ["tan", 1, undefined, "float tan(float x)"],
    ["atan", 1, undefined, "float atan(float x)"],
    ["sqrt", 1, undefined, "float sqrt(float x)"],
    ["abs", 1, undefined, "float abs(float x)"],
    ["sunrise", 5, undefined, "ulong sunrise(uint day, uint month, uint year, float latitude, float longitude)"],
    ["sunset", 5, undefined, "ulong sunset(uint day, uint month, uint year, float latitude, float longitude)"],
    ["log_on_change", 1, C.MAX_SCRIPT_LOG_ON_CHANGE, "log_on_change(telemetry/attribute)"],
    ["report_on_change", 1, C.MAX_SCRIPT_LOG_ON_CHANGE, "report_on_change(telemetry/attribute)"],
    ["debug", 1, undefined, "debug(int x)"],
];

// Shared templates: a compilation works on copies (ScriptFunction.copy).
export const builtinFunctions = Object.freeze(builtinTable.map(([name, parameterCount, cap = -1]) => Object.freeze(
    new ScriptFunction({ name, parameterCount, functionIndex: C[`FUNCTION_${name.toUpperCase()}`], maxIndexCount: cap }),
)));

export const builtinSignatures = new Map(builtinTable.map(([name, , , signature]) => [name, signature]));

// Each takes the device table's value, written as its decimal text.
const builtinConstantNames = [
    "LED_OFF", "LED_ON", "LED_BLINK_SLOW", "LED_BLINK_FAST", "LED_BLIP", "LED_DOUBLE_BLIP",
    "PARITY_NONE", "PARITY_EVEN", "PARITY_ODD",
    "POWER_OFF", "POWER_12V", "POWER_24V",
    "MODEM_STATUS_OFF", "MODEM_STATUS_TURNING_ON", "MODEM_STATUS_REGISTERING", "MODEM_STATUS_REGISTERED",
    "MODEM_STATUS_CONNECTING", "MODEM_STATUS_CONNECTED", "MODEM_STATUS_NO_SIM", "MODEM_STATUS_WAITING_PIN",
    "MODEM_STATUS_WRONG_PIN",
    "LORA_STATUS_OFF", "LORA_STATUS_TURNING_ON", "LORA_STATUS_ON", "LORA_STATUS_JOINING", "LORA_STATUS_JOINED",
    "LORA_STATUS_JOIN_TIMEOUT",
    "WIFI_STATUS_OFF", "WIFI_STATUS_DISCONNECTED", "WIFI_STATUS_CONNECTING", "WIFI_STATUS_CONNECTED",
    "MQTT_STATUS_DISCONNECTED", "MQTT_STATUS_CONNECTING", "MQTT_STATUS_CONNECTED",
    "BATTERY_STATUS_CHARGED", "BATTERY_STATUS_CHARGING", "BATTERY_STATUS_NO_POWER", "BATTERY_STATUS_OTHER",
    "TIMER_TON", "TIMER_TOFF", "TIMER_TP",
];

export const builtinConstants = Object.freeze(builtinConstantNames.map((name) => Object.freeze(
    new ScriptConstant(name, String(C[name])),
)));

export const reservedWords = Object.freeze([
    "int", "uint", "long", "ulong", "float", "const", "alias", "as", "static", "telemetry", "attribute", "shared",
    "calendar", "if", "else", "while", "for", "task", "function", "return", "slave", "query",
]);
