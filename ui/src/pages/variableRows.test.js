import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { compile } from '../../script/compiler.js';
import {
  addressText, canShowDate, isEditable, parseWrite, requestOf, showValue, systemElements, tabOf, viewerRows,
} from './variableRows.js';

const row = (type, extra = {}) => ({ kind: 'var', type, registers: ['int', 'uint', 'bool'].includes(type) ? 1 : 2, bit: -1, ...extra });

describe('values as the viewer shows them', () => {
  for (const [name, r, value, decimal, hex] of [
    ['negative int', row('int'), -2, '-2', 'FFFE'],
    ['uint', row('uint'), 65535, '65535', 'FFFF'],
    ['float', row('float'), 1.5, '1.5000', '0000 3FC0'],
    ['ulong', row('ulong'), 70000, '70000', '1170 0001'],
    ['negative long', row('long'), -1, '-1', 'FFFF FFFF'],
    ['bit', row('bool', { bit: 3 }), 1, '1', '0001'],
    ['missing', row('int'), undefined, '?', '?'],
  ]) test(name, () => assert.deepEqual(showValue(r, value), { decimal, hex }));

  test('dates', () => {
    const utc = { kind: 'alias', type: 'ulong', registers: 2, bit: -1, system: true, modbusAddress: 55 };
    const local = { ...utc, modbusAddress: 57 };
    const shared = row('ulong', { qualifier: 'shared' });
    assert.equal(showValue(utc, 1700000000, { asDate: true }).decimal, '2023-11-14 22:13:20 UTC');
    assert.equal(showValue(local, 1700000000, { asDate: true }).decimal, '2023-11-14 22:13:20');
    assert.equal(showValue(shared, 1700000000, { asDate: true, timezone: -3 }).decimal, '2023-11-14 19:13:20');
    assert.equal(showValue(shared, 5000, { asDate: true, timezone: -3 }).decimal, '5000');
    assert.deepEqual([utc, local, shared, row('ulong')].map(canShowDate), [true, true, true, false]);
  });
});

test('writes: numbers only, 0 or 1 into a bit', () => {
  assert.deepEqual(['12', ' -3.5 ', 'x', '', '2'].map((t) => parseWrite(row('int'), t)), [12, -3.5, null, null, 2]);
  assert.deepEqual(['0', '1', '2'].map((t) => parseWrite(row('bool', { bit: 1 }), t)), [0, 1, null]);
});

test('rows of a compile: elements, aliases, qualifiers, addresses and requests', () => {
  const result = compile([
    'telemetry int t[2,2];', 'shared ulong s;', 'calendar int c = 1;', 'int x[2];', 'alias b as x.5;', 'alias u as unix_ts_utc;',
    'task { x[0] = 1; }',
  ].join('\n'));
  assert.equal(result.success, true, JSON.stringify(result.errors));
  const rows = viewerRows(result);
  const byName = new Map(rows.map((r) => [r.name, r]));
  assert.deepEqual(rows.map((r) => r.name), ['t[0,0]', 't[0,1]', 't[1,0]', 't[1,1]', 's', 'c', 'x[0]', 'x[1]', 'b', 'u']);
  assert.deepEqual(rows.map(tabOf), ['tas', 'tas', 'tas', 'tas', 'tas', 'calendar', 'others', 'others', 'others', 'others']);
  assert.deepEqual(rows.map(isEditable), [true, true, true, true, false, false, true, true, true, false]);
  const x1 = byName.get('x[1]');
  assert.equal(addressText(x1), `HR ${1000 + x1.address}`);
  assert.equal(addressText(byName.get('b')), `HR ${1000 + byName.get('x[0]').address}.5`);
  assert.equal(addressText(byName.get('u')), 'IR 55');
  assert.deepEqual(requestOf(byName.get('b')), { address: byName.get('x[0]').address, varType: 16, system: false, bit: 5 });
  assert.deepEqual(requestOf(byName.get('u')), { address: byName.get('u').address, varType: 48, system: true });
  assert.deepEqual(requestOf(byName.get('s')), { address: byName.get('s').address, varType: 48, system: false });
});

test('system elements: one per array element with its registers', () => {
  const pulses = systemElements.filter((r) => r.name.startsWith('pulses['));
  assert.ok(pulses.length > 1);
  assert.equal(pulses[1].modbusAddress - pulses[0].modbusAddress, 2);
  assert.equal(pulses[1].address - pulses[0].address, 2);
  assert.equal(addressText(systemElements.find((r) => r.name === 'hours')).slice(0, 3), 'HR ');
  assert.equal(systemElements.some(isEditable), false);
});
