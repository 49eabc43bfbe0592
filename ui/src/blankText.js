// Texts that show nothing: spaces of any script, line breaks and zero-width
// characters only. The native side reads blanks with the same table.
const BLANK = /^[\t-\r \u0085\u00a0\u1680\u180e\u2000-\u200d\u2028\u2029\u202f\u205f\u2060\u3000\ufeff]*$/;

export const isBlank = (text) => BLANK.test(text);
