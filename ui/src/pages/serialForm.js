// The Serial y Modbus page's form: the `serial` and `modbus` sections.
import { DeviceConstants as C } from '../constants.js';

const choices = (rows) => rows.map(([l, v]) => ({ v, l }));

export const baudRateOptions = choices([
  ['2400', C.BAUD_RATE_2400], ['4800', C.BAUD_RATE_4800], ['9600', C.BAUD_RATE_9600], ['14400', C.BAUD_RATE_14400],
  ['19200', C.BAUD_RATE_19200], ['38400', C.BAUD_RATE_38400], ['57600', C.BAUD_RATE_57600], ['115200', C.BAUD_RATE_115200],
]);
export const parityOptions = choices([['Sin Paridad', C.PARITY_NONE], ['Paridad Par', C.PARITY_EVEN], ['Paridad Impar', C.PARITY_ODD]]);
export const gatewayOptions = choices([
  ['Sin gateway', C.MODBUS_GATEWAY_NONE], ['RS-485 Ext1', C.MODBUS_GATEWAY_RS485_EXT0], ['RS-485 Ext2', C.MODBUS_GATEWAY_RS485_EXT1],
]);

const port = (n) => [
  { key: `baud${n}`, section: 'serial', member: `baud_rate_${n}`, kind: 'code', absent: C.BAUD_RATE_9600, control: 'list', label: 'Baudrate', options: baudRateOptions },
  { key: `parity${n}`, section: 'serial', member: `parity_${n}`, kind: 'code', absent: C.PARITY_NONE, control: 'list', label: 'Paridad', options: parityOptions },
];

export const serialFields = [...port(0), ...port(1)];

export const modbusFields = [
  { key: 'slaveId', section: 'modbus', member: 'slave_id', kind: 'number', absent: 1, control: 'number', label: 'Modbus Slave ID', min: 1, max: 247 },
  { key: 'tcpPort', section: 'modbus', member: 'tcp_port', kind: 'number', absent: 502, control: 'number', label: 'Puerto Modbus TCP', min: 1, max: 65535 },
  { key: 'gateway', section: 'modbus', member: 'gateway', kind: 'code', absent: C.MODBUS_GATEWAY_NONE, control: 'radio', options: gatewayOptions },
];
