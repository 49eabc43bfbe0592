// Small helpers that every page uses.

const htmlEscapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

export const escapeHtml = (value) => String(value).replace(/[&<>"']/g, (c) => htmlEscapes[c]);

// A setter that writes a text into `element` and colours it by kind.
export function statusLine(element) {
  const kinds = { ok: ' state-ok', err: ' state-off' };
  return (text, kind = '') => {
    element.textContent = text;
    element.className = `muted${kinds[kind] ?? ''}`;
  };
}

// Option markup; `current` selects by strict equality, so 1 is not "1".
export function renderOptions(options, current) {
  return options
    .map(({ v, l }) => `<option value="${escapeHtml(v)}"${v === current ? ' selected' : ''}>${escapeHtml(l)}</option>`)
    .join('');
}
