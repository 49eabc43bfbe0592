// Paging through a device history (event log, crash log), newest first, and
// reading long stretches of it in chunks.
import { newestLoad } from './pageStatus.js';

/** The entries of a range reply; a reply without a list has none. */
export const entriesOf = (reply) => (Array.isArray(reply?.entries) ? reply.entries : []);

/** A number field's value; blank is no number (Number() would read it as 0). */
export const wholeNumber = (text) => (text.trim() === '' ? NaN : Number(text));

export const pageCount = (total, size) => Math.max(1, Math.ceil(total / size));

/**
 * Reads the status with `readStatus()` and shows it with `showCounts(counts,
 * total)` before page `page` of the history is read with `readRange(from,
 * count)`, so that it stands even when that read fails: {page, pages, entries}.
 */
export async function readHistoryPage(readStatus, readRange, page, size, showCounts) {
  const counts = await readStatus();
  const total = Number(counts?.total_count) || 0;
  showCounts(counts, total);
  const range = pageWindow(total, page, size);
  const entries = entriesOf(await readRange(range.from, range.count));
  return { page: range.page, pages: pageCount(total, size), entries };
}

/**
 * `newestLoad` of one page: `load(page)` reads it with `read(page, ifCurrent)`.
 * The page asked for is not the page shown: only `draw` takes a page as
 * shown, so a failed load leaves the pager where it was.
 */
export function pageLoad(status, read, draw) {
  let asked = 1;
  const load = newestLoad(status, (ifCurrent) => read(asked, ifCurrent), draw);
  return (page) => {
    asked = page;
    return load();
  };
}

/** The range of page `page` (held within 1..pages): page 1 holds the newest entries. */
export function pageWindow(total, page, size) {
  const held = Math.min(Math.max(1, page), pageCount(total, size));
  const end = total - (held - 1) * size;
  const from = Math.max(0, end - size);
  return { page: held, from, count: end - from };
}

/** The page typed into the pager, or null when it is no whole page other than `current`. */
export function typedPage(text, pages, current) {
  const page = wholeNumber(text);
  return Number.isInteger(page) && page >= 1 && page <= pages && page !== current ? page : null;
}

export const downloadProgress = (collected, count) => `Descargando ${collected} / ${count}…`;

/**
 * Reads `count` entries from `start` with `readRange(from, n)` (resolving
 * {entries}), `chunk` at a time; `progress(collected, count)` before the
 * first read and after each. A failed read ends it with that failure.
 */
export async function readInChunks(readRange, start, count, chunk, progress) {
  const collected = [];
  progress(0, count);
  const end = start + count;
  for (let position = start; position < end; position += chunk) {
    const reply = await readRange(position, Math.min(chunk, end - position));
    collected.push(...entriesOf(reply));
    progress(collected.length, count);
  }
  return collected;
}
