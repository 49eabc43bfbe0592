// What the "Crash log" page shows of each restart, and its JSON export.

export const CRASH_JSON_FILTER = { name: 'JSON', extensions: ['json'] };
// Before 2020 the device's clock had not been set since that boot.
const RELIABLE_FROM = 1577836800;
const UNRELIABLE = '(hora no confiable — reloj sin sincronizar en ese boot)';

/** A crash time in the web view's locale, or the note that the clock was not set. */
export function formatCrashTime(t, locale) {
  if (!t || t < RELIABLE_FROM) return UNRELIABLE;
  return new Date(t * 1000).toLocaleString(locale);
}

export const heapText = (bytes) => (Number.isFinite(bytes) ? `${Math.round(bytes / 1024)} KB` : '—');

/**
 * The cells of one crash, in column order, as plain data: {text} with an
 * optional `style` ("bold", "code", "trace", "grey") and a second line `sub`.
 */
export function crashCells(entry, locale) {
  const repeated = Boolean(entry.repeat_count);
  const core = entry.has_coredump === true;
  const trace = Array.isArray(entry.backtrace) ? entry.backtrace.join(' ') : '';
  return [
    { text: String(entry.sequence ?? '') },
    {
      text: formatCrashTime(entry.unix_time, locale),
      sub: repeated ? `última: ${formatCrashTime(entry.last_unix_time ?? 0, locale)}` : undefined,
    },
    { text: String(entry.reset_reason ?? '') },
    repeated ? { text: String(entry.repeat_count + 1), style: 'bold' } : { text: '1' },
    { text: entry.task_name ? String(entry.task_name) : '—' },
    core ? { text: String(entry.pc ?? ''), style: 'code' } : { text: '—' },
    core ? { text: trace, style: 'trace' } : { text: 'sin core dump', style: 'grey' },
    { text: String(entry.fw_version ?? '') },
    { text: String(entry.elf_sha256 ?? ''), style: 'code' },
    { text: heapText(entry.free_heap) },
  ];
}

/** The export file: the export time, the counts, then every entry as the device sent it. */
export function buildCrashLogJson({ exportedAt, bootCount, totalCount, entries }) {
  return JSON.stringify({
    exported_at: exportedAt.toISOString(), boot_count: bootCount ?? null, total_count: totalCount, entries,
  }, null, 2);
}
