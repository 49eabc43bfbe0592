import assert from 'node:assert/strict';
import { test } from 'node:test';
import { DeviceConstants as C } from '../constants.js';
import { analogValue, formFromSection, sectionFromForm, visibleRows } from './ioLayout.js';

const rows = (info) => Object.fromEntries(Object.entries(visibleRows(info)).map(([k, v]) => [k, [...v]]));

test('rows shown by model and extension modules', () => {
  assert.deepEqual(rows({ model: C.MODEL_IP68_V1, ext0: C.MODULE_EMPTY, ext1: C.MODULE_EMPTY }), { din: [0, 1], dout: [0], ain: [0, 1] });
  assert.deepEqual(rows({ model: C.MODEL_DIN_V2, ext0: C.MODULE_DIFF_OUTPUTS, ext1: C.MODULE_INPUTS }), {
    din: [0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 13], dout: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9], ain: [0, 1],
  });
  assert.deepEqual(rows({ model: C.MODEL_IP68_V0, ext0: C.MODULE_OUTPUTS, ext1: C.MODULE_ANALOG_INPUTS }), {
    din: [0, 1], dout: [0, 8, 9, 10], ain: [0, 1, 5, 6, 7],
  });
});

test('analog values by mode, held to a full bar', () => {
  assert.deepEqual(analogValue({ ain: [25000], analog_inputs_type: 1 }, 0), { text: '25.00 mA', percent: 100 });
  assert.deepEqual(analogValue({ ain: [0, 5000], analog_inputs_type: 1 }, 1), { text: '5.00 V', percent: 50 });
  assert.deepEqual(analogValue({}, 3), { text: '0.00 V', percent: 0 });
});

test('the saved section carries every input and type bit, hidden ones included', () => {
  const form = formFromSection({ analog_inputs_type: 0b10000001, green_led: 2, debounce_input_13: 70 });
  assert.deepEqual(form.analogTypes, [1, 0, 0, 0, 0, 0, 0, 1]);
  assert.equal(form.redLed, 0);
  const section = sectionFromForm({ ...form, analogTypes: form.analogTypes.map(String), debounce: [...form.debounce.slice(0, 13).map(String), ''] });
  assert.deepEqual(Object.keys(section), ['analog_inputs_type', 'green_led', 'red_led',
    ...Array.from({ length: 14 }, (_, n) => `debounce_input_${n}`)]);
  assert.equal(section.analog_inputs_type, 0b10000001);
  assert.equal(section.debounce_input_13, 0);
  assert.equal(section.green_led, 2);
});
