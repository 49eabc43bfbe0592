// What the interface knows about the Halvin device (firmware 5003): the
// register map, enumeration codes, script bytecode constants and limits, plus
// the labels and state classes the pages show for some of the codes.

// Modbus input registers: [name after "IR_", address, length in registers].
const inputRegisters = [
    ["ANALOG_INPUTS", 0, 8],
    ["FIRMWARE_VERSION", 8, 1],
    ["BATTERY_PERCENTAGE", 9, 1],
    ["BATTERY_STATUS", 10, 1],
    ["MODEL", 11, 1],
    ["MODULE_TYPE_EXT0", 12, 1],
    ["MODULE_TYPE_EXT1", 13, 1],
    ["WIFI_STATUS", 14, 1],
    ["WIFI_IP", 15, 2],
    ["WIFI_MAC", 17, 3],
    ["WIFI_SIGNAL", 20, 1],
    ["MODEM_STATUS", 21, 1],
    ["MODEM_IP", 22, 8],
    ["MODEM_IMEI", 30, 8],
    ["MODEM_IMSI", 38, 8],
    ["MODEM_SIGNAL", 46, 1],
    ["WAN_MODULE_TYPE", 47, 1],
    ["RO_TIME", 48, 6],
    ["WEEK_DAY", 54, 1],
    ["UNIX_TS_UTC", 55, 2],
    ["UNIX_TS_LOCAL", 57, 2],
    ["BUTTON", 59, 1],
    ["LOG_COUNT", 60, 2],
    ["MQTT_PENDING_LOG_COUNT", 62, 2],
    ["SLAVE_ERROR", 64, 2],
    ["SCRIPT_RUNNING", 66, 1],
    ["SMS_NEW_PARAMETER", 67, 2],
    ["SMS_NEW_PHONE", 69, 1],
    ["MQTT_STATUS", 70, 1],
    ["TIME_SYNCED", 71, 1],
    ["CALENDAR_EVENTS_COUNT", 72, 1],
    ["TEMPERATURE", 73, 2],
    ["GPS_LATITUDE", 75, 2],
    ["GPS_LONGITUDE", 77, 2],
    ["GPS_ALTITUDE", 79, 2],
    ["GPS_SPEED", 81, 2],
    ["EM_VOLTAGE", 83, 4],
    ["EM_CURRENT", 87, 4],
    ["EM_ACTIVE_POWER", 91, 4],
    ["EM_REACTIVE_POWER", 95, 4],
    ["EM_APARENT_POWER", 99, 4],
    ["EM_POWER_FACTOR", 103, 4],
    ["EM_FREQUENCY", 107, 4],
    ["EM_ACTIVE_ENERGY", 111, 4],
    ["EM_REACTIVE_ENERGY", 115, 4],
    ["LORA_DEVEUI", 119, 9],
    ["LORA_RSSI", 128, 1],
    ["LORA_SNR", 129, 1],
    ["LORA_STATUS", 130, 1],
    ["ETH_BRIDGE_OTA_STATUS", 131, 1],
    ["TIMER_ET", 132, 32],
];

