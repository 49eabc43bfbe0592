// What a technician sees of a firmware update on the Firmware page.

/**
 * From now on, records what the progress card shows at each change, as
 * [ms from now, label, percentage, status line ("!" first for an error)],
 * followed by the status line of the card `alsoCard` when one is named.
 */
export const recordProgress = (app, alsoCard = null) => app.execute(`const card = document.querySelector('#content .card:nth-child(1)');
  const also = arguments[0] && document.querySelector(arguments[0]);
  const started = performance.now();
  const seen = [];
  window.__progressSeen = seen;
  const lineOf = (inCard) => {
    const line = inCard.querySelector('.muted:last-child');
    return (line?.className.includes('state-off') ? '!' : '') + (line?.textContent ?? '');
  };
  const note = () => {
    const part = (selector) => card.querySelector(selector)?.textContent ?? '';
    const shown = [part('.fw-progress-label'), part('.fw-progress-head b'), lineOf(card), ...(also ? [lineOf(also)] : [])];
    if (JSON.stringify(shown) !== JSON.stringify(seen.at(-1)?.slice(1))) seen.push([Math.round(performance.now() - started), ...shown]);
  };
  for (const watched of [card, also].filter(Boolean)) {
    new MutationObserver(note).observe(watched, { subtree: true, childList: true, characterData: true, attributes: true });
  }`, alsoCard);

/** What `recordProgress` recorded so far. */
export const progressSeen = (app) => app.execute('return window.__progressSeen;');
