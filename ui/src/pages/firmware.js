// Firmware page: update the device from a file, from the image packaged
// with the program, or from a URL, and follow the download.
import { FIRMWARE_VERSION } from '../constants.js';
import { getStatus, otaFromFile, readBundledFirmware, startOta } from '../deviceApi.js';
import { el } from '../dom.js';
import { warningConfirm } from '../modals.js';
import { statusLine } from '../pageHelpers.js';
import { currentSession, sessionKind } from '../session.js';
import { counts } from './otaOutcome.js';
import {
  isBridgeName, isBridgeUrl, pollPeriod, showComplete, showTransfer, showWatched,
} from './otaProgress.js';
import {
  attachView, detachView, endWatch, followServing, readBaseline, sessionStatus, watchUpdate,
} from './otaWatch.js';

const LIVE = new Set(['tcp', 'bt', 'mqtt', 'thingsboard']);
const BUNDLED_NAME = 'rtu.bin';
const FLASHING = 'El dispositivo está grabando el firmware y se reiniciará automáticamente.';
const URL_DONE = 'Descarga completa. El dispositivo se reiniciará automáticamente.';
const RESUMED_DONE = 'Firmware actualizado. El dispositivo se reiniciará automáticamente.';

// What a finished transfer shows, for the device itself and for the bridge.
const sent = {
  device: { label: 'Archivo enviado al dispositivo', status: FLASHING },
  bridge: { label: 'Archivo enviado al módulo bridge', status: 'El bridge está grabando el firmware y se reiniciará automáticamente.' },
};

const card = (cls, title, ...content) => el('div', { class: `card ${cls}` }, el('h3', { text: title }), ...content);
const button = (text, cls = 'btn') => el('button', { type: 'button', class: cls, text });

// The card "Estado de actualización": idle text or label, percentage, bar and status.
function progressCard() {
  const body = el('div');
  const view = {
    card: card('span-12', 'Estado de actualización', body),
    label: el('div', { class: 'fw-progress-label' }),
    percentage: el('b'),
    bar: el('div', { class: 'progress-fill', style: { width: '0%' } }),
    statusText: el('div', { class: 'muted' }),
  };
  view.setStatus = statusLine(view.statusText);
  view.reset = () => body.replaceChildren(el('p', { class: 'muted', text: 'No hay actualización en curso.' }));
  view.show = (labelText) => {
    view.label.textContent = 'Iniciando…';
    view.percentage.textContent = '';
    view.bar.style.width = '0%';
    view.setStatus('');
    body.replaceChildren(el('div', { class: 'row fw-progress-head' }, view.label, view.percentage),
      el('div', { class: 'progress' }, view.bar), view.statusText);
    if (labelText) view.label.textContent = labelText;
  };
  view.reset();
  return view;
}

function drawPage(container, tcp) {
  const n = { progress: progressCard() };
  n.urlField = el('input', { type: 'url', placeholder: 'https://ejemplo.com/firmware/rtu.bin' });
  n.urlUpdate = button('Actualizar firmware', 'btn primary');
  n.urlUpdate.disabled = true;
  n.urlStatus = el('div', { class: 'muted' });
  const urlCard = card(tcp ? 'span-6' : 'span-12', 'Desde URL',
    el('p', { class: 'muted', text: 'Ingresá la URL de un archivo .bin accesible desde la red del Halvin. El dispositivo lo descarga directamente.' }),
    el('label', { class: 'field' }, 'URL del firmware', n.urlField),
    el('div', { class: 'row fw-actions' }, n.urlUpdate), n.urlStatus);
  const cards = [n.progress.card];
  if (tcp) {
    n.fileInput = el('input', { type: 'file', accept: '.bin', hidden: true });
    n.choose = button('Elegir archivo');
    n.latest = button('Actualizar con última versión');
    n.latest.hidden = true;
    n.fileName = el('input', { readOnly: true, placeholder: 'No se eligió ningún archivo' });
    n.fileUpdate = button('Actualizar firmware', 'btn primary');
    n.fileUpdate.disabled = true;
    n.fileStatus = el('div', { class: 'muted' });
    cards.push(card('span-6', 'Desde archivo',
      el('p', { class: 'muted', text: 'Seleccioná un archivo .bin. El configurador lo sirve localmente y el Halvin lo descarga por la misma red. Un archivo llamado eth.bin se envía en cambio al módulo bridge Ethernet.' }),
      n.fileInput, el('div', { class: 'row' }, n.choose, n.latest), n.fileName,
      el('div', { class: 'row fw-actions' }, n.fileUpdate), n.fileStatus));
  }
  cards.push(urlCard);
  container.append(el('div', { class: 'grid' }, cards));
  return n;
}