// Modbus holding registers: [name after "HR_", address, length in registers].
const holdingRegisters = [
    ["TIME", 0, 6],
    ["LOG_CLEAR", 6, 1],
    ["LOG_POINTER_ADVANCE", 7, 1],
    ["LOG_POINTER", 8, 2],
    ["LOG_VALUE", 10, 16],
    ["SMS_NEW_MESSAGE", 26, 1],
    ["MODEM_ON", 27, 1],
    ["EM_ON", 28, 2],
    ["OTA_DATA", 30, 50],
    ["OTA_CONTROL", 80, 1],
    ["ENABLE_BATTERY_NTC", 81, 1],
    ["ENABLE_CALENDAR", 82, 1],
    ["CALENDAR_UPDATE_PERIOD", 83, 1],
    ["PROTECTION", 84, 1],
    ["VARIABLES", 1000, 2000],
    ["LOCAL_VARIABLES", 3000, 256],
    ["PULSE_COUNT", 3256, 28],
    ["SLAVE_ID", 4000, 1],
    ["MODBUS_GATEWAY", 4001, 1],
    ["MODBUS_TCP_PORT", 4002, 1],
    ["MODBUS_APPLY_CHANGES", 4003, 1],
    ["WIFI_AP_ENABLED", 4004, 1],
    ["WIFI_AP_SSID", 4005, 16],
    ["WIFI_AP_PASSWORD", 4021, 16],
    ["WIFI_AP_HIDE_SSID", 4037, 1],
    ["WIFI_AP_APPLY_CHANGES", 4038, 1],
    ["WIFI_STA_ENABLED", 4039, 1],
    ["WIFI_STA_ETHERNET", 4040, 1],
    ["WIFI_STA_SSID", 4041, 16],
    ["WIFI_STA_PASSWORD", 4057, 16],
    ["WIFI_STA_USE_STATIC_IP", 4073, 1],
    ["WIFI_STA_DUMMY", 4074, 1],
    ["WIFI_STA_IP", 4075, 2],
    ["WIFI_STA_SUBNET", 4077, 2],
    ["WIFI_STA_GATEWAY", 4079, 2],
    ["WIFI_STA_APPLY_CHANGES", 4081, 1],
    ["MODEM_USE_DATA", 4082, 1],
    ["MODEM_USE_SMS", 4083, 1],
    ["MODEM_USE_GPS", 4084, 1],
    ["MODEM_ON_AT_STARTUP", 4085, 1],
    ["MODEM_NETWORK", 4086, 1],
    ["MODEM_PIN", 4087, 1],
    ["MODEM_APN", 4088, 16],
    ["MODEM_USER", 4104, 16],
    ["MODEM_PASSWORD", 4120, 16],
    ["MODEM_LTE_BANDS", 4136, 2],
    ["MODEM_ACCEPT_CONNECTIONS", 4138, 1],
    ["MODEM_APPLY_CHANGES", 4139, 1],
    ["MQTT_IFACE", 4140, 1],
    ["MQTT_FORMAT", 4141, 1],
    ["MQTT_URI", 4142, 50],
    ["MQTT_CLIENT_ID", 4192, 50],
    ["MQTT_USER", 4242, 80],
    ["MQTT_PASSWORD", 4322, 120],
    ["MQTT_TELEMETRY_TOPIC", 4442, 60],
    ["MQTT_ATTRIBUTE_TOPIC", 4502, 60],
    ["MQTT_RPC_TOPIC", 4562, 60],
    ["MQTT_WATCHDOG", 4622, 1],
    ["MQTT_CERTIFICATE", 4623, 1000],
    ["MQTT_APPLY_CHANGES", 5623, 1],
    ["NTP_IFACE", 5624, 1],
    ["NTP_SERVER", 5625, 15],
    ["NTP_TIMEZONE", 5640, 1],
    ["NTP_APPLY_CHANGES", 5641, 1],
    ["SERIAL_EXT0_BAUD_RATE", 5642, 1],
    ["SERIAL_EXT0_PARITY", 5643, 1],
    ["SERIAL_EXT1_BAUD_RATE", 5644, 1],
    ["SERIAL_EXT1_PARITY", 5645, 1],
    ["SERIAL_APPLY_CHANGES", 5646, 1],
    ["SCRIPT_RUN", 5647, 1],
    ["SCRIPT", 5648, 8000],
    ["SCRIPT_CODE", 13648, 4000],
    ["SCRIPT_NAMED_VARIABLES", 17648, 600],
    ["SCRIPT_CALENDAR_VARIABLES", 18248, 260],
    ["SCRIPT_CALENDAR_EVENTS", 18508, 350],
    ["SCRIPT_LOCAL_CALENDAR_EVENTS", 18858, 300],
    ["SLAVES", 19158, 192],
    ["SCRIPT_QUERIES", 19350, 800],
    ["SCRIPT_APPLY_CHANGES", 20150, 1],
    ["IO_ANALOG_INPUTS_TYPE", 20151, 1],
    ["IO_INPUT_DEBOUNCE", 20152, 14],
    ["IO_GREEN_LED_CONFIG", 20166, 1],
    ["IO_RED_LED_CONFIG", 20167, 1],
    ["IO_APPLY_CHANGES", 20168, 1],
    ["SMS_MESSAGES", 20169, 300],
    ["SMS_PHONES", 20469, 40],
    ["SMS_INCOMING_PHONES", 20509, 1],
    ["SMS_APPLY_CHANGES", 20510, 1],
    ["BT_ENABLED", 20511, 1],
    ["BT_NAME", 20512, 11],
    ["BT_PIN", 20523, 2],
    ["BT_APPLY_CHANGES", 20525, 1],
    ["SOFTWARE_INFO_TITLE", 20526, 8],
    ["SOFTWARE_INFO_VERSION", 20534, 8],
    ["SOFTWARE_INFO_APPLY_CHANGES", 20542, 1],
    ["LOGIN", 20543, 8],
    ["LOGIN_APPLY_CHANGES", 20551, 1],
    ["LORA_PWR", 20552, 1],
    ["LORA_DR", 20553, 1],
    ["LORA_ADR", 20554, 1],
    ["LORA_ON_AT_STARTUP", 20555, 1],
    ["LORA_BAND", 20556, 1],
    ["LORA_MASK", 20557, 1],
    ["LORA_MODE", 20558, 1],
    ["LORA_CLASS", 20559, 1],
    ["LORA_CONFIRM", 20560, 1],
    ["LORA_DEVADDR", 20561, 5],
    ["LORA_APPEUI", 20566, 9],
    ["LORA_NWKSKEY", 20575, 17],
    ["LORA_APPSKEY", 20592, 17],
    ["LORA_APPKEY", 20609, 17],
    ["LORA_APPLY_CHANGES", 20626, 1],
];

