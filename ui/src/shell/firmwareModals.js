// The firmware update offered at login: to a device whose firmware differs
// from the one this interface belongs to, and to one so old that only
// Modbus TCP answers. Both send the image packaged with the program.
import { listen } from '../bridge.js';
import { FIRMWARE_VERSION, formatFirmwareVersion } from '../constants.js';
import {
  endOtaServing, getStatus, otaFromFile, otaLegacy, readBundledFirmware,
} from '../deviceApi.js';
import { byId, el } from '../dom.js';
import { COMPLETE_LABEL, showComplete, showTransfer } from '../pages/otaProgress.js';
import {
  detachView, endWatch, readBaseline, sessionStatus, watchUpdate,
} from '../pages/otaWatch.js';
import { currentSession, sessionKind } from '../session.js';
import { navigateTo } from './frame.js';

const POLL_MS = 1000;
const BUNDLED_NAME = 'rtu.bin';
const READING = 'Leyendo archivo de firmware…';
const TRANSFERRING = 'Transfiriendo firmware al dispositivo…';

const bold = (text) => el('b', { text });
const versionText = (version) => (Number.isSafeInteger(version) && version >= 0 ? formatFirmwareVersion(version) : String(version));

// One modal layer, built on first use and kept hidden between uses.
function modalLayer(id, heading) {
  const existing = byId(id);
  if (existing) return existing.parts;
  const parts = {
    text: el('p', { class: 'modal-message' }),
    label: el('div'),
    percentage: el('b'),
    bar: el('div', { class: 'progress-fill', style: { width: '0%' } }),
    status: el('p', { class: 'muted' }),
    cancel: el('button', { type: 'button', class: 'btn' }),
    confirm: el('button', { type: 'button', class: 'btn primary' }),
  };
  parts.block = el('div', { class: 'fw-modal-progress' },
    el('div', { class: 'row fw-progress-head' }, parts.label, parts.percentage), el('div', { class: 'progress' }, parts.bar));
  const layer = el('div', { class: 'modal', id, hidden: true },
    el('div', { class: 'card modal-card', style: { width: 'min(480px, 100%)' } },
      el('h3', { class: 'modal-title', text: heading }), parts.text, parts.block, parts.status,
      el('div', { class: 'modal-actions' }, parts.cancel, parts.confirm)));
  layer.parts = parts;
  parts.layer = layer;
  parts.setStatus = (text, error = false) => {
    parts.status.textContent = text;
    parts.status.className = error ? 'error' : 'muted';
  };
  parts.enable = (both) => {
    parts.cancel.disabled = false;
    parts.confirm.disabled = !both;
  };
  parts.fail = (text) => {
    parts.block.hidden = true;
    parts.setStatus(text, true);
    parts.enable(true);
  };
  parts.cancel.addEventListener('click', () => {
    layer.hidden = true;
    parts.onClose?.();
  });
  parts.confirm.addEventListener('click', () => parts.onConfirm());
  document.body.append(layer);
  return parts;
}

// Fills a modal for a new opening: progress hidden, status empty, buttons enabled.
function openModal(parts, { text, label, percentage, cancel, confirm, onConfirm }) {
  parts.text.replaceChildren(...text);
  parts.label.textContent = label;
  parts.percentage.textContent = percentage;
  parts.bar.style.width = '0%';
  parts.block.hidden = true;
  parts.setStatus('');
  parts.cancel.textContent = cancel;
  parts.confirm.textContent = confirm;
  parts.enable(true);
  parts.onConfirm = onConfirm;
  parts.onClose = null;
  parts.layer.hidden = false;
}

// The version-mismatch update as its outcome goes: a failure the device
// may still recover from frees both buttons, and a later success replaces it.
const UPDATE_NOW = {
  running: (parts, { progress }) => {
    if (progress?.total > 0) showTransfer(parts, progress.written, progress.total);
  },
  succeeded: (parts) => {
    parts.block.hidden = false;
    showComplete(parts, 'Archivo enviado al dispositivo');
    parts.setStatus('El dispositivo está grabando el firmware y se reiniciará automáticamente.');
    parts.cancel.textContent = 'Cerrar';
    parts.enable(false);
  },
  failed: (parts, { text }) => parts.fail(text),
};

