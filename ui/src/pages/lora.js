// LoRa page: the LoRaWAN radio's settings and credentials, the DevEUI and
// the join state reported by the device.
import { getConfig, getStatus } from '../deviceApi.js';
import { el } from '../dom.js';
import { renderOptions } from '../pageHelpers.js';
import { onNewSession, sessionKind } from '../session.js';
import { lastWanModuleType } from '../statusCache.js';
import {
  actionRow, checkField, inputField, loadSequence, oneAtATime, sameSession, startPoll, statePill, stateRow, switchField,
  writeModule,
} from './pageControls.js';
import { LIVE_KINDS, configSection } from './memberValues.js';
import {
  CREDENTIALS, SUBBAND_COUNT, activationOptions, bandOptions, classOptions, credentialEnabled, datarateOptions,
  formFromSection, isLora, loraState, sectionFromForm,
} from './loraForm.js';

// The last section read or written, state shown, DevEUI and LoRa status
// code received; a new session starts afresh.
const freshMemory = () => ({ section: null, state: null, deveui: null, code: null });
let memory = freshMemory();
onNewSession(() => { memory = freshMemory(); });

const LISTS = [['band', 'Banda', bandOptions], ['activation', 'Modo activación', activationOptions],
  ['class', 'Clase', classOptions], ['datarate', 'Data Rate', datarateOptions]];

function drawPage(container, offline) {
  const n = {
    pill: statePill(),
    onAtStartup: switchField('Encender módulo al encender Halvin'),
    lists: Object.fromEntries(LISTS.map(([name, label]) => [name, inputField(label, {}, 'select')])),
    subbands: Array.from({ length: SUBBAND_COUNT }, (_, i) => checkField(String(i + 1))),
    adr: checkField('ADR'),
    txpower: el('input', { type: 'number', min: 0, step: 1, style: { width: '80px' }, 'aria-label': 'Potencia TX' }),
    confirm: checkField('Confirmación'),
    deveui: el('input', { type: 'text', readOnly: true, tabIndex: -1, placeholder: '—', class: 'mono', 'aria-label': 'DevEUI' }),
    deveuiNote: el('span', { class: 'muted' }),
    credentials: Object.fromEntries(CREDENTIALS.map(([name, label, maxLength]) => [name, inputField(label, { maxLength })])),
    actions: actionRow(offline),
  };
  const { lists } = n;
  container.append(
    stateRow('Estado', n.pill),
    el('div', { class: 'grid' },
      el('div', { class: 'card span-6 form-card' }, el('h3', { text: 'General' }), n.onAtStartup.node, lists.band.node,
        el('div', { class: 'field', role: 'group' }, el('span', { text: 'Subbandas' }), el('div', { class: 'row' }, n.subbands.map((b) => b.node))),
        lists.activation.node, lists.class.node,
        el('div', { class: 'field-with-check' }, lists.datarate.node, n.adr.node),
        el('div', { class: 'field-with-check' }, el('label', { class: 'field' }, el('span', { text: 'Potencia TX' }), n.txpower),
          n.confirm.node)),
      el('div', { class: 'card span-6 form-card' }, el('h3', { text: 'Credenciales' }),
        el('label', { class: 'field' }, el('span', { text: 'DevEUI' }), n.deveui, n.deveuiNote),
        CREDENTIALS.map(([name]) => n.credentials[name].node))),
    n.actions.node);
  return n;
}

