// Plain-text search of the find panel.

export const MAX_MATCHES = 5000;

export function findMatches(text, query, caseSensitive) {
  if (query === '') return [];
  const haystack = caseSensitive ? text : text.toLowerCase();
  const needle = caseSensitive ? query : query.toLowerCase();
  const matches = [];
  let from = haystack.indexOf(needle);
  while (from >= 0 && matches.length < MAX_MATCHES) {
    matches.push({ from, to: from + needle.length });
    from = haystack.indexOf(needle, from + needle.length);
  }
  return matches;
}

// The first match that starts at or after `pos`, else the first; −1 for none.
export function currentIndex(matches, pos) {
  if (matches.length === 0) return -1;
  const index = matches.findIndex((m) => m.from >= pos);
  return index < 0 ? 0 : index;
}

export function counterText(query, matches, current) {
  if (query === '') return '';
  if (matches.length === 0) return 'Sin resultados';
  return `${current + 1}/${matches.length}`;
}

export const replacedText = (n) => `${n} ${n === 1 ? 'reemplazo' : 'reemplazos'}`;

export const wrapIndex = (index, step, count) => (index + step + count) % count;