// Enumerations the pages label: [constant, value, label, state class].
const models = [
    ["MODEL_IP68_PROTO", 0, "IP68 PROTO"],
    ["MODEL_IP68_V0", 1, "IP68 V0"],
    ["MODEL_DIN_V0", 2, "DIN V0"],
    ["MODEL_IP68_V1", 3, "IP68 V1"],
    ["MODEL_DIN_V1", 4, "DIN V1"],
    ["MODEL_IP68_V2", 5, "IP68 V2"],
    ["MODEL_DIN_V2", 6, "DIN V2"],
];

const wifiStatuses = [
    ["WIFI_STATUS_OFF", 0, "Apagado", "disconnected"],
    ["WIFI_STATUS_DISCONNECTED", 1, "Desconectado", "disconnected"],
    ["WIFI_STATUS_CONNECTING", 2, "Conectando", "connecting"],
    ["WIFI_STATUS_CONNECTED", 3, "Conectado", "connected"],
    ["WIFI_STATUS_ETH_DISCONNECTED", 4, "Ethernet desconectado", "disconnected"],
    ["WIFI_STATUS_ETH_CONNECTED", 5, "Ethernet conectado", "connected"],
];

// The class column of the LED states is the blink class, not a state class.
const ledStates = [
    ["LED_OFF", 0, "Apagado"],
    ["LED_ON", 1, "Encendido"],
    ["LED_BLINK_SLOW", 2, "Parpadeo lento", "blink-slow"],
    ["LED_BLINK_FAST", 3, "Parpadeo rápido", "blink-fast"],
    ["LED_BLIP", 4, "Bip", "blip"],
    ["LED_DOUBLE_BLIP", 5, "Doble bip", "double-blip"],
];

const ledConfigs = [
    ["LED_CONFIG_OFF", 0, "Apagado"],
    ["LED_CONFIG_ON", 1, "Encendido"],
    ["LED_CONFIG_WIFI", 2, "WiFi/Ethernet"],
    ["LED_CONFIG_MODEM", 3, "Módem"],
    ["LED_CONFIG_MQTT", 4, "MQTT"],
    ["LED_CONFIG_SCRIPT", 5, "Script"],
    ["LED_CONFIG_LORA", 6, "LoRa"],
];

