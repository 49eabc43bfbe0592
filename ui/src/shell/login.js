// The login screen: four connection kinds, offline mode and loading a
// configuration file.
import { connectBluetooth, connectMqtt, connectTcp, connectThingsBoard, scanBluetooth } from '../connect.js';
import { formatFirmwareVersion, FIRMWARE_VERSION } from '../constants.js';
import { checkLegacyVersion } from '../deviceApi.js';
import { byId, el, icon } from '../dom.js';
import { beginLogin, endLogin, LoginAbandoned } from '../loginAttempt.js';
import { startOffline } from '../session.js';
import { countdown } from './countdown.js';
import { checkFirmwareVersion, openLegacyFirmwareModal } from './firmwareModals.js';
import { showLoginError } from './loginScreen.js';
import { readStoredLogin, storeLogin } from './storedLogins.js';

const RETRY_SECONDS = 4;
const ENTER_FIELDS = ['tcp-host', 'tcp-pass', 'tb-server', 'tb-user', 'tb-pass', 'tb-device', 'mqtt-host', 'mqtt-port',
  'mqtt-topic', 'mqtt-format', 'mqtt-rtu-pass', 'mqtt-user', 'mqtt-pass'];
const CHECKED_FIELDS = ['tcp-host', 'tb-server', 'tb-user', 'tb-pass', 'tb-device', 'mqtt-host', 'mqtt-port', 'mqtt-topic'];
const EYE_OPEN = ['M2 12s3.5-7 10-7 10 7 10 7-3.5 7-10 7S2 12 2 12z', 'M12 9a3 3 0 1 0 0 6 3 3 0 0 0 0-6z'];
const EYE_SHUT = ['M3 3l18 18', 'M10.6 5.1A10 10 0 0 1 12 5c6.5 0 10 7 10 7a17 17 0 0 1-3 3.9', 'M6.6 6.6C3.8 8.4 2 12 2 12s3.5 7 10 7a9.7 9.7 0 0 0 5.4-1.6'];

let selectedKind = 'tcp';
const value = (id) => byId(id).value;
const trimmed = (id) => value(id).trim();

const hideLoginError = () => { byId('login-error').hidden = true; };
const connectButton = () => byId('login-connect');

function readyToConnect() {
  connectButton().disabled = false;
  connectButton().textContent = 'Conectar';
}

// Marks every empty field invalid; fails with `text` if one was.
function requireFilled(fields, text) {
  const empty = fields.filter(([id, v]) => v === '');
  for (const [id] of empty) byId(id).classList.add('invalid');
  if (empty.length) throw new Error(text);
}

// Each kind reads its fields, connects as `attempt` and stores what worked.
const logins = {
  async tcp(attempt) {
    const host = trimmed('tcp-host');
    const pass = value('tcp-pass');
    requireFilled([['tcp-host', host]], 'Ingresá la IP del dispositivo');
    await connectTcp(host, pass, attempt);
    storeLogin('tamvik_last_host', { host, pass });
  },
  async thingsboard(attempt) {
    const [server, user, pass, device] = [trimmed('tb-server'), trimmed('tb-user'), value('tb-pass'), trimmed('tb-device')];
    requireFilled([['tb-server', server], ['tb-user', user], ['tb-pass', pass], ['tb-device', device]], 'Completá todos los campos');
    await connectThingsBoard(server, user, pass, device, attempt);
    storeLogin('tamvik_last_tb', { server, user, pass, device });
  },
  async mqtt(attempt) {
    const [host, port, topic] = [trimmed('mqtt-host'), trimmed('mqtt-port'), trimmed('mqtt-topic')];
    requireFilled([['mqtt-host', host], ['mqtt-port', port], ['mqtt-topic', topic]], 'Completá URL del broker, puerto y tópico de RPC');
    const [format, user, pass, rtuPass] = [value('mqtt-format'), trimmed('mqtt-user'), value('mqtt-pass'), value('mqtt-rtu-pass')];
    await connectMqtt(host, Number(port), topic, Number(format), user, pass, rtuPass, attempt);
    storeLogin('tamvik_last_mqtt', { host, port, topic, user, pass, rtuPass, format });
  },
  async bt(attempt) {
    const address = value('bt-device');
    if (!address) throw new Error('Escaneá y seleccioná un equipo Bluetooth');
    const pass = value('bt-pass');
    await connectBluetooth(address, pass, attempt);
    storeLogin('tamvik_last_bt', { address, pass });
  },
};

// A failure that is not about the password may come from a device whose
// firmware predates the REST API: it still answers over Modbus TCP. A device
// as new as this interface has the REST API: its failure is the login's own.
async function probeLegacyFirmware(message, attempt) {
  const host = trimmed('tcp-host');
  connectButton().textContent = 'Verificando…';
  const version = await attempt.step(checkLegacyVersion(host).catch(() => null));
  if (typeof version === 'number' && version < FIRMWARE_VERSION) {
    hideLoginError();
    openLegacyFirmwareModal(host, version);
  } else {
    showLoginError(message);
  }
}

const mentionsPassword = (text) => ['contraseña', 'password', 'unauthorized'].some((word) => text.toLowerCase().includes(word));

