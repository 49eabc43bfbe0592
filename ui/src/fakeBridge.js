// For unit tests: a window-shell bridge that records every call and answers
// through `bridge.reply(command, args)` (a value, a promise, or a throw);
// `bridge.emit(event, payload)` sends a native event to its listeners.
const listeners = new Map();

export const bridge = {
  calls: [],
  reply: () => null,
  reset() {
    this.calls.length = 0;
    this.reply = () => null;
  },
  emit(event, payload) {
    for (const handler of listeners.get(event) ?? []) handler({ event, payload });
  },
  listening: (event) => listeners.get(event)?.size ?? 0,
};

globalThis.__TAMVIK__ = {
  invoke: async (command, args) => {
    bridge.calls.push([command, args]);
    return bridge.reply(command, args);
  },
  listen: (event, handler) => {
    if (!listeners.has(event)) listeners.set(event, new Set());
    const entry = (message) => handler(message);
    listeners.get(event).add(entry);
    return () => { listeners.get(event).delete(entry); };
  },
};

// Leaves each call of the `held` commands waiting until the test settles it
// through the returned map (command -> {resolve, reject}); the rest get `answer`.
export function holdReplies(held, answer = () => null) {
  const pending = new Map();
  bridge.reply = (command, args) => (held.includes(command)
    ? new Promise((resolve, reject) => { pending.set(command, { resolve, reject }); })
    : answer(command, args));
  return pending;
}

// Lets the event loop turn until `done()` holds, at most `limit` turns; returns `done()`.
export async function turnUntil(done, limit = 50) {
  for (let i = 0; i < limit && !done(); i += 1) await new Promise((resolve) => { setImmediate(resolve); });
  return done();
}