const mqttStatuses = [
    ["MQTT_STATUS_DISCONNECTED", 0, "Desconectado", "disconnected"],
    ["MQTT_STATUS_CONNECTING", 1, "Conectando", "connecting"],
    ["MQTT_STATUS_CONNECTED", 2, "Conectado", "connected"],
];

const modemStatuses = [
    ["MODEM_STATUS_NO_SIM", -3, "Sin SIM", "disconnected"],
    ["MODEM_STATUS_WAITING_PIN", -2, "Esperando PIN", "disconnected"],
    ["MODEM_STATUS_WRONG_PIN", -1, "PIN incorrecto", "disconnected"],
    ["MODEM_STATUS_OFF", 0, "Apagado", "disconnected"],
    ["MODEM_STATUS_TURNING_ON", 1, "Encendiendo", "connecting"],
    ["MODEM_STATUS_ON", 2, "Encendido", "connecting"],
    ["MODEM_STATUS_REGISTERING", 3, "Registrando", "connecting"],
    ["MODEM_STATUS_REGISTERED", 4, "Registrado", "connecting"],
    ["MODEM_STATUS_CONNECTING", 5, "Conectando", "connecting"],
    ["MODEM_STATUS_CONNECTED", 6, "Conectado", "connected"],
];

const loraStatuses = [
    ["LORA_STATUS_OFF", 0, "Apagado", "disconnected"],
    ["LORA_STATUS_TURNING_ON", 1, "Encendiendo", "connecting"],
    ["LORA_STATUS_ON", 2, "Encendido", "connecting"],
    ["LORA_STATUS_JOINING", 3, "Uniéndose", "connecting"],
    ["LORA_STATUS_JOINED", 4, "Unido", "connected"],
    ["LORA_STATUS_JOIN_TIMEOUT", 5, "Timeout al intentar hacer join", "disconnected"],
];

const modemNetworks = [
    ["MODEM_NETWORK_GSM", 0, "GSM"],
    ["MODEM_NETWORK_CAT_NB1", 1, "LTE Cat NB1"],
    ["MODEM_NETWORK_CAT_M1", 2, "LTE Cat M1"],
    ["MODEM_NETWORK_WCDMA", 3, "WCDMA"],
    ["MODEM_NETWORK_LTE", 4, "LTE"],
];

const modemDevices = [
    ["MODEM_DEVICE_BG96", 0, "BG96"],
    ["MODEM_DEVICE_BG95_M3", 1, "BG95-M3"],
    ["MODEM_DEVICE_EG91", 2, "EG91"],
    ["MODEM_DEVICE_EG915U", 3, "EG915U"],
    ["MODEM_DEVICE_RAK", 4, "LoRa (RAK3172)"],
    ["MODEM_DEVICE_EMPTY", 7, "Sin módulo WAN"],
    ["MODEM_DEVICE_CELULAR_UNKNOWN", 8, "Módem (detectando modelo)"],
    ["MODEM_DEVICE_LORA_UNKNOWN", 9, "LoRa (detectando modelo)"],
];

// The interface's own module type for a status that names none yet.
const UNDETECTED_MODEM = -1;

const table = (rows) => rows.map(([name, value]) => [name, value]);
const group = (values) => Object.entries(values);
const registers = (prefix, rows) => rows.map(([name, address]) => [prefix + name, address]);
const registerSizes = (rows) => rows.map(([name, , size]) => [`SIZE_${name}`, size]);

