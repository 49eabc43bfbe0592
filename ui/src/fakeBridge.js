// For unit tests: a window-shell bridge that records every call and answers
// through `bridge.reply(command, args)` (a value, a promise, or a throw).
export const bridge = {
  calls: [],
  reply: () => null,
  reset() {
    this.calls.length = 0;
    this.reply = () => null;
  },
};

globalThis.__TAMVIK__ = {
  invoke: async (command, args) => {
    bridge.calls.push([command, args]);
    return bridge.reply(command, args);
  },
};
