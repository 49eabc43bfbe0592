import { test } from "node:test";
import assert from "node:assert/strict";
import {
    LiteralType, ScriptConstant, ScriptVariable, builtinConstants, builtinFunctions, builtinSignatures,
    classifyLiteral, reservedWords, systemVariables,
} from "./vocabulary.js";
import { compilerMessages } from "./messages.js";

test("system variables sit in one block of 115 registers", () => {
    const layout = systemVariables.map((v) => [v.name, v.address, v.modbusAddress, v.length, v.inputRegister]);
    const expected = [
        ["ain", 0, 0, 8, true], ["pulses", 8, 3256, 14, false],
        ["hours", 36, 0, 1, false], ["minutes", 37, 1, 1, false], ["seconds", 38, 2, 1, false],
        ["day", 39, 3, 1, false], ["month", 40, 4, 1, false], ["year", 41, 5, 1, false],
        ["week_day", 42, 54, 1, true], ["unix_ts_utc", 43, 55, 1, true], ["unix_ts_local", 45, 57, 1, true],
        ["sms_message", 47, 26, 1, false], ["sms_parameter", 48, 67, 1, true], ["sms_phone", 50, 69, 1, true],
        ["slave_error", 51, 64, 1, true], ["modem_on", 53, 27, 1, false], ["modem_status", 54, 21, 1, true],
        ["modem_signal", 55, 46, 1, true], ["wifi_status", 56, 14, 1, true], ["wifi_signal", 57, 20, 1, true],
        ["mqtt_status", 58, 70, 1, true], ["mqtt_pending_log", 59, 62, 1, true], ["time_synced", 61, 71, 1, true],
        ["latitude", 62, 75, 1, true], ["longitude", 64, 77, 1, true], ["altitude", 66, 79, 1, true],
        ["speed", 68, 81, 1, true], ["battery_percentage", 70, 9, 1, true], ["battery_status", 71, 10, 1, true],
        ["battery_protection", 72, 81, 1, false], ["enable_calendars", 73, 82, 1, false],
        ["calendar_update_period", 74, 83, 1, false], ["internal_temperature", 75, 73, 1, true],
        ["button", 77, 59, 1, true], ["calendar_events_count", 78, 72, 1, true], ["lora_on", 79, 27, 1, false],
        ["lora_status", 80, 130, 1, true], ["lora_snr", 81, 129, 1, true], ["lora_rssi", 82, 128, 1, true],
        ["timer_et", 83, 132, 16, true],
    ];
    assert.deepEqual(layout, expected);
    const blockSize = systemVariables.reduce((sum, v) => sum + v.length * v.sizeInRegisters, 0);
    assert.equal(blockSize, 115);
    const timer = systemVariables.at(-1);
    assert.equal(timer.sizeInBits, 32);
    assert.ok(systemVariables.every((v) => v.system && v.isReadOnly === v.inputRegister && v.bit === -1));
    assert.ok(systemVariables.find((v) => v.name === "sms_parameter").isFloat);
    assert.ok(systemVariables.find((v) => v.name === "calendar_update_period").isUInt);
});

test("numeric literals read into a type and a 32-bit pattern", () => {
    const cases = [
        ["0x1FFFFFFFF", LiteralType.hexadecimal, 0xFFFFFFFF],
        ["0X1f", LiteralType.hexadecimal, 0x1F],
        ["0x", LiteralType.hexadecimal, 0],
        ["-5", LiteralType.negativeDecimal, 0xFFFFFFFB],
        ["-0", LiteralType.negativeDecimal, 0],
        ["-", LiteralType.negativeDecimal, 0],
        ["-0x10", LiteralType.negativeDecimal, 0xFFFFFFF0],
        ["1.5", LiteralType.float, 0x3FC00000],
        ["-1.5", LiteralType.float, 0xBFC00000],
        ["0.0", LiteralType.float, 0],
        ["0.1", LiteralType.float, 0x3DCCCCCD],
        ["1.2.3.4", LiteralType.float, 0x3F99999A],
        // Texts whose nearest double lies exactly halfway between two singles.
        ["1.000000059604644775390625", LiteralType.float, 0x3F800000],
        ["1.00000005960464477539063", LiteralType.float, 0x3F800001],
        ["-1.00000005960464477539063", LiteralType.float, 0xBF800001],
        ["1.0000001788139343261718749", LiteralType.float, 0x3F800001],
        ["12abc", LiteralType.decimal, 12],
        ["abc", LiteralType.decimal, 0],
        ["70000", LiteralType.decimal, 70000],
        ["4294967296", LiteralType.decimal, 0],
        ["99999999999999999999", LiteralType.decimal, Number(99999999999999999999n % 2n ** 32n)],
        [undefined, LiteralType.invalid, 0],
    ];
    for (const [text, type, value] of cases) assert.deepEqual(classifyLiteral(text), { type, value }, String(text));
    assert.deepEqual({ ...new ScriptConstant("N", "-3") }, { name: "N", text: "-3", value: 0xFFFFFFFD, type: 0 });
});

test("type-byte predicates compare whole fields", () => {
    const yes = ["isStatic", "isUInt", "isTelemetry", "isNamed", "is16Bits", "isUnsigned"];
    const no = ["isAttribute", "isShared", "isInt", "isLong", "isULong", "isFloat", "isCalendar", "isQueryRead",
        "isQueryWrite", "isSigned", "is32Bits"];
    const variable = new ScriptVariable({ name: "t", varType: 0x91 });
    for (const name of yes) assert.equal(ScriptVariable[name](0x91), true, name);
    for (const name of no) assert.equal(ScriptVariable[name](0x91), false, name);
    for (const name of [...yes, ...no]) assert.equal(variable[name], ScriptVariable[name](0x91), `instance ${name}`);

    // Calendar is both role bits; it is neither a read nor a write query.
    assert.deepEqual([12, 4, 8].map((t) => [ScriptVariable.isCalendar(t), ScriptVariable.isQueryRead(t),
        ScriptVariable.isQueryWrite(t)]), [[true, false, false], [false, true, false], [false, false, true]]);
    assert.equal(ScriptVariable.isNamed(0x80), true);
    assert.equal(ScriptVariable.isNamed(0x0C), false);
});