export function mount(container) {
  const kind = sessionKind();
  if (!LIVE.has(kind)) {
    container.append(el('div', { class: 'card' },
      el('p', { class: 'muted', text: 'Esta funcionalidad solo está disponible en modos conectados.' })));
    return;
  }
  const tcp = kind === 'tcp';
  const n = drawPage(container, tcp);
  const progress = n.progress;
  const setUrlStatus = statusLine(n.urlStatus);
  const setFileStatus = tcp ? statusLine(n.fileStatus) : null;
  const session = currentSession();
  const status = sessionStatus();
  const period = pollPeriod(kind);
  let busy = false;
  let source = null;

  const updateButtons = () => {
    if (tcp) n.fileUpdate.disabled = busy || source === null;
    n.urlUpdate.disabled = busy || n.urlField.value.trim() === '';
  };
  const setBusy = (value) => {
    busy = value;
    updateButtons();
  };
  const watch = (options, onOutcome) => watchUpdate({ session, status, period, ...options, onOutcome });

  // A download the device runs itself: the progress card follows it and
  // tells how it ended.
  const watched = (successText) => (outcome) => {
    showWatched(progress, outcome);
    if (outcome.kind === 'running') return;
    if (outcome.kind === 'succeeded') progress.setStatus(successText);
    else progress.setStatus(outcome.text, 'err');
    setBusy(false);
  };

  // A file the program serves: a failure goes to the file card and frees the
  // buttons; one the device may still recover from is replaced by a later
  // success.
  const fileFailed = (text) => {
    progress.reset();
    setFileStatus(text, 'err');
    setBusy(false);
  };
  const served = (done) => {
    const shows = {
      running: ({ progress: shown }) => {
        if (shown) showTransfer(progress, shown.written, shown.total);
      },
      succeeded: () => {
        setFileStatus('');
        progress.show();
        showComplete(progress, done.label, '');
        progress.setStatus(done.status);
        setBusy(false);
      },
      failed: ({ text }) => fileFailed(text),
    };
    return (outcome) => shows[outcome.kind](outcome);
  };

  // Each kind of update: the label it is shown again with, and its view.
  // The version-mismatch modal's update is a served image like a file's.
  const device = { label: 'Iniciando transferencia…', view: served(sent.device) };
  const VIEWS = {
    device,
    modal: device,
    bridge: { label: 'Iniciando transferencia…', view: served(sent.bridge) },
    url: { label: 'Esperando inicio de descarga…', view: watched(URL_DONE) },
    resumed: { label: 'Actualización en curso…', view: watched(RESUMED_DONE) },
  };

  async function updateFromFile() {
    const name = source.file ? source.file.name : BUNDLED_NAME;
    const bridge = isBridgeName(name);
    const chosen = source;
    setBusy(true);
    endWatch();
    setFileStatus('');
    progress.show('Iniciando transferencia…');
    try {
      const bytes = chosen.file ? new Uint8Array(await chosen.file.arrayBuffer()) : await readBundledFirmware();
      // The bridge module reports no status: the serving's answer decides.
      const baseline = bridge ? null : await readBaseline(status);
      const kind = bridge ? 'bridge' : 'device';
      watch({ status: bridge ? null : status, baseline, serve: () => otaFromFile(bytes, name), imageSize: bytes.length, kind },
        VIEWS[kind].view);
    } catch (error) {
      fileFailed(error.message);
    }
  }

  async function updateFromUrl() {
    const url = n.urlField.value.trim();
    if (!url) {
      setUrlStatus('Ingresá la URL del firmware', 'err');
      return;
    }
    const bridge = isBridgeUrl(url);
    if (bridge && !await warningConfirm('Actualizar módulo de red',
      'Se va a actualizar el firmware del módulo que conecta al Halvin a la red local. Durante el proceso de actualización el dispositivo se desconectará.')) return;
    setBusy(true);
    endWatch();
    setUrlStatus('');
    if (bridge && tcp) {
      progress.show('Enviando URL al módulo bridge…');
      await startOta(url).catch(() => {});
      showComplete(progress, 'URL enviada al módulo bridge', '');
      progress.setStatus('El equipo se desconectó porque el módulo de red se está actualizando.');
      window.appConnectionLost();
      return;
    }
    progress.show('Enviando URL al dispositivo…');
    const baseline = await readBaseline(status);
    try {
      await startOta(url);
    } catch (error) {
      progress.reset();
      setUrlStatus(error.message, 'err');
      setBusy(false);
      return;
    }
    progress.label.textContent = 'Esperando inicio de descarga…';
    watch({ baseline, kind: 'url' }, VIEWS.url.view);
  }

  if (tcp) {
    const choose = () => n.fileInput.click();
    n.choose.addEventListener('click', choose);
    n.fileName.addEventListener('click', choose);
    n.fileInput.addEventListener('change', () => {
      const [file] = n.fileInput.files;
      source = file ? { file } : null;
      n.fileName.value = file ? file.name : '';
      updateButtons();
    });
    n.latest.addEventListener('click', () => {
      n.fileInput.value = '';
      source = { file: null };
      n.fileName.value = 'Última versión empaquetada con la app';
      updateButtons();
    });
    n.fileUpdate.addEventListener('click', () => {
      if (!busy && source) updateFromFile();
    });
  }
  n.urlUpdate.addEventListener('click', () => {
    if (!busy) updateFromUrl();
  });
  n.urlField.addEventListener('input', updateButtons);
  n.urlField.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !n.urlUpdate.disabled) updateFromUrl();
  });

  // The update of this session, still running or ended since the page was
  // left, is shown again; then one whose image a session before still serves
  // to this device; otherwise one the device runs on its own is watched.
  const viewFor = (kind) => {
    setBusy(true);
    progress.show(VIEWS[kind].label);
    return VIEWS[kind].view;
  };
  const attached = attachView(viewFor) || followServing({ status, period, viewFor });
  if (!attached) {
    status().then((ota) => {
      if (!ota?.active || busy || currentSession() !== session) return;
      setBusy(true);
      progress.show(VIEWS.resumed.label);
      const { written, total } = counts(ota);
      showTransfer(progress, written, total);
      watch({ baseline: ota, kind: 'resumed' }, VIEWS.resumed.view);
    }, () => {});
  }
  if (tcp) {
    getStatus().then(({ version }) => {
      if (currentSession() === session && version < FIRMWARE_VERSION) n.latest.hidden = false;
    }, () => {});
  }
  // The update goes on when the page is left; this page's view of it does not.
  return () => {
    for (const { view } of Object.values(VIEWS)) detachView(view);
  };
}
