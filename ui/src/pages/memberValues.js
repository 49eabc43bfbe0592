// How the configuration forms read device members and turn fields back
// into members.

// A switch is on for any member other than 0, so the text "1" counts too.
export const isOn = (value) => Number(value ?? 0) !== 0;

export const flag = (on) => (on ? 1 : 0);

export const textOf = (value) => (value === undefined || value === null ? '' : String(value));

// The script's own conversion: "" is 0; a text that is not a number is
// written as null, never as a number the user did not type.
export function numberFromText(text) {
  const value = Number(text);
  return Number.isNaN(value) ? null : value;
}

// A code's label, or "Estado {code}" for a code without one.
export const codeLabel = (labels, code) => labels.get(code) ?? `Estado ${code}`;

// Options of a list from [code, label] pairs.
export const optionsOf = (pairs) => pairs.map(([v, l]) => ({ v, l }));

// Session kinds whose device can be asked for its live state.
export const LIVE_KINDS = new Set(['tcp', 'thingsboard', 'bt', 'mqtt']);

export const STATE_POLL_MS = 8000;

// A configuration reply as a section; anything else must not fill the form
// with defaults.
export function configSection(reply) {
  if (typeof reply !== 'object' || reply === null || Array.isArray(reply)) throw new Error('Respuesta inválida del equipo');
  return reply;
}
