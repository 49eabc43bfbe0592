import { test } from "node:test";
import assert from "node:assert/strict";
import {
    DeviceConstants as C, FIRMWARE_VERSION, MODEM_DEVICE_BG95_M3, MODEM_DEVICE_BG96, MODEM_DEVICE_EG91,
    MODEM_DEVICE_EG915U, MODEM_DEVICE_CELULAR_UNKNOWN, MODEM_DEVICE_LORA_UNKNOWN, MODEM_NETWORK_CAT_M1,
    MODEM_NETWORK_CAT_NB1, MODEM_NETWORK_GSM, MODEM_NETWORK_LTE, allowedNetworks, formatFirmwareVersion, ifaceLabel,
    ledBlinkClasses, ledConfigOptions, loraStatusClass, lteBands, modelLabels, modemNames, modemStatusClass,
    modemStatusLabels, mqttStatusClass, supportedBands, wifiStatusClass,
} from "./constants.js";

const names = Object.keys(C);

// The group a name belongs to; register sizes are told apart by their twin.
const groupRules = [
    [/^SIZE_MODBUS_(COILS|INPUTS|INPUT_REGISTERS|HOLDING_REGISTERS\w*)$/, "SIZE_MODBUS_*"],
    [/^IR_/, "IR_*"],
    [/^HR_/, "HR_*"],
    [/^(FIRMWARE_VERSION|DIGITAL_OUTPUT_COUNT|DIGITAL_INPUT_COUNT|ANALOG_INPUT_COUNT)$/, "version and I/O counts"],
    [/^(SIZE_REPORT_LOG|LOG_ERASE_CONSTANT|LOG_EMPTY_VALUE)$/, "log"],
    [/^(SIZE_SMS_PHONE|MAX_SMS_PHONES|MAX_SLAVES|SIZE_SLAVE|MAX_QUERIES|SIZE_QUERY)$/, "record limits"],
    [/^(MAX|SIZE)_(GLOBAL|LOCAL|NAMED|CALENDAR|LOCAL_CALENDAR)_/, "script memory"],
    [/^(MAX_TASKS|MAX_SCRIPT_\w+)$/, "tasks and caps"],
    [/^(QUERY_BLOCK_\w+|QUERY_EFENTO)$/, "QUERY_*"],
    [/_ENDIAN_FORMAT$/, "endian"],
    [/^MODBUS_CONFIG_UNPROTECTED_CONSTANT$/, "unlock code"],
    [/^[A-Z]+(_STATUS|_CONFIG|_FORMAT|_NETWORK|_DEVICE|_CLASS|_PORT|_MODE|_BAND|_SOURCE|_GATEWAY|_RATE)?_/, null],
];

function groupOf(name) {
    const rest = name.replace(/^SIZE_/, "");
    if (name.startsWith("SIZE_") && `IR_${rest}` in C) return "SIZE_* of IR_*";
    if (name.startsWith("SIZE_") && `HR_${rest}` in C) return "SIZE_* of HR_*";
    for (const [pattern, label] of groupRules) {
        const match = pattern.exec(name);
        if (match) return label ?? match[0];
    }
    return name;
}

test("the table holds 609 constants in groups of the documented order and size", () => {
    assert.equal(names.length, 609);
    const runs = [];
    for (const name of names) {
        const group = groupOf(name);
        if (runs.at(-1)?.[0] === group) runs.at(-1)[1]++;
        else runs.push([group, 1]);
    }
    assert.deepEqual(runs, [
        ["SIZE_MODBUS_*", 6], ["IR_*", 51], ["SIZE_* of IR_*", 51], ["HR_*", 112], ["SIZE_* of HR_*", 112],
        ["version and I/O counts", 4],
        ["IFACE_", 12], ["WIFI_STATUS_", 6], ["MODULE_", 8], ["MODEL_", 7], ["MODBUS_GATEWAY_", 3], ["BAUD_RATE_", 8],
        ["PARITY_", 3], ["LED_", 6], ["log", 3], ["ASM_", 56], ["tasks and caps", 7], ["TYPE_", 12],
        ["FUNCTION_", 39], ["record limits", 6], ["QUERY_*", 5], ["endian", 2], ["unlock code", 1],
        ["MODEM_STATUS_", 10], ["LORA_STATUS_", 6], ["LORA_CLASS_", 2], ["LORA_PORT_", 6], ["LORA_MODE_", 2],
        ["LORA_BAND_", 8], ["MQTT_STATUS_", 3], ["BATTERY_STATUS_", 4], ["MODEM_NETWORK_", 5], ["MODEM_DEVICE_", 8],
        ["OTA_SOURCE_", 2], ["script memory", 10], ["MQTT_FORMAT_", 5], ["LED_CONFIG_", 7], ["EFENTO_", 5],
        ["POWER_", 3], ["TIMER_", 3],
    ]);
    assert.ok(Object.isFrozen(C));
    assert.ok(Object.values(C).every((v) => Number.isInteger(v) && v >= -3 && v <= 65535));
});

