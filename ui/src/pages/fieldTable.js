// How the communication forms show device members and write them back,
// driven by field tables: {key, section, member, kind, absent?}.
//   flag    a switch or check box: on when the member is a non-zero number
//   text    text as typed
//   number  shown as text, written through the page's number conversion
//           (empty is 0; a text that is not a number is written as null)
//   code    a list or radio choice: the stored value as it is, so that only
//           an equal code is selected; written as a number
import { isObject } from '../configDocument.js';
import { flag, isOn, numberFromText } from './memberValues.js';

const shown = {
  flag: isOn,
  text: (value) => String(value),
  number: (value) => String(value),
  code: (value) => value,
};

const written = {
  flag,
  text: (value) => value,
  number: numberFromText,
  code: (value) => Number(value),
};

const absentOf = (field) => field.absent ?? (field.kind === 'text' ? '' : 0);

function sectionOf(sections, name) {
  if (!isObject(sections[name])) throw new TypeError('Respuesta inválida del equipo');
  return sections[name];
}

// The form's values keyed by field; a missing section, or one that is no
// object, throws, so such a reply changes nothing on the page.
export function formFromSections(fields, sections) {
  return Object.fromEntries(fields.map((field) =>
    [field.key, shown[field.kind](sectionOf(sections, field.section)[field.member] ?? absentOf(field))]));
}

// The sections to write, every member of the table in table order.
export function sectionsFromForm(fields, form) {
  const sections = {};
  for (const field of fields) (sections[field.section] ??= {})[field.member] = written[field.kind](form[field.key]);
  return sections;
}

// {disabled: {key: bool}, hidden: {key: bool}} for `keys`, all set to `when`.
export const each = (keys, when) => Object.fromEntries(keys.map((key) => [key, when]));
