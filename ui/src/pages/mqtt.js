// MQTT page: the device's broker connection, payload format, topics and
// certificate, and the live connection state.
import { getConfig, getStatus, setConfig } from '../deviceApi.js';
import { el } from '../dom.js';
import { friendlyError } from '../errorMappers.js';
import { attachFieldHistory, pushFieldHistory } from '../fieldHistory.js';
import { renderOptions } from '../pageHelpers.js';
import { onNewSession, sessionKind } from '../session.js';
import {
  actionRow, inputField, loadSequence, oneAtATime, sameSession, startPoll, statePill, stateRow,
} from './pageControls.js';
import { LIVE_KINDS, configSection, textOf } from './memberValues.js';
import {
  THINGSBOARD_TOPICS, THINGSBOARD_WATCHDOG, formFromSection, formatOptions, ifaceOptions, isThingsBoard, mqttState,
  sectionFromForm, writesCertificate,
} from './mqttForm.js';
import { VARNEL_CERTIFICATE, VARNEL_MQTT_URI } from './varnelService.js';

const URI_PLACEHOLDER = 'mqtt://broker.example.com:1883 o mqtts://broker.example.com:8883';
const TEXT_FIELDS = [
  ['uri', 'URI', 128], ['user', 'Usuario', 64], ['password', 'Contraseña', 64], ['client_id', 'Client ID', 64],
  ['telemetry_topic', 'Telemetry Topic', 128], ['attribute_topic', 'Attribute Topic', 128], ['rpc_topic', 'Tópico de RPC', 128],
];
const TOPICS = Object.keys(THINGSBOARD_TOPICS);

// The last section read (with its certificate) and the last state shown;
// a new session starts afresh.
const freshMemory = () => ({ section: null, state: null });
let memory = freshMemory();
onNewSession(() => { memory = freshMemory(); });

function drawPage(container, offline) {
  const text = Object.fromEntries(TEXT_FIELDS.map(([name, label, maxLength]) => [name,
    inputField(label, { maxLength, type: name === 'password' ? 'password' : 'text' })]));
  text.uri.input.placeholder = URI_PLACEHOLDER;
  const n = {
    pill: statePill(),
    iface: inputField('Interfaz', {}, 'select'),
    format: inputField('Formato', {}, 'select'),
    text,
    watchdog: el('input', { type: 'number', min: 0, step: 1, 'aria-label': 'Watchdog', style: { width: '120px' } }),
    certificate: inputField('Certificado (dejar en blanco si no se usa)',
      { rows: 15, placeholder: 'Si la URI comienza con mqtts:// se usará TLS.' }, 'textarea'),
    load: el('button', { type: 'button', class: 'btn small', text: 'Cargar' }),
    file: el('input', { type: 'file', accept: '.pem,.crt,.cer,.txt', hidden: true }),
    varnel: el('button', { type: 'button', class: 'btn wide', text: 'Configuración Varnel+', hidden: true }),
    actions: actionRow(offline),
  };
  container.append(
    stateRow('Estado', n.pill),
    el('div', { class: 'grid' },
      el('div', { class: 'card span-7 form-card' }, el('h3', { text: 'Broker' }), n.iface.node, n.format.node,
        TEXT_FIELDS.map(([name]) => text[name].node),
        el('label', { class: 'field' }, el('span', { text: 'Watchdog' }),
          el('span', { class: 'row' }, n.watchdog, el('span', { class: 'muted', text: 'minutos' }))),
        n.varnel),
      el('div', { class: 'card span-5 form-card' }, el('h3', { text: 'Certificado' }), n.certificate.node,
        el('div', { class: 'row' }, n.load, n.file))),
    n.actions.node);
  return n;
}

