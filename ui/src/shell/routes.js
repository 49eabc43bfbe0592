// The pages of the frame. Each tab's module is its own chunk, loaded when
// the tab is first shown.
export const DOCS_BASE = 'https://docs.tamvik.com';

const tab = (label, load) => ({ label, load });

export const routeTable = [
  {
    key: 'dashboard', title: 'Inicio', description: 'Resumen operativo del equipo.', docs: '/halvin/user-interface',
    icon: ['M3 11l9-8 9 8', 'M5 10v10h14V10'],
    tabs: [tab('Inicio', () => import('../pages/home.js'))],
  },
  {
    key: 'io', title: 'I/O', description: 'Entradas y salidas digitales, analógicas y LEDs.', docs: '/halvin/input-output',
    icon: ['M4 12h6', 'M14 12h6', 'M10 8v8', 'M14 8v8'],
    tabs: [tab('I/O', () => import('../pages/io.js'))],
  },
  {
    key: 'communications', title: 'Comunicaciones', description: 'Configuración de interfaces y protocolos de comunicación.',
    docs: '/halvin/communications',
    icon: ['M5 12a10 10 0 0 1 14 0', 'M8.5 15.5a5 5 0 0 1 7 0', 'M12 19h.01'],
    tabs: [
      tab('LAN', () => import('../pages/wifi.js')),
      tab('Serial y Modbus', () => import('../pages/serial.js')),
      tab('Módem', () => import('../pages/modem.js')),
      tab('Bluetooth / NTP', () => import('../pages/bt_ntp.js')),
      tab('MQTT', () => import('../pages/mqtt.js')),
      tab('LoRa', () => import('../pages/lora.js')),
    ],
  },
  {
    key: 'log', title: 'Log', description: 'Registros históricos del equipo.', docs: '/halvin/log',
    icon: ['M6 3h9l4 4v14H6z', 'M9 12h7', 'M9 16h7'],
    tabs: [tab('Log', () => import('../pages/log.js'))],
  },
  {
    key: 'sms', title: 'SMS', description: 'Mensajes predefinidos y números habilitados.', docs: '/halvin/sms',
    icon: ['M4 5h16v11H8l-4 4z'],
    tabs: [tab('SMS', () => import('../pages/sms.js'))],
  },
  {
    key: 'eventos', title: 'Calendario', description: 'Eventos de calendario asociados a variables tipo calendar.',
    docs: '/halvin/events',
    icon: ['M4 6h16v14H4z', 'M4 10h16', 'M8 3v5', 'M16 3v5'],
    tabs: [tab('Calendario', () => import('../pages/eventos.js'))],
  },
  {
    key: 'script', title: 'Script', description: 'Editor, variables y control de ejecución.', docs: '/halvin/script',
    icon: ['M8 7l-5 5 5 5', 'M16 7l5 5-5 5'],
    tabs: [tab('Script', () => import('../pages/script.js'))],
  },
  {
    key: 'maintenance', title: 'Mantenimiento', description: 'Debug en tiempo real y actualización de firmware.',
    docs: '/halvin/maintenance',
    icon: ['M14 6a4 4 0 0 0 5 5l-8 8a2.8 2.8 0 0 1-4-4z'],
    tabs: [
      tab('Debug', () => import('../pages/debug.js')),
      tab('Firmware', () => import('../pages/firmware.js')),
      tab('Clonar eventos', () => import('../pages/cloneLog.js')),
      tab('Crash log', () => import('../pages/crashLog.js')),
    ],
  },
];

export const routeOf = (key) => routeTable.find((route) => route.key === key);
