// What the editor shows of a compile result: the marked lines, the error
// navigator's lines and the toast text.

const plural = (n, one, many) => (n === 1 ? one : many);
const located = (d) => (d.line > 0 ? `Línea ${d.line}: ${d.message}` : d.message);

function toastOf(result) {
  const { errors, warnings } = result;
  if (!result.success) {
    let text = errors.length === 1 ? `✗ ${located(errors[0])}` : `✗ ${errors.length} errores de compilación`;
    if (warnings.length > 0) text += `\n⚠ además, ${warnings.length} ${plural(warnings.length, 'aviso', 'avisos')}`;
    return { text, warning: false };
  }
  const text = warnings.length === 1 ? `⚠ ${located(warnings[0])}` : `⚠ ${warnings.length} avisos de compilación`;
  return { text, warning: true };
}

// null clears the display; otherwise {diagnostics, lines, toast}.
export function compileDiagnostics(result, lineCount) {
  const shown = result.success ? result.warnings : result.errors;
  if (shown.length === 0) return null;
  const entries = [
    ...result.errors.map((d) => ({ ...d, warning: false })),
    ...result.warnings.map((d) => ({ ...d, warning: true })),
  ];
  const diagnostics = entries.filter((d) => d.line >= 1 && d.line <= lineCount)
    .map(({ line, message, warning }) => ({ line, message, warning }));
  const lines = [...new Set(diagnostics.map((d) => d.line))].sort((a, b) => a - b);
  return { diagnostics, lines, toast: toastOf(result) };
}

// The navigator's next position from `position` (−1 before the first move).
export const stepPosition = (position, step, count) => (((position + step) % count) + count) % count;

export const navigatorText = (position, count) => `${position + 1}/${count}`;

// The cursor line's tooltip: the messages joined, and whether all are warnings.
export function lineTooltip(diagnostics, line) {
  const here = diagnostics.filter((d) => d.line === line);
  if (here.length === 0) return null;
  return { text: here.map((d) => d.message).join(' / '), warning: here.every((d) => d.warning) };
}
