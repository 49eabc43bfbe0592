// The application frame: navigation, page mounting, header and footer, and
// the ways back to the login screen.
import { openExternal } from '../bridge.js';
import { saveConfigurationFile } from '../configExport.js';
import { importConfigurationFile } from '../configImport.js';
import { formatFirmwareVersion, modelLabels } from '../constants.js';
import { getStatus } from '../deviceApi.js';
import { byId, el, icon } from '../dom.js';
import { friendlyError } from '../errorMappers.js';
import { currentSession, disconnectSession, hasSession, isOfflineDirty, sessionKind } from '../session.js';
import { countdown } from './countdown.js';
import { showLoginError, showLoginScreen } from './loginScreen.js';
import { DOCS_BASE, routeOf, routeTable } from './routes.js';
import { startWatchdog, stopWatchdog } from './watchdog.js';

const ERROR_SHOWN_MS = 6000;
const RECONNECT_SECONDS = 6;

let currentPage = 'dashboard';
let currentTab = 0;
let cleanup = null;
let generation = 0;
let errorTimer = null;

function runCleanup() {
  const stop = cleanup;
  cleanup = null;
  try {
    stop?.();
  } catch (error) {
    console.error('page cleanup', error);
  }
}

export function navigateTo(page, tab = 0) {
  currentPage = page;
  currentTab = tab;
  for (const button of document.querySelectorAll('#nav .nav-btn')) button.classList.toggle('active', button.dataset.page === page);
  renderPage();
}

export async function renderPage() {
  runCleanup();
  const mine = ++generation;
  const route = routeOf(currentPage);
  byId('page-title').textContent = route.title;
  byId('footer-page').textContent = route.title;
  byId('page-desc').textContent = route.description;
  byId('doc-link').hidden = !route.docs;
  byId('refresh-btn').hidden = !(route.key === 'dashboard' && sessionKind() !== 'offline');

  const index = Math.min(currentTab, route.tabs.length - 1);
  const content = byId('content');
  content.replaceChildren();
  if (route.tabs.length > 1) {
    content.append(el('div', { class: 'tabs' }, route.tabs.map((t, i) => el('button', {
      type: 'button', class: i === index ? 'tab active' : 'tab', text: t.label,
      onClick: () => {
        currentTab = i;
        renderPage();
      },
    }))));
  }
  const container = el('div');
  content.append(container);
  let page;
  try {
    page = await route.tabs[index].load();
  } catch (error) {
    if (mine === generation) container.append(el('p', { class: 'error', text: `No se pudo cargar la página: ${error.message}` }));
    return;
  }
  // A newer render began while this page loaded: it owns the content now.
  if (mine !== generation) return;
  const stop = page.mount(container);
  if (typeof stop === 'function') cleanup = stop;
}

const statusTexts = {
  tcp: 'CONECTADO · TCP/IP',
  thingsboard: 'CONECTADO · Varnel+',
  mqtt: 'CONECTADO · MQTT',
  serialport: 'CONECTADO · Serial',
  bt: 'CONECTADO · Bluetooth',
};

function statusText(kind) {
  if (!kind) return 'DESCONECTADO';
  if (kind === 'offline') return isOfflineDirty() ? 'OFFLINE *' : 'OFFLINE';
  return statusTexts[kind];
}

const targets = { tcp: (s) => s.host, thingsboard: (s) => s.serverUrl };
const WITH_JSON = new Set(['offline', 'tcp', 'thingsboard', 'mqtt', 'bt']);

export function appUpdateHeader() {
  const kind = sessionKind();
  byId('side-dot').className = kind === 'offline' ? 'dot warn' : kind ? 'dot ok' : 'dot';
  const text = statusText(kind);
  byId('side-status').textContent = text;
  const target = targets[kind];
  byId('footer-status').textContent = target ? `${text} · ${target(currentSession()) || '—'}` : text;
  byId('import-btn').hidden = !WITH_JSON.has(kind);
  byId('export-btn').hidden = !WITH_JSON.has(kind);
  const disconnect = byId('disconnect-btn');
  disconnect.textContent = kind === 'offline' ? 'Salir' : 'Desconectar';
  disconnect.className = kind === 'offline' ? 'btn warn' : 'btn danger';
}