// An abandoned login (see loginAttempt.js) shows nothing, whatever it ends in.
async function login(kind, attempt, onEnter) {
  try {
    await logins[kind](attempt);
  } catch (error) {
    attempt.check();
    const message = error.message;
    if (kind === 'tcp' && trimmed('tcp-host') !== '' && !mentionsPassword(message)) await probeLegacyFirmware(message, attempt);
    else showLoginError(message);
    countdown(connectButton(), RETRY_SECONDS, (n) => `Reintentar (${n}s)`);
    return;
  }
  onEnter();
  checkFirmwareVersion();
  readyToConnect();
}

// Only one login runs at a time; once it is abandoned the button is free for the next.
async function submitLogin(onEnter) {
  const button = connectButton();
  if (button.disabled) return;
  hideLoginError();
  button.disabled = true;
  button.textContent = 'Conectando…';
  const attempt = beginLogin();
  attempt.onAbandon(readyToConnect);
  try {
    await login(selectedKind, attempt, onEnter);
  } catch (error) {
    if (!(error instanceof LoginAbandoned)) throw error;
  } finally {
    endLogin(attempt);
  }
}

function selectKind(kind) {
  selectedKind = kind;
  for (const tab of document.querySelectorAll('#login-form .tab')) tab.classList.toggle('active', tab.dataset.kind === kind);
  for (const form of document.querySelectorAll('#login-form [data-form]')) form.hidden = form.dataset.form !== kind;
}

async function scan() {
  const button = byId('bt-scan');
  const list = byId('bt-device');
  const previous = list.value || readStoredLogin('tamvik_last_bt')?.address;
  const only = (label) => list.replaceChildren(el('option', { value: '', text: label }));
  button.disabled = true;
  button.textContent = 'Escaneando…';
  only('Buscando equipos…');
  try {
    const devices = await scanBluetooth();
    if (devices.length === 0) only('Sin equipos detectados');
    else list.replaceChildren(...devices.map(({ name, address }) => el('option', { value: address, text: `${name} (${address})` })));
    if (devices.some((d) => d.address === previous)) list.value = previous;
  } catch (error) {
    only('Error al escanear');
    showLoginError(error.message);
  }
  button.disabled = false;
  button.textContent = 'Escanear';
}

function addPasswordEyes() {
  for (const input of document.querySelectorAll('#login-form .password input')) {
    const eye = el('button', { type: 'button', class: 'eye', tabIndex: -1, 'aria-label': 'Mostrar contraseña' }, icon(EYE_OPEN));
    eye.addEventListener('click', () => {
      const show = input.type === 'password';
      input.type = show ? 'text' : 'password';
      eye.replaceChildren(icon(show ? EYE_SHUT : EYE_OPEN));
      eye.setAttribute('aria-label', show ? 'Ocultar contraseña' : 'Mostrar contraseña');
    });
    input.after(eye);
  }
}

function prefill() {
  const fill = (id, text) => { if (text !== undefined && text !== null) byId(id).value = String(text); };
  const tcp = readStoredLogin('tamvik_last_host');
  fill('tcp-host', tcp?.host);
  fill('tcp-pass', tcp?.pass);
  const tb = readStoredLogin('tamvik_last_tb');
  [['tb-server', 'server'], ['tb-user', 'user'], ['tb-pass', 'pass'], ['tb-device', 'device']].forEach(([id, key]) => fill(id, tb?.[key]));
  const mqtt = readStoredLogin('tamvik_last_mqtt');
  fill('mqtt-port', mqtt?.port ?? '1883');
  [['mqtt-host', 'host'], ['mqtt-topic', 'topic'], ['mqtt-rtu-pass', 'rtuPass'], ['mqtt-user', 'user'], ['mqtt-pass', 'pass'],
    ['mqtt-format', 'format']].forEach(([id, key]) => fill(id, mqtt?.[key]));
  fill('bt-pass', readStoredLogin('tamvik_last_bt')?.pass);
}

async function loadJsonFile(input, onEnter) {
  const [file] = input.files;
  input.value = '';
  if (!file) return;
  let document;
  try {
    document = JSON.parse(await file.text());
  } catch {
    showLoginError('El archivo no es un JSON válido');
    return;
  }
  try {
    startOffline(document);
  } catch (error) {
    showLoginError(error.message);
    return;
  }
  onEnter();
}

// `onEnter()` shows the application frame once a session is open.
export function setupLogin(onEnter) {
  byId('login-version').textContent = formatFirmwareVersion(FIRMWARE_VERSION);
  addPasswordEyes();
  prefill();
  for (const tab of document.querySelectorAll('#login-form .tab')) tab.addEventListener('click', () => selectKind(tab.dataset.kind));
  connectButton().addEventListener('click', () => submitLogin(onEnter));
  for (const id of ENTER_FIELDS) {
    byId(id).addEventListener('keydown', (event) => {
      if (event.key === 'Enter') submitLogin(onEnter);
    });
  }
  for (const id of CHECKED_FIELDS) byId(id).addEventListener('input', () => byId(id).classList.remove('invalid'));
  byId('bt-scan').addEventListener('click', scan);
  byId('login-offline').addEventListener('click', () => {
    startOffline();
    onEnter();
  });
  const file = byId('login-file');
  byId('login-json').addEventListener('click', () => file.click());
  file.addEventListener('change', () => loadJsonFile(file, onEnter));
}