test("spot values across the groups", () => {
    const expected = {
        SIZE_MODBUS_HOLDING_REGISTERS_PROTECTED: 17627, IR_WIFI_IP: 15, SIZE_WIFI_IP: 2, IR_FIRMWARE_VERSION: 8,
        IR_TIMER_ET: 132, SIZE_TIMER_ET: 32, IR_UNIX_TS_UTC: 55, IR_UNIX_TS_LOCAL: 57, HR_PROTECTION: 84,
        HR_VARIABLES: 1000, SIZE_VARIABLES: 2000, SIZE_LOCAL_VARIABLES: 256, HR_PULSE_COUNT: 3256,
        SIZE_PULSE_COUNT: 28, HR_SCRIPT: 5648, SIZE_SCRIPT: 8000, SIZE_SCRIPT_CODE: 4000, HR_SLAVES: 19158,
        SIZE_SLAVES: 192, HR_MQTT_CERTIFICATE: 4623, SIZE_MQTT_CERTIFICATE: 1000, HR_LORA_APPLY_CHANGES: 20626,
        FIRMWARE_VERSION: 5003, IFACE_RS485_MORVA_EXT1: 11, MODULE_EMPTY: 15, BAUD_RATE_115200: 7,
        LOG_ERASE_CONSTANT: 0x2250, LOG_EMPTY_VALUE: 0xFFFF, ASM_LD: 0x80, ASM_ST_IFNDEF_LOCAL: 0xF4,
        ASM_STBITI_LOCAL: 0x2F, ASM_RETURNF: 0x58, ASM_CALLS: 0x52, MAX_SCRIPT_TIMER: 16, TYPE_CALENDAR: 12,
        TYPE_FLOAT: 64, TYPE_STATIC: 128, FUNCTION_TIMER: 38, FUNCTION_DEBUG: 37, SIZE_QUERY: 4,
        QUERY_EFENTO: 4, BIG_ENDIAN_FORMAT: 1, MODBUS_CONFIG_UNPROTECTED_CONSTANT: 50947, MODEM_STATUS_NO_SIM: -3,
        LORA_PORT_SHARED_ATTRIBUTES_REQUEST: 103, LORA_PORT_SHARED_ATTRIBUTES_RESPONSE: 103, LORA_PORT_RPC: 104,
        LORA_BAND_KR920: 7, BATTERY_STATUS_CHARGED: 1, MODEM_DEVICE_EMPTY: 7, OTA_SOURCE_URL_WIFI: 101,
        MAX_GLOBAL_VARIABLES: 2000, SIZE_CALENDAR_VARIABLE: 13, MQTT_FORMAT_PREDIX: 4, LED_CONFIG_LORA: 6,
        EFENTO_IAQ: 6, POWER_24V: 2, TIMER_TP: 2,
    };
    for (const [name, value] of Object.entries(expected)) assert.equal(C[name], value, name);
    assert.equal(FIRMWARE_VERSION, 5003);
    assert.equal(MODEM_DEVICE_LORA_UNKNOWN, 9);
});

test("each register area is packed without overlap, holes only where documented", () => {
    const blocks = (prefix) => names.filter((n) => n.startsWith(prefix))
        .map((n) => [n, C[n], C[`SIZE_${n.slice(prefix.length)}`]]);
    const holes = (list) => {
        const found = [];
        for (let i = 1; i < list.length; i++) {
            const [, address, ] = list[i];
            const end = list[i - 1][1] + list[i - 1][2];
            assert.ok(address >= end, `${list[i][0]} overlaps ${list[i - 1][0]}`);
            if (address > end) found.push([end, address - 1]);
        }
        return found;
    };
    const input = blocks("IR_");
    const holding = blocks("HR_");
    assert.deepEqual(holes(input), []);
    assert.deepEqual(holes(holding), [[85, 999], [3284, 3999]]);
    const last = (list) => list.at(-1)[1] + list.at(-1)[2] - 1;
    assert.equal(last(input), C.SIZE_MODBUS_INPUT_REGISTERS - 1);
    assert.equal(last(holding), 20626);
    assert.equal(C.HR_SLAVES + C.SIZE_SLAVES, C.HR_SCRIPT_QUERIES);
    assert.equal(C.SIZE_SLAVES, C.MAX_SLAVES * C.SIZE_SLAVE);
    assert.equal(C.SIZE_SCRIPT_QUERIES, C.MAX_QUERIES * C.SIZE_QUERY);
    assert.equal(C.SIZE_SMS_PHONES, C.MAX_SMS_PHONES * C.SIZE_SMS_PHONE);
});

test("formatFirmwareVersion keeps the first four digits of the padded number", () => {
    for (const [version, text] of [[5003, "v5.0.03"], [812, "v0.8.12"], [5, "v0.0.05"], [0, "v0.0.00"], [50031, "v5.0.03"]]) {
        assert.equal(formatFirmwareVersion(version), text);
    }
    for (const bad of [undefined, "5003", -1, 1.5]) assert.throws(() => formatFirmwareVersion(bad), TypeError);
});