async function updateNow(parts) {
  if (sessionKind() !== 'tcp') {
    parts.layer.hidden = true;
    navigateTo('maintenance', 1);
    return;
  }
  // The update and its watch belong to the session of the click.
  const session = currentSession();
  endWatch();
  parts.cancel.disabled = true;
  parts.confirm.disabled = true;
  parts.setStatus(READING);
  parts.label.textContent = 'Iniciando transferencia…';
  parts.block.hidden = false;
  try {
    const image = await readBundledFirmware();
    parts.setStatus(TRANSFERRING);
    const status = sessionStatus(session);
    const view = (outcome) => UPDATE_NOW[outcome.kind](parts, outcome);
    // A closed modal is no view: an end it missed is told on the Firmware page.
    parts.onClose = () => detachView(view);
    watchUpdate({
      session, status, period: POLL_MS, baseline: await readBaseline(status), kind: 'modal',
      serve: () => otaFromFile(image, BUNDLED_NAME), imageSize: image.length, onOutcome: view,
    });
  } catch (error) {
    parts.fail(error.message);
  }
}

export function openVersionMismatchModal(version) {
  const parts = modalLayer('versionMismatchModal', 'Versión de firmware distinta');
  openModal(parts, {
    text: ['El Halvin al que nos estamos conectando tiene el firmware versión ', bold(versionText(version)),
      ', pero esta aplicación está hecha para la versión ', bold(versionText(FIRMWARE_VERSION)),
      '. Algunas funcionalidades podrían no funcionar correctamente.'],
    label: 'Iniciando transferencia…',
    percentage: '',
    cancel: 'Conectar y actualizar más tarde',
    confirm: 'Actualizar ahora',
    onConfirm: () => updateNow(parts),
  });
}

// Started after every online login; a failed status read opens nothing.
export async function checkFirmwareVersion() {
  try {
    const { version } = await getStatus();
    if (typeof version === 'number' && version !== FIRMWARE_VERSION) openVersionMismatchModal(version);
  } catch {
    // Nothing to compare.
  }
}

async function updateLegacy(parts, host) {
  endWatch();
  parts.cancel.disabled = true;
  parts.confirm.disabled = true;
  parts.setStatus(READING);
  let unlisten = () => {};
  let serving = false;
  try {
    unlisten = await listen('ota-progress', ({ payload }) => {
      parts.block.hidden = false;
      if (payload.total > 0) showTransfer(parts, payload.sent, payload.total);
    });
    const image = await readBundledFirmware();
    parts.setStatus(TRANSFERRING);
    serving = true;
    await otaLegacy(host, image);
    parts.block.hidden = false;
    showComplete(parts, COMPLETE_LABEL);
    parts.setStatus('Descarga completada. El dispositivo se está reiniciando. Cuando termine reconectá normalmente.');
    parts.cancel.textContent = 'Cerrar';
    parts.cancel.disabled = false;
  } catch (error) {
    parts.fail(error.message);
  } finally {
    unlisten();
    // Told how it ended: nothing more is served to anyone.
    if (serving) endOtaServing().catch(() => {});
  }
}

export function openLegacyFirmwareModal(host, version) {
  const parts = modalLayer('legacyFwModal', 'Firmware antiguo detectado');
  openModal(parts, {
    text: ['El dispositivo al que se quiere conectar tiene una versión de firmware vieja (', bold(String(version)),
      '). Si quiere actualizar el firmware haga clic en ', bold('Actualizar'), '.'],
    label: 'Transfiriendo…',
    percentage: '0%',
    cancel: 'No actualizar',
    confirm: 'Actualizar',
    onConfirm: () => updateLegacy(parts, host),
  });
}