export function mount(container) {
  const kind = sessionKind();
  const n = drawPage(container, kind === 'offline');
  const { actions, pill, lists } = n;
  let enabled = kind === 'offline' || isLora(lastWanModuleType());
  const startLoad = loadSequence();

  // Credentials follow the activation mode while the controls are enabled.
  function applyActivation() {
    const activation = Number(lists.activation.input.value);
    for (const [name, , , otaa] of CREDENTIALS) {
      n.credentials[name].input.disabled = !enabled || !credentialEnabled(activation, otaa);
    }
  }

  // Turned off, the credentials are emptied; turned on again, they show what
  // the device held, so that a write never sends them empty by accident.
  function enabling(on) {
    const restored = on && !enabled ? formFromSection(memory.section ?? {}) : null;
    enabled = on;
    const controls = [...Object.values(lists).map((f) => f.input), n.adr.input, n.txpower, n.confirm.input,
      ...n.subbands.map((b) => b.input)];
    for (const control of controls) control.disabled = !on;
    applyActivation();
    for (const [name] of CREDENTIALS) {
      if (!on) n.credentials[name].input.value = '';
      else if (restored) n.credentials[name].input.value = restored[name];
    }
  }

  function fill(section) {
    const form = formFromSection(section);
    n.onAtStartup.input.checked = form.onAtStartup;
    for (const [name, , options] of LISTS) lists[name].input.innerHTML = renderOptions(options, form[name]);
    n.subbands.forEach((b, i) => { b.input.checked = form.subbands[i]; });
    n.adr.input.checked = form.adr;
    n.txpower.value = form.txpower;
    n.confirm.input.checked = form.confirm;
    for (const [name] of CREDENTIALS) n.credentials[name].input.value = form[name];
    // A read that lands after the state keeps the credentials of another module hidden.
    enabling(enabled);
  }

  function formState() {
    const form = {
      onAtStartup: n.onAtStartup.input.checked,
      subbands: n.subbands.map((b) => b.input.checked),
      adr: n.adr.input.checked,
      txpower: n.txpower.value,
      confirm: n.confirm.input.checked,
      otherModule: !enabled,
    };
    for (const [name] of LISTS) form[name] = Number(lists[name].input.value);
    for (const [name] of CREDENTIALS) form[name] = n.credentials[name].input.value;
    return form;
  }

  function showDeveui() {
    n.deveui.value = memory.deveui ?? '';
    if (memory.deveui) n.deveuiNote.textContent = '';
  }

  const requestState = oneAtATime(async () => {
    const stateKind = sessionKind();
    if (!LIVE_KINDS.has(stateKind)) {
      pill.set({ text: 'Sin datos', cls: 'unknown' });
      if (stateKind !== 'offline') enabling(false);
      return;
    }
    const current = sameSession();
    let status;
    try {
      status = await getStatus();
    } catch {
      return;
    }
    if (!current()) return;
    if (!status.info_modem) {
      pill.set({ text: 'Módulo WAN no disponible', cls: 'connecting' });
      return;
    }
    const wanType = lastWanModuleType();
    const seen = loraState(status.info_modem, wanType, memory.code);
    memory.code = seen.code;
    memory.state = seen.state;
    pill.set(seen.state);
    if (!seen.lora) {
      enabling(false);
      return;
    }
    if (seen.deveui) {
      memory.deveui = seen.deveui;
      showDeveui();
    } else if (!memory.deveui) {
      n.deveui.placeholder = 'Detectando…';
      n.deveuiNote.textContent = 'disponible tras encender el módulo';
    }
    enabling(isLora(wanType));
  });

  async function read() {
    actions.show('Cargando…');
    const current = startLoad();
    try {
      const section = configSection(await getConfig('lora'));
      if (!current()) return;
      fill(section);
      memory.section = section;
      actions.write.disabled = false;
      actions.done('Listo');
    } catch (error) {
      if (current()) actions.fail(error);
    }
  }

  lists.activation.input.addEventListener('change', applyActivation);
  actions.refresh.addEventListener('click', () => {
    read();
    requestState();
  });
  actions.write.addEventListener('click', () => {
    startLoad(); // reads sent before the write would bring back what it replaces
    const lora = sectionFromForm(formState());
    writeModule(actions, 'lora', lora, () => { memory.section = { ...memory.section, ...lora }; });
  });

  if (memory.state) pill.set(memory.state);
  fill(memory.section ?? {});
  showDeveui();
  read();
  requestState();
  return startPoll(kind, requestState);
}