export function mount(container) {
  const kind = sessionKind();
  const n = drawPage(container, kind === 'offline');
  const { actions, pill, text } = n;
  const cert = n.certificate.input;
  // Whether the box holds the device's certificate or one the user chose.
  let certificateKnown = false;
  const startLoad = loadSequence();

  const chosen = (select) => Number(select.input.value);
  function applyIface() {
    const off = chosen(n.iface) === 0;
    const controls = [n.format.input, ...Object.values(text).map((f) => f.input), n.watchdog, cert, n.varnel, n.load];
    for (const control of controls) control.disabled = off;
  }
  function applyFormat() {
    const tb = isThingsBoard(chosen(n.format));
    for (const name of [...TOPICS, 'password', 'client_id']) text[name].node.hidden = tb;
    text.user.caption.textContent = tb ? 'Access token' : 'Usuario';
    n.varnel.hidden = !tb;
    if (tb) for (const name of TOPICS) text[name].input.value = THINGSBOARD_TOPICS[name];
  }

  function fill(section) {
    const form = formFromSection(section);
    n.iface.input.innerHTML = renderOptions(ifaceOptions, form.iface);
    n.format.input.innerHTML = renderOptions(formatOptions, form.format);
    for (const [name] of TEXT_FIELDS) text[name].input.value = form[name];
    n.watchdog.value = form.watchdog;
    cert.value = form.certificate;
    certificateKnown = 'certificate' in section;
    applyIface();
    applyFormat();
  }

  function formState() {
    const form = { iface: chosen(n.iface), format: chosen(n.format), watchdog: n.watchdog.value, certificate: cert.value };
    for (const [name] of TEXT_FIELDS) form[name] = text[name].input.value;
    return form;
  }

  const requestState = oneAtATime(async () => {
    if (!LIVE_KINDS.has(sessionKind())) {
      pill.set({ text: 'Sin datos', cls: 'unknown' });
      return;
    }
    const current = sameSession();
    try {
      const state = mqttState(await getStatus());
      if (!current()) return;
      memory.state = state;
      pill.set(state);
    } catch (error) {
      if (current()) pill.set({ text: friendlyError(error), cls: 'disconnected' });
    }
  });

  // Fills from a fresh read of `mqtt`; false when the load `current` of it
  // is no longer the newest.
  async function readSection(current) {
    const section = configSection(await getConfig('mqtt'));
    if (!current()) return false;
    fill(section);
    memory.section = { ...section };
    return true;
  }

  async function read() {
    actions.show('Cargando…');
    requestState();
    const current = startLoad();
    try {
      if (!await readSection(current)) return;
      actions.write.disabled = false;
      actions.done('Listo');
    } catch (error) {
      if (current()) actions.fail(error);
      return;
    }
    try {
      const { certificate } = configSection(await getConfig('mqtt_cert'));
      if (!current()) return;
      cert.value = textOf(certificate);
      memory.section.certificate = cert.value;
      certificateKnown = true;
    } catch { /* the form keeps the certificate it shows */ }
  }

  async function write() {
    actions.write.disabled = true;
    actions.show('Guardando…');
    // Reads sent before the write would bring back what it replaces.
    const current = startLoad();
    const form = formState();
    const keep = writesCertificate({ certificate: form.certificate, tbSession: sessionKind() === 'thingsboard', certificateKnown });
    const mqtt = sectionFromForm(form, keep);
    try {
      await setConfig('mqtt', { mqtt });
      pushFieldHistory('mqtt_uri', mqtt.uri);
      pushFieldHistory('mqtt_user', mqtt.user);
      pushFieldHistory('mqtt_client_id', mqtt.client_id);
    } catch (error) {
      actions.fail(error);
      actions.write.disabled = false;
      return;
    }
    await readSection(current).catch(() => {});
    actions.done('Guardado');
    actions.write.disabled = false;
  }

  const mirror = (from, to) => from.input.addEventListener('input', () => {
    if (isThingsBoard(chosen(n.format))) to.input.value = from.input.value;
  });
  mirror(text.user, text.client_id);
  mirror(text.client_id, text.user);
  n.iface.input.addEventListener('change', () => {
    applyIface();
    applyFormat();
  });
  n.format.input.addEventListener('change', () => {
    applyFormat();
    if (isThingsBoard(chosen(n.format)) && Number(n.watchdog.value) === 0) n.watchdog.value = String(THINGSBOARD_WATCHDOG);
  });
  n.varnel.addEventListener('click', () => {
    text.uri.input.value = VARNEL_MQTT_URI;
    cert.value = VARNEL_CERTIFICATE;
    text.password.input.value = '';
    text.client_id.input.value = text.user.input.value;
    certificateKnown = true;
  });
  cert.addEventListener('input', () => { certificateKnown = true; });
  n.load.addEventListener('click', () => n.file.click());
  n.file.addEventListener('change', async () => {
    const [file] = n.file.files;
    n.file.value = '';
    if (!file) return;
    try {
      cert.value = await file.text();
      certificateKnown = true;
    } catch (error) {
      actions.fail(error);
    }
  });
  actions.refresh.addEventListener('click', read);
  actions.write.addEventListener('click', write);

  if (memory.state) pill.set(memory.state);
  fill(memory.section ?? {});
  attachFieldHistory(text.uri.input, 'mqtt_uri');
  attachFieldHistory(text.user.input, 'mqtt_user');
  attachFieldHistory(text.client_id.input, 'mqtt_client_id');
  read();
  return startPoll(kind, requestState);
}