export const DeviceConstants = Object.freeze(Object.fromEntries([
    ...group({
        SIZE_MODBUS_COILS: 14,
        SIZE_MODBUS_INPUTS: 14,
        SIZE_MODBUS_INPUT_REGISTERS: 164,
        SIZE_MODBUS_HOLDING_REGISTERS: 85,
        SIZE_MODBUS_HOLDING_REGISTERS_RTC: 2000,
        SIZE_MODBUS_HOLDING_REGISTERS_PROTECTED: 17627,
    }),
    ...registers("IR_", inputRegisters),
    ...registerSizes(inputRegisters),
    ...registers("HR_", holdingRegisters),
    ...registerSizes(holdingRegisters),
    ...group({ FIRMWARE_VERSION: 5003, DIGITAL_OUTPUT_COUNT: 14, DIGITAL_INPUT_COUNT: 14, ANALOG_INPUT_COUNT: 8 }),
    ...group({
        IFACE_NONE: 0, IFACE_WIFI: 1, IFACE_MODEM: 2, IFACE_RS485_EXT0: 3, IFACE_RS485_EXT1: 4, IFACE_BLUETOOTH: 5,
        IFACE_SDI_EXT0: 6, IFACE_SDI_EXT1: 7, IFACE_MQTT: 8, IFACE_LORA: 9, IFACE_RS485_MORVA_EXT0: 10,
        IFACE_RS485_MORVA_EXT1: 11,
    }),
    ...table(wifiStatuses),
    ...group({
        MODULE_ENERGY_METER: 1, MODULE_SDI12: 2, MODULE_RS485: 3, MODULE_OUTPUTS: 5, MODULE_INPUTS: 7,
        MODULE_ANALOG_INPUTS: 8, MODULE_DIFF_OUTPUTS: 9, MODULE_EMPTY: 15,
    }),
    ...table(models),
    ...group({ MODBUS_GATEWAY_NONE: 0, MODBUS_GATEWAY_RS485_EXT0: 1, MODBUS_GATEWAY_RS485_EXT1: 2 }),
    ...group({
        BAUD_RATE_2400: 0, BAUD_RATE_4800: 1, BAUD_RATE_9600: 2, BAUD_RATE_14400: 3, BAUD_RATE_19200: 4,
        BAUD_RATE_38400: 5, BAUD_RATE_57600: 6, BAUD_RATE_115200: 7,
    }),
    ...group({ PARITY_NONE: 0, PARITY_EVEN: 1, PARITY_ODD: 2 }),
    ...table(ledStates),
    ...group({ SIZE_REPORT_LOG: 1000, LOG_ERASE_CONSTANT: 0x2250, LOG_EMPTY_VALUE: 0xFFFF }),
    ...group({
        ASM_LD: 0x80, ASM_LDI: 0x90, ASM_ST: 0xA0, ASM_STI: 0xB0, ASM_ST_IFNDEF: 0xC0,
        ASM_LD_LOCAL: 0xF0, ASM_LDI_LOCAL: 0xF1, ASM_ST_LOCAL: 0xF2, ASM_STI_LOCAL: 0xF3, ASM_ST_IFNDEF_LOCAL: 0xF4,
        ASM_LDL: 0x00, ASM_LDLS: 0x01, ASM_LDLF: 0x02, ASM_LDH: 0x03, ASM_CP: 0x04, ASM_FLIP: 0x05,
        ASM_JMP: 0x10, ASM_JMPC: 0x11, ASM_JMPCN: 0x12, ASM_CALL: 0x13, ASM_TASK_YIELD: 0x14,
        ASM_LDBIT: 0x20, ASM_STBIT: 0x21, ASM_LDBITI: 0x22, ASM_STBITI: 0x23,
        ASM_LDBIT_LOCAL: 0x2C, ASM_STBIT_LOCAL: 0x2D, ASM_LDBITI_LOCAL: 0x2E, ASM_STBITI_LOCAL: 0x2F,
        ASM_AND: 0x30, ASM_OR: 0x31, ASM_XOR: 0x32, ASM_COM: 0x33, ASM_NOT: 0x34,
        ASM_ADD: 0x35, ASM_SUB: 0x36, ASM_MUL: 0x37, ASM_DIV: 0x38, ASM_MOD: 0x39,
        ASM_GT: 0x40, ASM_GE: 0x41, ASM_EQ: 0x42, ASM_NE: 0x43, ASM_LE: 0x44, ASM_LT: 0x45,
        ASM_LOGICAL_AND: 0x46, ASM_LOGICAL_OR: 0x47,
        ASM_RETURN: 0x50, ASM_END: 0x51, ASM_CALLS: 0x52, ASM_POP: 0x53, ASM_TASK: 0x54, ASM_TASK_MARK: 0x55,
        ASM_TASK_END: 0x56, ASM_ALLOC: 0x57, ASM_RETURNF: 0x58,
    }),
    ...group({
        MAX_TASKS: 16,
        MAX_SCRIPT_FLOW: 8, MAX_SCRIPT_FILTER: 64, MAX_SCRIPT_ALARM: 64, MAX_SCRIPT_PID: 8, MAX_SCRIPT_TIMER: 16,
        MAX_SCRIPT_LOG_ON_CHANGE: 64,
    }),
    ...group({
        TYPE_TELEMETRY: 1, TYPE_ATTRIBUTE: 2, TYPE_SHARED: 3,
        TYPE_QUERY_READ: 4, TYPE_QUERY_WRITE: 8, TYPE_CALENDAR: 12,
        TYPE_INT: 0, TYPE_UINT: 16, TYPE_LONG: 32, TYPE_ULONG: 48, TYPE_FLOAT: 64,
        TYPE_STATIC: 128,
    }),
    ...group({
        FUNCTION_DELAY: 0, FUNCTION_DELAY_LOOP: 1, FUNCTION_SLEEP: 2, FUNCTION_RESET: 3, FUNCTION_SET_GREEN_LED: 4,
        FUNCTION_SET_RED_LED: 5, FUNCTION_SET_OUTPUT: 6, FUNCTION_GET_OUTPUT: 7, FUNCTION_GET_INPUT: 8,
        FUNCTION_SET_POWER: 9, FUNCTION_LOG: 10, FUNCTION_REPORT: 11, FUNCTION_SET_TIMEOUT: 12,
        FUNCTION_CHECK_TIMEOUT: 13, FUNCTION_SEND_SMS: 14, FUNCTION_FLOW: 15, FUNCTION_FILTER: 16, FUNCTION_WAIT: 17,
        FUNCTION_SCALE: 18, FUNCTION_PID: 19, FUNCTION_ALARM: 20, FUNCTION_INTERVAL: 21, FUNCTION_POW: 22,
        FUNCTION_LOG_E: 23, FUNCTION_LOG_10: 24, FUNCTION_COS: 25, FUNCTION_ACOS: 26, FUNCTION_SIN: 27,
        FUNCTION_ASIN: 28, FUNCTION_TAN: 29, FUNCTION_ATAN: 30, FUNCTION_SQRT: 31, FUNCTION_ABS: 32,
        FUNCTION_SUNRISE: 33, FUNCTION_SUNSET: 34, FUNCTION_LOG_ON_CHANGE: 35, FUNCTION_REPORT_ON_CHANGE: 36,
        FUNCTION_DEBUG: 37, FUNCTION_TIMER: 38,
    }),
    ...group({ SIZE_SMS_PHONE: 8, MAX_SMS_PHONES: 5, MAX_SLAVES: 32, SIZE_SLAVE: 6, MAX_QUERIES: 200, SIZE_QUERY: 4 }),
    ...group({
        QUERY_BLOCK_COILS: 0, QUERY_BLOCK_INPUTS: 1, QUERY_BLOCK_INPUT_REGISTERS: 2, QUERY_BLOCK_HOLDING_REGISTERS: 3,
        QUERY_EFENTO: 4,
    }),
    ...group({ LITTLE_ENDIAN_FORMAT: 0, BIG_ENDIAN_FORMAT: 1 }),
    ...group({ MODBUS_CONFIG_UNPROTECTED_CONSTANT: 50947 }),
    ...table(modemStatuses),
    ...table(loraStatuses),
    ...group({ LORA_CLASS_A: 0, LORA_CLASS_C: 1 }),
    ...group({
        LORA_PORT_TELEMETRY: 100, LORA_PORT_CLIENT_ATTRIBUTES: 101, LORA_PORT_SHARED_ATTRIBUTES: 102,
        // The device answers shared-attribute requests on the request port.
        LORA_PORT_SHARED_ATTRIBUTES_REQUEST: 103, LORA_PORT_SHARED_ATTRIBUTES_RESPONSE: 103,
        LORA_PORT_RPC: 104,
    }),
    ...group({ LORA_MODE_ABP: 0, LORA_MODE_OTAA: 1 }),
    ...group({
        LORA_BAND_EU433: 0, LORA_BAND_CN470: 1, LORA_BAND_RU864: 2, LORA_BAND_IN865: 3, LORA_BAND_EU868: 4,
        LORA_BAND_US915: 5, LORA_BAND_AU915: 6, LORA_BAND_KR920: 7,
    }),
    ...table(mqttStatuses),
    ...group({
        BATTERY_STATUS_CHARGING: 0, BATTERY_STATUS_CHARGED: 1, BATTERY_STATUS_NO_POWER: 2, BATTERY_STATUS_OTHER: 3,
    }),
    ...table(modemNetworks),
    ...table(modemDevices),
    ...group({ OTA_SOURCE_URL_WIFI: 101, OTA_SOURCE_URL_MODEM: 102 }),
    ...group({
        MAX_GLOBAL_VARIABLES: 2000, MAX_LOCAL_VARIABLES: 256,
        MAX_NAMED_VARIABLES: 50, SIZE_NAMED_VARIABLE: 12,
        MAX_CALENDAR_VARIABLES: 20, SIZE_CALENDAR_VARIABLE: 13,
        MAX_CALENDAR_EVENTS: 50, SIZE_CALENDAR_EVENTS: 7,
        MAX_LOCAL_CALENDAR_EVENTS: 30, SIZE_LOCAL_CALENDAR_EVENTS: 10,
    }),
    ...group({
        MQTT_FORMAT_JSON: 0, MQTT_FORMAT_ULTRALIGHT: 1, MQTT_FORMAT_THINGSBOARD: 2, MQTT_FORMAT_IMPACT: 3,
        MQTT_FORMAT_PREDIX: 4,
    }),
    ...table(ledConfigs),
    ...group({ EFENTO_TEMPERATURE: 1, EFENTO_HUMIDITY: 2, EFENTO_PRESSURE: 3, EFENTO_ONOFF: 5, EFENTO_IAQ: 6 }),
    ...group({ POWER_OFF: 0, POWER_12V: 1, POWER_24V: 2 }),
    ...group({ TIMER_TON: 0, TIMER_TOFF: 1, TIMER_TP: 2 }),
]));

