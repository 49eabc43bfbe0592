// The last login of each kind, kept in web storage (passwords included, as
// the technician's own machine keeps them).

// A stored TCP/IP login that is not a JSON object is a bare host.
export function readStoredLogin(key) {
  const text = localStorage.getItem(key);
  if (text === null) return null;
  let stored;
  try {
    stored = JSON.parse(text);
  } catch {
    stored = text;
  }
  if (stored !== null && typeof stored === 'object') return stored;
  return key === 'tamvik_last_host' ? { host: String(stored) } : null;
}

export function storeLogin(key, value) {
  localStorage.setItem(key, JSON.stringify(value));
}
