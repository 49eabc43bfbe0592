// What a technician sees of a firmware update on the Firmware page.

/**
 * From now on, records what the progress card shows at each change, as
 * [ms from now, label, percentage, status line ("!" first for an error)].
 */
export const recordProgress = (app) => app.execute(`const card = document.querySelector('#content .card:nth-child(1)');
  const started = performance.now();
  const seen = [];
  window.__progressSeen = seen;
  const note = () => {
    const part = (selector) => card.querySelector(selector)?.textContent ?? '';
    const line = card.querySelector('.muted:last-child');
    const shown = [part('.fw-progress-label'), part('.fw-progress-head b'),
      (line?.className.includes('state-off') ? '!' : '') + (line?.textContent ?? '')];
    if (JSON.stringify(shown) !== JSON.stringify(seen.at(-1)?.slice(1))) seen.push([Math.round(performance.now() - started), ...shown]);
  };
  new MutationObserver(note).observe(card, { subtree: true, childList: true, characterData: true, attributes: true });`);

/** What `recordProgress` recorded so far. */
export const progressSeen = (app) => app.execute('return window.__progressSeen;');
