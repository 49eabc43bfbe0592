// The progress texts of a firmware update, shared by the Firmware page and
// the firmware modals.

const SLOW_KINDS = new Set(['mqtt', 'thingsboard']);

export const COMPLETE_LABEL = 'Transferencia completa';

export const pollPeriod = (kind) => (SLOW_KINDS.has(kind) ? 5000 : 2000);

const kb = (bytes) => Math.round(bytes / 1024);

// Percentage (null when the size is unknown) and label of `done` of `total` bytes.
export function transferText(done, total) {
  if (total > 0) return { percent: Math.round((done / total) * 100), label: `${kb(done)} KB de ${kb(total)} KB` };
  return { percent: null, label: `${kb(done)} KB…` };
}

// Writes a progress into the bar, percentage and label elements.
export function showTransfer({ bar, percentage, label }, done, total) {
  const { percent, label: text } = transferText(done, total);
  percentage.textContent = percent === null ? '' : `${percent}%`;
  if (percent !== null) bar.style.width = `${percent}%`;
  label.textContent = text;
}

export function showComplete({ bar, percentage, label }, text, percentText = '100%') {
  bar.style.width = '100%';
  percentage.textContent = percentText;
  label.textContent = text;
}

// What the progress view shows of a watched download's outcome. A failure
// shows the counts it ended at; without counts no label is left that still
// tells of a wait.
const WATCHED = {
  running: (view, { progress }) => {
    if (progress) showTransfer(view, progress.written, progress.total);
  },
  succeeded: (view) => showComplete(view, COMPLETE_LABEL),
  failed: (view, { counts }) => {
    if (counts?.total > 0) showTransfer(view, counts.written, counts.total);
    else if (counts) view.label.textContent = '';
  },
};

export const showWatched = (view, outcome) => WATCHED[outcome.kind](view, outcome);

// Files and URLs named eth.bin go to the Ethernet bridge module instead.
export const isBridgeName = (name) => name.toLowerCase() === 'eth.bin';
export const isBridgeUrl = (url) => isBridgeName(url.split('/').at(-1));
