// Reads of different periods on one timer. Each read keeps its own period on
// average but is sent on the tick nearest to when it falls due, so that reads
// due at about the same time wake the page, the bridge and the link once
// instead of each on its own.
export function pollOnTicks(tickMs, reads) {
  const start = Date.now();
  const due = reads.map(({ period }) => start + period);
  const timer = setInterval(() => {
    const now = Date.now();
    reads.forEach(({ period, run }, i) => {
      if (due[i] - now > tickMs / 2) return;
      // A late timer does not make up for the reads it missed.
      due[i] = due[i] + period - now > tickMs / 2 ? due[i] + period : now + period;
      run();
    });
  }, tickMs);
  return () => clearInterval(timer);
}
