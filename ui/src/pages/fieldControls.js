// Controls of the communication forms, built from their field tables (see
// fieldTable.js). Each control offers `node`, `input`, `get()`, `set(value)`
// and `setDisabled(bool)`; texts from the device are set as values, never
// as markup.
import { el } from '../dom.js';
import { renderOptions } from '../pageHelpers.js';
import { checkField, inputField, switchField } from './pageControls.js';
import { passwordInput } from './passwordBox.js';

const valueControl = (input, node, extra = {}) => ({
  node, input, get: () => input.value, set: (value) => { input.value = value; },
  setDisabled: (disabled) => { input.disabled = disabled; }, ...extra,
});

const checkControl = (input, node) => ({
  node, input, get: () => input.checked, set: (on) => { input.checked = on; },
  setDisabled: (disabled) => { input.disabled = disabled; },
});

const dataOf = (field) => ({ dataset: { field: field.key } });

function labelled(field, props, tag) {
  const { node, input } = inputField(field.label, { ...props, ...dataOf(field) }, tag);
  if (field.narrow) node.classList.add('narrow');
  return { node, input };
}

const builders = {
  text(field) {
    const { node, input } = labelled(field, { type: 'text', maxLength: field.maxLength, placeholder: field.placeholder });
    return valueControl(input, node);
  },
  number(field) {
    const { node, input } = labelled(field, { type: 'number', min: field.min, max: field.max });
    return valueControl(input, node);
  },
  password(field) {
    const box = passwordInput({ maxLength: field.maxLength, ...dataOf(field) });
    return valueControl(box.input, el('label', { class: 'field' }, el('span', { text: field.label }), box.node),
      { setDisabled: box.setDisabled });
  },
  list(field) {
    const { node, input } = labelled(field, {}, 'select');
    return valueControl(input, node, { set: (code) => { input.innerHTML = renderOptions(field.options, code); } });
  },
  switch(field) {
    const { node, input } = switchField(field.label);
    input.dataset.field = field.key;
    return checkControl(input, node);
  },
  check(field) {
    const { node, input } = checkField(field.label);
    input.dataset.field = field.key;
    return checkControl(input, node);
  },
  // One radio button per option; the checked one's code, null when none is.
  radio(field) {
    const buttons = field.options.map(({ v, l }) => ({
      v, input: el('input', { type: 'radio', name: field.key, value: String(v), dataset: { field: field.key } }), l,
    }));
    return {
      node: el('div', { class: 'radios' }, buttons.map((b) => el('label', { class: 'check' }, b.input, b.l))),
      input: buttons[0].input,
      get: () => buttons.find((b) => b.input.checked)?.input.value ?? null,
      set: (code) => buttons.forEach((b) => { b.input.checked = b.v === code; }),
      setDisabled: (disabled) => buttons.forEach((b) => { b.input.disabled = disabled; }),
    };
  },
};

// A card of the form: a heading and its controls.
export const formCard = (title, ...children) => el('div', { class: 'card span-6 form-card' }, el('h3', { text: title }), ...children);

// Controls keyed by field.
export function buildControls(fields) {
  return Object.fromEntries(fields.map((field) => [field.key, builders[field.control ?? field.kind](field)]));
}

export const fillControls = (controls, form) => Object.entries(form).forEach(([key, value]) => controls[key].set(value));

export const readControls = (controls, fields) => Object.fromEntries(fields.map((f) => [f.key, controls[f.key].get()]));

export function applyRules(controls, { disabled, hidden }) {
  for (const [key, value] of Object.entries(disabled)) controls[key].setDisabled(value);
  for (const [key, value] of Object.entries(hidden)) controls[key].node.hidden = value;
}