function hideError() {
  clearTimeout(errorTimer);
  byId('footer-error').hidden = true;
}

// Without a session there is no footer to show it in; a request of the
// ended session that fails late ("Sesión desconectada") is dropped.
export function appShowError(error) {
  if (!hasSession()) return;
  const line = byId('footer-error');
  clearTimeout(errorTimer);
  line.textContent = friendlyError(error);
  line.hidden = false;
  errorTimer = setTimeout(() => { line.hidden = true; }, ERROR_SHOWN_MS);
}

function resetDeviceCard() {
  byId('side-model').textContent = 'Halvin';
  byId('side-fw').textContent = 'Firmware —';
}

export async function refreshDeviceCard() {
  if (!['tcp', 'thingsboard'].includes(sessionKind())) return;
  try {
    const { model, version } = await getStatus();
    byId('side-model').textContent = modelLabels.has(model) ? `Halvin ${modelLabels.get(model)}` : `Halvin (modelo ${model})`;
    byId('side-fw').textContent = `Firmware ${formatFirmwareVersion(version)}`;
  } catch {
    resetDeviceCard();
  }
}

// The login screen shows at once; the link closes behind it.
function leaveSession() {
  stopWatchdog();
  runCleanup();
  disconnectSession();
  hideError();
  showLoginScreen();
}

// Once per loss: the session is gone as soon as the login screen shows.
export function appConnectionLost() {
  if (!hasSession()) return;
  leaveSession();
  showLoginError('Se perdió la conexión con el equipo.');
  countdown(byId('login-connect'), RECONNECT_SECONDS, (n) => `Reconectar (${n}s)`);
}

export function enterApp() {
  byId('login').hidden = true;
  byId('login-error').hidden = true;
  byId('frame').hidden = false;
  // The card must not show the previous device until this one reports.
  resetDeviceCard();
  appUpdateHeader();
  navigateTo('dashboard');
  startWatchdog(appConnectionLost);
}

function setCollapsed(collapsed) {
  byId('frame').classList.toggle('collapsed', collapsed);
  byId('nav-open').hidden = !collapsed;
  localStorage.setItem('rtu_nav_collapsed', collapsed ? '1' : '0');
}

export function setupFrame() {
  byId('nav').append(...routeTable.map((route) => el('button', {
    type: 'button', class: 'nav-btn', dataset: { page: route.key }, onClick: () => navigateTo(route.key),
  }, icon(route.icon), route.title)));
  byId('doc-link').prepend(icon(['M6 3h9l4 4v14H6z', 'M9 13h6', 'M9 17h4']));

  const collapsed = localStorage.getItem('rtu_nav_collapsed') === '1';
  byId('frame').classList.toggle('collapsed', collapsed);
  byId('nav-open').hidden = !collapsed;
  byId('nav-open').addEventListener('click', () => setCollapsed(!byId('frame').classList.contains('collapsed')));
  byId('nav-collapse').addEventListener('click', () => setCollapsed(true));

  byId('doc-link').addEventListener('click', () => {
    Promise.resolve().then(() => openExternal(DOCS_BASE + routeOf(currentPage).docs)).catch(appShowError);
  });
  byId('refresh-btn').addEventListener('click', () => {
    renderPage();
    refreshDeviceCard();
  });
  byId('disconnect-btn').addEventListener('click', leaveSession);
  setupConfigTransfer();
}

// The picker is emptied so that the same file can be chosen again.
function setupConfigTransfer() {
  const picker = el('input', { type: 'file', id: 'import-file', accept: '.json', hidden: true });
  document.body.append(picker);
  byId('import-btn').addEventListener('click', () => picker.click());
  picker.addEventListener('change', async () => {
    const [file] = picker.files;
    picker.value = '';
    if (file) await importConfigurationFile(file, { appUpdateHeader, renderPage });
  });
  byId('export-btn').addEventListener('click', saveConfigurationFile);
}