test("state classes, with disconnected for any unlisted code", () => {
    const cases = [
        [wifiStatusClass, [[0, "disconnected"], [2, "connecting"], [3, "connected"], [4, "disconnected"], [5, "connected"]]],
        [mqttStatusClass, [[0, "disconnected"], [1, "connecting"], [2, "connected"]]],
        [modemStatusClass, [[-3, "disconnected"], [-2, "disconnected"], [-1, "disconnected"], [0, "disconnected"],
            [1, "connecting"], [2, "connecting"], [5, "connecting"], [6, "connected"]]],
        [loraStatusClass, [[1, "connecting"], [3, "connecting"], [4, "connected"], [5, "disconnected"]]],
    ];
    for (const [classOf, codes] of cases) {
        for (const [code, expected] of codes) assert.equal(classOf(code), expected, `${classOf.name}(${code})`);
        for (const unlisted of [7, -4, 99, undefined, null, "3"]) assert.equal(classOf(unlisted), "disconnected");
    }
});

test("ifaceLabel names the slave-map interfaces", () => {
    const cases = [[0, undefined], [1, "TCP/IP"], [2, "TCP/IP"], [3, "RS485"], [4, "RS485"], [5, "BLE"], [6, "SDI-12"],
        [7, "SDI-12"], [8, "Iface 8"], [9, "Iface 9"], [10, "RS485"], [11, "RS485"], [12, "Iface 12"]];
    for (const [iface, label] of cases) assert.equal(ifaceLabel(iface), label, `iface ${iface}`);
});

test("supportedBands is the complement of the excluded positions", () => {
    const bands = (modem, network) => {
        const positions = supportedBands(modem, network);
        return positions && [...positions].map((p) => lteBands[p]);
    };
    assert.equal(lteBands.length, 23);
    assert.deepEqual(bands(MODEM_DEVICE_BG95_M3, MODEM_NETWORK_CAT_M1),
        [1, 2, 3, 4, 5, 8, 12, 13, 18, 19, 20, 25, 26, 27, 28, 31, 66, 72, 73, 85]);
    assert.deepEqual(bands(MODEM_DEVICE_BG95_M3, MODEM_NETWORK_CAT_NB1),
        [1, 2, 3, 4, 5, 8, 12, 13, 18, 19, 20, 25, 28, 31, 66, 71, 72, 73, 85]);
    assert.deepEqual(bands(MODEM_DEVICE_BG96, MODEM_NETWORK_CAT_M1), [1, 2, 3, 4, 5, 8, 12, 13, 18, 19, 20, 26, 28, 39]);
    assert.deepEqual(bands(MODEM_DEVICE_BG96, MODEM_NETWORK_CAT_NB1), [1, 2, 3, 4, 5, 8, 12, 13, 18, 19, 20, 26, 28]);
    assert.deepEqual(bands(MODEM_DEVICE_EG91, MODEM_NETWORK_LTE), [1, 2, 3, 4, 5, 7, 8, 28, 66]);
    assert.deepEqual(bands(MODEM_DEVICE_EG915U, MODEM_NETWORK_LTE), [2, 3, 4, 5, 7, 8, 28, 66]);
    assert.equal(supportedBands(MODEM_DEVICE_EG915U, MODEM_NETWORK_LTE).size, 8);
    for (const [modem, network] of [[MODEM_DEVICE_EG91, MODEM_NETWORK_GSM], [MODEM_DEVICE_BG96, MODEM_NETWORK_LTE],
        [-1, MODEM_NETWORK_LTE], [MODEM_DEVICE_CELULAR_UNKNOWN, MODEM_NETWORK_LTE], [MODEM_DEVICE_LORA_UNKNOWN, MODEM_NETWORK_LTE]]) {
        assert.equal(supportedBands(modem, network), undefined, `${modem}/${network}`);
    }
});

test("label tables follow the order of their codes", () => {
    assert.deepEqual([...modemStatusLabels.keys()], [-3, -2, -1, 0, 1, 2, 3, 4, 5, 6]);
    assert.equal(modemStatusLabels.get(-3), "Sin SIM");
    assert.deepEqual([...modemNames.keys()], [-1, 0, 1, 2, 3, 4, 7, 8, 9]);
    assert.equal(modemNames.get(-1), "Sin detectar todavía");
    assert.equal(modelLabels.get(6), "DIN V2");
    assert.equal(modelLabels.get(7), undefined);
    assert.deepEqual([...ledBlinkClasses], [[2, "blink-slow"], [3, "blink-fast"], [4, "blip"], [5, "double-blip"]]);
    assert.deepEqual(ledConfigOptions.map(({ v }) => v), [0, 1, 2, 3, 4, 5, 6]);
    assert.deepEqual(ledConfigOptions[3], { v: 3, l: "Módem" });
    assert.deepEqual(allowedNetworks.get(MODEM_DEVICE_BG96), [MODEM_NETWORK_GSM, MODEM_NETWORK_CAT_M1, MODEM_NETWORK_CAT_NB1]);
    assert.equal(allowedNetworks.get(MODEM_DEVICE_CELULAR_UNKNOWN), undefined);
});