export const {
    FIRMWARE_VERSION,
    MODEM_DEVICE_BG96, MODEM_DEVICE_BG95_M3, MODEM_DEVICE_EG91, MODEM_DEVICE_EG915U, MODEM_DEVICE_RAK,
    MODEM_DEVICE_EMPTY, MODEM_DEVICE_CELULAR_UNKNOWN, MODEM_DEVICE_LORA_UNKNOWN,
    MODEM_NETWORK_GSM, MODEM_NETWORK_CAT_NB1, MODEM_NETWORK_CAT_M1, MODEM_NETWORK_WCDMA, MODEM_NETWORK_LTE,
} = DeviceConstants;

const column = (rows, index) => new Map(rows.filter((row) => row[index] !== undefined).map((row) => [row[1], row[index]]));

export const modelLabels = column(models, 2);
export const wifiStatusLabels = column(wifiStatuses, 2);
export const ledStateLabels = column(ledStates, 2);
export const ledConfigLabels = column(ledConfigs, 2);
export const mqttStatusLabels = column(mqttStatuses, 2);
export const modemStatusLabels = column(modemStatuses, 2);
export const loraStatusLabels = column(loraStatuses, 2);
export const ledBlinkClasses = column(ledStates, 3);
export const ledConfigOptions = ledConfigs.map(([, v, l]) => ({ v, l }));
export const modemNames = new Map([[UNDETECTED_MODEM, "Sin detectar todavía"], ...column(modemDevices, 2)]);
export const networkNames = column(modemNetworks, 2);

