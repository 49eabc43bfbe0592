// Values last typed into a field, newest first, offered as suggestions.
const LIMIT = 8;
const key = (field) => `rtu_field_hist_${field}`;

export function readFieldHistory(field) {
  try {
    const list = JSON.parse(localStorage.getItem(key(field)) ?? '[]');
    return Array.isArray(list) ? list.filter((v) => typeof v === 'string') : [];
  } catch {
    return [];
  }
}

export function pushFieldHistory(field, value) {
  if (String(value).trim() === '') return;
  const list = [value, ...readFieldHistory(field).filter((v) => v !== value)].slice(0, LIMIT);
  localStorage.setItem(key(field), JSON.stringify(list));
}

export function attachFieldHistory(input, field) {
  const list = document.createElement('datalist');
  list.id = `hist-${field}`;
  input.setAttribute('list', list.id);
  input.parentNode.insertBefore(list, input.nextSibling);
  const fill = () => {
    list.replaceChildren(...readFieldHistory(field).map((value) => Object.assign(document.createElement('option'), { value })));
  };
  fill();
  input.addEventListener('focus', fill);
}
