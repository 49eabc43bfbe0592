// The window shell's four operations, as the pages use them. The shell injects
// window.__TAMVIK__ before any page script runs.

const shell = () => {
  if (!globalThis.__TAMVIK__) throw new Error('window shell bridge missing');
  return globalThis.__TAMVIK__;
};

/** Calls a native command; resolves with its value, rejects with its error text. */
export const invoke = (command, args = {}) => shell().invoke(command, args);

/** Subscribes to a native event; returns the function that ends the subscription. */
export const listen = (event, handler) => shell().listen(event, handler);

/** Native save dialog; resolves with the chosen path or null. */
export const saveDialog = (options) => shell().saveDialog(options);

/** Opens an http(s), mailto or tel address in the desktop's handler. */
export const openExternal = (url) => shell().openExternal(url);