export const allowedNetworks = new Map([
    [MODEM_DEVICE_BG96, [MODEM_NETWORK_GSM, MODEM_NETWORK_CAT_M1, MODEM_NETWORK_CAT_NB1]],
    [MODEM_DEVICE_BG95_M3, [MODEM_NETWORK_GSM, MODEM_NETWORK_CAT_M1, MODEM_NETWORK_CAT_NB1]],
    [MODEM_DEVICE_EG91, [MODEM_NETWORK_GSM, MODEM_NETWORK_WCDMA, MODEM_NETWORK_LTE]],
    [MODEM_DEVICE_EG915U, [MODEM_NETWORK_GSM, MODEM_NETWORK_LTE]],
]);

// A band's position in this list is its bit in the modem's lte_bands mask.
export const lteBands = [1, 2, 3, 4, 5, 7, 8, 12, 13, 18, 19, 20, 25, 26, 27, 28, 31, 39, 66, 71, 72, 73, 85];

// Positions in lteBands that a modem does not support on a network.
export const excludedBands = new Map([
    [MODEM_DEVICE_BG95_M3, new Map([
        [MODEM_NETWORK_CAT_M1, [5, 17, 19]],
        [MODEM_NETWORK_CAT_NB1, [5, 13, 14, 17]],
    ])],
    [MODEM_DEVICE_BG96, new Map([
        [MODEM_NETWORK_CAT_M1, [5, 12, 14, 16, 18, 19, 20, 21, 22]],
        [MODEM_NETWORK_CAT_NB1, [5, 12, 14, 16, 17, 18, 19, 20, 21, 22]],
    ])],
    [MODEM_DEVICE_EG91, new Map([
        [MODEM_NETWORK_LTE, [7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 21, 22]],
    ])],
    [MODEM_DEVICE_EG915U, new Map([
        [MODEM_NETWORK_LTE, [0, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 21, 22]],
    ])],
]);

