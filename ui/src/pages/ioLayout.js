// Which I/O rows a device has, by model and extension modules, and how the
// page reads and writes the `io` configuration section.
import { DeviceConstants as C } from '../constants.js';

export const { ANALOG_INPUT_COUNT, DIGITAL_INPUT_COUNT, DIGITAL_OUTPUT_COUNT } = C;

const DIN_MODELS = new Set([C.MODEL_DIN_V0, C.MODEL_DIN_V1, C.MODEL_DIN_V2]);
const always = () => true;
const din = ({ model }) => DIN_MODELS.has(model);
const slot = (ext, ...modules) => (info) => modules.includes(info[ext]);

// [list, first row, last row, shown when]
const visibility = [
  ['din', 0, 1, always],
  ['din', 2, 7, din],
  ['din', 8, 10, slot('ext0', C.MODULE_INPUTS)],
  ['din', 11, 13, slot('ext1', C.MODULE_INPUTS)],
  ['dout', 0, 0, always],
  ['dout', 1, 7, din],
  ['dout', 8, 9, slot('ext0', C.MODULE_OUTPUTS, C.MODULE_DIFF_OUTPUTS)],
  ['dout', 10, 10, slot('ext0', C.MODULE_OUTPUTS)],
  ['dout', 11, 12, slot('ext1', C.MODULE_OUTPUTS, C.MODULE_DIFF_OUTPUTS)],
  ['dout', 13, 13, slot('ext1', C.MODULE_OUTPUTS)],
  ['ain', 0, 1, always],
  ['ain', 2, 4, slot('ext0', C.MODULE_ANALOG_INPUTS)],
  ['ain', 5, 7, slot('ext1', C.MODULE_ANALOG_INPUTS)],
];

// {din, dout, ain}: the row numbers shown for {model, ext0, ext1}.
export function visibleRows(info) {
  const shown = { din: new Set(), dout: new Set(), ain: new Set() };
  for (const [list, first, last, when] of visibility) {
    if (!when(info)) continue;
    for (let i = first; i <= last; i += 1) shown[list].add(i);
  }
  return shown;
}

const bit = (mask, n) => ((Number(mask) || 0) >>> n) & 1;

// Text and bar width of analog input n: thousandths of a volt (0-10 V) or
// of a milliampere (4-20 mA) when the input's bit is set.
export function analogValue(io, n) {
  const current = bit(io.analog_inputs_type, n) === 1;
  const value = (Number(io.ain?.[n]) || 0) / 1000;
  const percent = Math.min(100, Math.max(0, (value / (current ? 20 : 10)) * 100));
  return { text: `${value.toFixed(2)} ${current ? 'mA' : 'V'}`, percent };
}

export const analogTypeOptions = [{ v: 0, l: '0–10 V' }, { v: 1, l: '4–20 mA' }];

// The form's values from an `io` section; absent members read as 0.
export function formFromSection(section = {}) {
  return {
    analogTypes: Array.from({ length: ANALOG_INPUT_COUNT }, (_, n) => bit(section.analog_inputs_type, n)),
    greenLed: Number(section.green_led ?? 0),
    redLed: Number(section.red_led ?? 0),
    debounce: Array.from({ length: DIGITAL_INPUT_COUNT }, (_, n) => Number(section[`debounce_input_${n}`] ?? 0)),
  };
}

// The `io` section to write, hidden rows included; an empty field is 0.
export function sectionFromForm({ analogTypes, greenLed, redLed, debounce }) {
  const section = {
    analog_inputs_type: analogTypes.reduce((mask, type, n) => (Number(type) === 1 ? mask | (1 << n) : mask), 0),
    green_led: Number(greenLed),
    red_led: Number(redLed),
  };
  debounce.forEach((value, n) => { section[`debounce_input_${n}`] = Number(value) || 0; });
  return section;
}
