// A page's reads of one module where only the newest counts: a reply that
// an older read brings late, or one that arrives after the page was left, is
// dropped.
export function latestRead(read) {
  let ticket = 0;
  let alive = true;
  return {
    // Resolves with the reply, or with null when it was dropped; rejects
    // only for the newest read.
    async next() {
      ticket += 1;
      const mine = ticket;
      const current = () => alive && mine === ticket;
      try {
        const reply = await read();
        return current() ? { reply } : null;
      } catch (error) {
        if (current()) throw error;
        return null;
      }
    },
    stop() { alive = false; },
    get alive() { return alive; },
  };
}