const ifaceLabels = new Map([
    [DeviceConstants.IFACE_NONE, undefined],
    [DeviceConstants.IFACE_WIFI, "TCP/IP"],
    [DeviceConstants.IFACE_MODEM, "TCP/IP"],
    [DeviceConstants.IFACE_RS485_EXT0, "RS485"],
    [DeviceConstants.IFACE_RS485_EXT1, "RS485"],
    [DeviceConstants.IFACE_RS485_MORVA_EXT0, "RS485"],
    [DeviceConstants.IFACE_RS485_MORVA_EXT1, "RS485"],
    [DeviceConstants.IFACE_BLUETOOTH, "BLE"],
    [DeviceConstants.IFACE_SDI_EXT0, "SDI-12"],
    [DeviceConstants.IFACE_SDI_EXT1, "SDI-12"],
]);

// 5003 -> "v5.0.03": the digits of the zero-padded number, of which only
// the first four count.
export function formatFirmwareVersion(version) {
    if (!Number.isSafeInteger(version) || version < 0) {
        throw new TypeError(`firmware version must be a non-negative integer, got ${version}`);
    }
    const digits = String(version).padStart(4, "0");
    return `v${digits[0]}.${digits[1]}.${digits.slice(2, 4)}`;
}

const stateClass = (rows) => {
    const classes = column(rows, 3);
    return (code) => classes.get(code) ?? "disconnected";
};

export const wifiStatusClass = stateClass(wifiStatuses);
export const mqttStatusClass = stateClass(mqttStatuses);
export const modemStatusClass = stateClass(modemStatuses);
export const loraStatusClass = stateClass(loraStatuses);

// The slave-map label of an interface; none for a free slot.
export function ifaceLabel(iface) {
    return ifaceLabels.has(iface) ? ifaceLabels.get(iface) : `Iface ${iface}`;
}

// The positions in lteBands that a modem supports on a network, or none when
// the pair has no band table (the caller then hides no band).
export function supportedBands(modemType, network) {
    const excluded = excludedBands.get(modemType)?.get(network);
    if (!excluded) return undefined;
    return new Set([...lteBands.keys()].filter((position) => !excluded.includes(position)));
}
