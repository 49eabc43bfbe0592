// Modem page: the cellular modem's settings, limited to what the installed
// modem supports, and its live state.
import { getConfig, getStatus } from '../deviceApi.js';
import { el } from '../dom.js';
import { friendlyError } from '../errorMappers.js';
import { attachFieldHistory, pushFieldHistory } from '../fieldHistory.js';
import { renderOptions } from '../pageHelpers.js';
import { onNewSession, sessionKind } from '../session.js';
import { lastWanModuleType } from '../statusCache.js';
import {
  actionRow, checkField, inputField, loadSequence, oneAtATime, sameSession, startPoll, statePill, stateRow, switchField,
  writeModule,
} from './pageControls.js';
import { LIVE_KINDS, configSection } from './memberValues.js';
import {
  bandLabels, bandLayout, formFromSection, isCellular, modemState, networkOptions, offeredNetwork, sectionFromForm,
} from './modemForm.js';

// The last section read or written and the last state shown, for the next
// mount; a new session starts afresh.
const freshMemory = () => ({ section: null, state: null });
let memory = freshMemory();
onNewSession(() => { memory = freshMemory(); });

function drawPage(container, offline) {
  const n = {
    pill: statePill(),
    network: inputField('Tecnología', {}, 'select'),
    onAtStartup: switchField('Encender módulo al encender Halvin'),
    accept: switchField('Aceptar conexiones entrantes'),
    pinOn: switchField('PIN'),
    pin: el('input', { type: 'text', 'aria-label': 'PIN', style: { width: '120px' } }),
    gps: switchField('Utilizar GPS'),
    sms: switchField('Utilizar SMS'),
    data: switchField('Utilizar datos'),
    apn: inputField('APN', { maxLength: 64 }),
    user: inputField('Usuario', { maxLength: 32 }),
    password: inputField('Contraseña', { type: 'password', maxLength: 32 }),
    bands: bandLabels.map((label) => checkField(label)),
    note: el('div', { class: 'muted' }),
    all: el('button', { type: 'button', class: 'btn small', text: 'Seleccionar todas' }),
    none: el('button', { type: 'button', class: 'btn small', text: 'Ninguna' }),
    actions: actionRow(offline),
  };
  n.bandCard = el('div', { class: 'card span-12', hidden: true }, el('h3', { text: 'Bandas' }),
    el('div', { class: 'row' }, n.all, n.none, n.note),
    el('div', { class: 'band-grid' }, n.bands.map((b) => b.node)));
  container.append(
    stateRow('Estado', n.pill),
    el('div', { class: 'grid' },
      el('div', { class: 'card span-6 form-card' }, el('h3', { text: 'General' }), n.network.node, n.onAtStartup.node, n.accept.node,
        el('div', { class: 'row' }, n.pinOn.node, n.pin), n.gps.node, n.sms.node, n.data.node),
      el('div', { class: 'card span-6 form-card' }, el('h3', { text: 'APN' }), n.apn.node, n.user.node, n.password.node),
      n.bandCard),
    n.actions.node);
  return n;
}

