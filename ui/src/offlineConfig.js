// The configuration document of an offline session: its defaults and how a
// module read or write maps onto its sections.

const debounceDefaults = Object.fromEntries(Array.from({ length: 14 }, (_, n) => [`debounce_input_${n}`, 50]));

export function defaultOfflineConfig() {
  return {
    wifi_ap: { enabled: 0, ssid: '', password: '', hide_ssid: 0 },
    wifi_sta: {
      enabled: 0, ethernet: 0, ssid: '', password: '', use_static_ip: 0,
      ip: '0.0.0.0', subnet: '255.255.255.0', gateway: '0.0.0.0',
    },
    lora: {
      on_at_startup: 0, band: 0, class: 0, activation: 0, appeui: '', appkey: '', devaddr: '',
      nwkskey: '', appskey: '', mask: 0, datarate: 0, adr: 0, txpower: 0, confirm: 0,
    },
    modem: {
      use_data: 0, use_sms: 0, use_gps: 0, on_at_startup: 0, network: 0, pin: 0,
      apn: '', user: '', password: '', lte_bands: 0, accept_connections: 0,
    },
    mqtt: {
      iface: 0, format: 0, uri: '', client_id: '', user: '', password: '',
      telemetry_topic: '', attribute_topic: '', rpc_topic: '', watchdog: 60, certificate: '',
    },
    ntp: { iface: 0, server: 'pool.ntp.org', timezone: 0 },
    serial: { baud_rate_0: 2, parity_0: 0, baud_rate_1: 2, parity_1: 0 },
    modbus: { slave_id: 1, tcp_port: 502, gateway: 0 },
    sms: { phones: [], messages: [], incoming: 0 },
    bluetooth: { enabled: 0, name: 'Halvin', pin: 7395 },
    io: { analog_inputs_type: 0, green_led: 0, red_led: 0, ...debounceDefaults },
    script: { run: 0, asm: '', code: '', _source: '' },
  };
}

const sectionOf = (module) => (module === 'bt' ? 'bluetooth' : module);

// Absent values are removed so that the saved file does not name them.
function assignSection(document, name, value) {
  if (value === undefined) delete document[name];
  else document[name] = value;
}

export function readOfflineModule(module, document) {
  switch (module) {
    case 'wifi':
      return { wifi_ap: document.wifi_ap ?? {}, wifi_sta: document.wifi_sta ?? {} };
    case 'mqtt_cert':
      return { certificate: document.mqtt?.certificate ?? '' };
    default:
      return document[sectionOf(module)] ?? {};
  }
}

export function writeOfflineModule(module, data, document) {
  switch (module) {
    case 'wifi':
      assignSection(document, 'wifi_ap', data?.wifi_ap);
      assignSection(document, 'wifi_sta', data?.wifi_sta);
      break;
    case 'script':
      document.script = { ...(document.script ?? {}), ...(data?.script ?? {}) };
      break;
    default:
      assignSection(document, sectionOf(module), data?.[sectionOf(module)]);
  }
}
