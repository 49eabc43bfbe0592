// Texts that show nothing: spaces of any script, line breaks, zero-width
// characters, bidi controls and marks without a base (nonspacing and
// enclosing) only. The native side reads blanks the same way; both are
// checked against core/blank_text_table.json.
const BLANK = /^[\t-\r \u0085\u00a0\u061c\u1680\u180e\u2000-\u200f\u2028-\u202f\u205f\u2060\u2066-\u2069\u3000\ufeff\p{Mn}\p{Me}]*$/u;

export const isBlank = (text) => BLANK.test(text);