export function mount(container) {
  const kind = sessionKind();
  const n = drawPage(container, kind === 'offline');
  const { actions, pill } = n;
  const apnInputs = [n.apn.input, n.user.input, n.password.input];
  let wanType = lastWanModuleType();
  let selected = null;
  let enabled = true;
  const startLoad = loadSequence();

  const applyPin = () => { n.pin.disabled = !n.pinOn.input.checked; };
  const applyApn = () => apnInputs.forEach((input) => { input.disabled = !n.data.input.checked; });

  // Turned off, the APN fields are emptied; turned on again, they show what
  // the device held, so that a write never sends them empty by accident.
  function enabling(on) {
    const restored = on && !enabled ? formFromSection(memory.section ?? {}) : null;
    enabled = on;
    for (const input of [n.accept.input, n.gps.input, n.sms.input, n.data.input, n.network.input]) input.disabled = !on;
    n.all.disabled = !on;
    n.none.disabled = !on;
    if (on) {
      if (restored) [restored.apn, restored.user, restored.password].forEach((text, i) => { apnInputs[i].value = text; });
      applyApn();
      return;
    }
    apnInputs.forEach((input) => {
      input.disabled = true;
      input.value = '';
    });
  }

  function rebuildNetworks(code) {
    const options = networkOptions(wanType);
    selected = offeredNetwork(options, code);
    n.network.input.innerHTML = renderOptions(options, selected);
  }

  function updateBands(clear) {
    const layout = bandLayout(wanType, selected);
    n.bandCard.hidden = !layout.shown;
    if (!layout.shown) return;
    n.note.textContent = layout.note;
    n.bands.forEach(({ node, input }, i) => {
      const offered = !layout.supported || layout.supported.has(i);
      node.hidden = !offered;
      input.disabled = !offered;
      if (clear || !offered) input.checked = false;
    });
  }

  function fill(section) {
    const form = formFromSection(section);
    n.onAtStartup.input.checked = form.onAtStartup;
    n.accept.input.checked = form.acceptConnections;
    n.gps.input.checked = form.useGps;
    n.sms.input.checked = form.useSms;
    n.data.input.checked = form.useData;
    rebuildNetworks(form.network);
    n.bands.forEach(({ input }, i) => { input.checked = form.bands[i]; });
    n.pinOn.input.checked = form.pinOn;
    n.pin.value = form.pin;
    [form.apn, form.user, form.password].forEach((text, i) => { apnInputs[i].value = text; });
    applyPin();
    applyApn();
    updateBands(false);
  }

  const formState = () => ({
    network: Number(n.network.input.value),
    onAtStartup: n.onAtStartup.input.checked,
    acceptConnections: n.accept.input.checked,
    pinOn: n.pinOn.input.checked,
    pin: n.pin.value,
    useGps: n.gps.input.checked,
    useSms: n.sms.input.checked,
    useData: n.data.input.checked,
    dataEnabled: n.data.input.checked && !n.data.input.disabled,
    apn: n.apn.input.value,
    user: n.user.input.value,
    password: n.password.input.value,
    bands: n.bands.map(({ input }) => input.checked && !input.disabled),
    otherModule: !enabled,
  });

  const afterState = () => {
    enabling(isCellular(wanType));
    rebuildNetworks(selected);
    updateBands(false);
  };

  const requestState = oneAtATime(async () => {
    const stateKind = sessionKind();
    if (!LIVE_KINDS.has(stateKind)) {
      wanType = null;
      pill.set({ text: 'Sin datos', cls: 'unknown' });
      if (stateKind !== 'offline') enabling(false);
      rebuildNetworks(selected);
      updateBands(false);
      return;
    }
    const current = sameSession();
    try {
      const status = await getStatus();
      if (!current()) return;
      if (!status.info_modem) {
        pill.set({ text: 'Módulo WAN no disponible', cls: 'connecting' });
        return;
      }
      wanType = lastWanModuleType();
      memory.state = modemState(status.info_modem, wanType);
      pill.set(memory.state);
    } catch (error) {
      if (!current()) return;
      pill.set({ text: friendlyError(error), cls: 'disconnected' });
    }
    afterState();
  });

  async function read() {
    actions.show('Cargando…');
    const state = requestState();
    const current = startLoad();
    try {
      const section = configSection(await getConfig('modem'));
      if (!current()) return;
      fill(section);
      memory.section = section;
      // The module type comes with the state: deciding before it is known
      // would empty the APN of a modem not yet identified.
      await state;
      if (!current()) return;
      enabling(sessionKind() === 'offline' || isCellular(wanType));
      actions.write.disabled = false;
      actions.done('Listo');
    } catch (error) {
      if (current()) actions.fail(error);
    }
  }

  n.pinOn.input.addEventListener('change', applyPin);
  n.data.input.addEventListener('change', applyApn);
  n.network.input.addEventListener('change', () => {
    const code = Number(n.network.input.value);
    if (code === selected) return;
    selected = code;
    updateBands(true);
  });
  const checkAll = (on) => n.bands.forEach(({ input }) => { if (!input.disabled) input.checked = on; });
  n.all.addEventListener('click', () => checkAll(true));
  n.none.addEventListener('click', () => checkAll(false));
  actions.refresh.addEventListener('click', read);
  actions.write.addEventListener('click', () => {
    startLoad(); // reads sent before the write would bring back what it replaces
    const modem = sectionFromForm(formState());
    writeModule(actions, 'modem', modem, () => {
      memory.section = { ...memory.section, ...modem };
      if ('apn' in modem) {
        pushFieldHistory('modem_apn', modem.apn);
        pushFieldHistory('modem_user', modem.user);
      }
    });
  });

  if (memory.state) pill.set(memory.state);
  fill(memory.section ?? {});
  enabling(isCellular(wanType));
  attachFieldHistory(n.apn.input, 'modem_apn');
  attachFieldHistory(n.user.input, 'modem_user');
  read();
  return startPoll(kind, requestState);
}