test("variable sizes and read-only access", () => {
    const variable = (fields) => new ScriptVariable({ name: "v", ...fields });
    const cases = [
        [{ varType: 0x00 }, 16, 1, false],
        [{ varType: 0x40 }, 32, 2, false],
        [{ varType: 0x30, bit: 20 }, 1, 1, false],
        [{ varType: 0x70 }, 0, 1, false],
        [{ varType: 0x10, inputRegister: true }, 16, 1, true],
        [{ varType: 0x0C }, 16, 1, true],
        [{ varType: 0x04 }, 16, 1, true],
        [{ varType: 0x08 }, 16, 1, false],
    ];
    for (const [fields, bits, registers, readOnly] of cases) {
        const v = variable(fields);
        assert.deepEqual([v.sizeInBits, v.sizeInRegisters, v.isReadOnly], [bits, registers, readOnly], JSON.stringify(fields));
    }
    assert.deepEqual([variable({ varType: 0, length: 5 }).rows, variable({ varType: 0, length: 5 }).columns], [1, 5]);
});

test("builtin functions keep table order, device indices and caps", () => {
    assert.equal(builtinFunctions.length, 39);
    const row = (name) => {
        const f = builtinFunctions.find((b) => b.name === name);
        return [builtinFunctions.indexOf(f), f.functionIndex, f.parameterCount, f.maxIndexCount];
    };
    assert.deepEqual(row("delay"), [0, 0, 1, -1]);
    assert.deepEqual(row("log"), [10, 10, -1, -1]);
    assert.deepEqual(row("flow"), [15, 15, 3, 8]);
    assert.deepEqual(row("pid"), [19, 19, 7, 8]);
    assert.deepEqual(row("timer"), [21, 38, 3, 16]);
    assert.deepEqual(row("interval"), [22, 21, 3, -1]);
    assert.deepEqual(row("report_on_change"), [37, 36, 1, 64]);
    assert.deepEqual(row("debug"), [38, 37, 1, -1]);
    assert.deepEqual(new Set(builtinFunctions.map((f) => f.functionIndex)).size, 39);
    assert.ok(builtinFunctions.every((f) => f.tooltip === "" && !f.isUserDefined && f.callIndexCount === 0));
    assert.equal(builtinSignatures.get("timer"), "int timer(TIMER_TON / TIMER_TOFF / TIMER_TP, int in, ulong pt [ms])");
    assert.deepEqual([...builtinSignatures.keys()], builtinFunctions.map((f) => f.name));

    // A compilation counts instances on its own copies.
    const flow = builtinFunctions[15].copy();
    flow.callIndexCount = 8;
    flow.callees.add("f");
    assert.equal(builtinFunctions[15].callIndexCount, 0);
    assert.equal(builtinFunctions[15].callees.size, 0);
    assert.equal(flow.copy().callIndexCount, 0);
});

test("builtin constants and reserved words", () => {
    assert.equal(builtinConstants.length, 41);
    assert.equal(builtinConstants.find((c) => c.name === "MODEM_STATUS_ON"), undefined);
    const byName = Object.fromEntries(builtinConstants.map((c) => [c.name, c]));
    assert.deepEqual({ ...byName.MODEM_STATUS_WAITING_PIN }, { name: "MODEM_STATUS_WAITING_PIN", text: "-2", value: 0xFFFFFFFE, type: 0 });
    assert.deepEqual({ ...byName.LED_DOUBLE_BLIP }, { name: "LED_DOUBLE_BLIP", text: "5", value: 5, type: 1 });
    assert.deepEqual(builtinConstants.slice(33, 38).map((c) => [c.name, c.value]), [
        ["MQTT_STATUS_CONNECTED", 2], ["BATTERY_STATUS_CHARGED", 1], ["BATTERY_STATUS_CHARGING", 0],
        ["BATTERY_STATUS_NO_POWER", 2], ["BATTERY_STATUS_OTHER", 3],
    ]);
    assert.equal(reservedWords.length, 22);
    assert.ok(reservedWords.includes("query") && reservedWords.includes("else") && !reservedWords.includes("delay"));
});

test("compiler messages insert their values", () => {
    assert.equal(compilerMessages.insufficientAsmMem(), "Memoria de programa insuficiente");
    assert.equal(compilerMessages.varNotExist({ name: "x" }), "Variable 'x' no declarada");
    assert.equal(compilerMessages.wrongParamCount({ name: "pow", expected: 2, got: 3 }),
        "Función 'pow': se esperaban 2 parámetros, se recibieron 3");
    assert.equal(compilerMessages.tcpSlaveIndexOverflow({ index: 8 }),
        "Los esclavos modbus TCP no pueden tener índice mayor o igual que 8. El índice actual es 8");
    assert.equal(compilerMessages.tooManyCalls({ name: "flow", max: 8 }), "Función 'flow': demasiadas llamadas (máximo 8)");
    assert.equal(compilerMessages.namedKeyCollision({ first: "'a1'", second: "'a[1]'", key: "a1" }).slice(0, 45),
        "'a1' y 'a[1]' generan el mismo nombre 'a1' en");
    assert.throws(() => compilerMessages.wrongBit(), /bit/);
});
