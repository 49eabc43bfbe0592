// Dashboard: the device at a glance, polled live.
import { getConfig, getSlaves, getStatus, setConfig, syncTime } from '../deviceApi.js';
import { el, setClass, setHidden, setText } from '../dom.js';
import { isExporting } from '../exportState.js';
import { statusLine } from '../pageHelpers.js';
import { btAddress, currentSession, mqttHost, onNewSession, sessionKind, tcpHost, thingsBoardServer } from '../session.js';
import { ifaceLabel } from '../constants.js';
import { lastWanModuleType } from '../statusCache.js';
import {
  batteryStatusLabel, emptyLanMemory, emptyLoraMemory, firmwareText, lanView, ledView, modelLabel, moduleLabel, mqttView,
  sidebarModel, stateColour, syncView, timezoneLine, wanView,
} from './dashboardView.js';
import { pollOnTicks } from './pollTicks.js';

const STATUS_POLL_MS = 3000;
const SLAVE_POLL_MS = 10000;
const FAILED_POLLS_TO_LOSE = 1;
const SLAVE_COUNT = 32;
const TEXT_MAX = 16;
const LIVE = new Set(['tcp', 'thingsboard', 'bt', 'mqtt']);

// What the page remembers between mounts. A new session starts it afresh,
// so one device's values never show under another.
const freshMemory = () => ({
  status: null, slaves: null, timezone: null, title: '', version: '', lora: emptyLoraMemory(), lanMemory: emptyLanMemory(),
});
let memory = freshMemory();
onNewSession(() => { memory = freshMemory(); });

const access = {
  tcp: ['TCP/IP', tcpHost],
  thingsboard: ['Varnel+', thingsBoardServer],
  bt: ['Bluetooth', btAddress],
  mqtt: ['MQTT', mqttHost],
};

function accessText(kind) {
  if (access[kind]) return [access[kind][0], access[kind][1]() || '—'];
  if (kind === 'serialport') return ['Serial', 'No disponible todavía por Serial'];
  return ['Offline', 'Sin conexión a equipo'];
}

const batteryNotes = {
  offline: 'Modo offline',
  serialport: 'No disponible todavía por Serial (solo login en esta etapa)',
};

const item = (label, ...content) => el('div', { class: 'card' }, el('div', { class: 'stat-label', text: label }), ...content);
// A label and value pair of a key-value list; `set(null)` hides it.
function kvRow(label, hidden = false) {
  const key = el('span', { text: label, hidden });
  const shown = el('span', { text: '—', hidden });
  return {
    nodes: [key, shown],
    set(text, labelText = label) {
      setText(key, labelText);
      setText(shown, text ?? '—');
      setHidden(key, text === null);
      setHidden(shown, text === null);
    },
  };
}

function drawPage(container, kind) {
  const offline = kind === 'offline';
  const [accessLabel, accessDetail] = accessText(kind);
  const n = {};
  const text = (name, cls = 'big') => (n[name] = el('div', { class: cls, text: '—' }));
  const sub = (name) => text(name, 'muted');
  const row = (name, label, hidden) => (n[name] = kvRow(label, hidden)).nodes;

  n.sync = el('button', { type: 'button', class: 'btn small', text: 'Sincronizar fecha y hora', hidden: offline });
  n.title = el('input', { maxLength: TEXT_MAX });
  n.version = el('input', { maxLength: TEXT_MAX });
  n.save = el('button', { type: 'button', class: 'btn primary', text: 'Guardar', disabled: true });
  n.infoStatus = el('div', { class: 'muted' });
  n.slaves = el('div', { class: 'slave-map' });
  n.leds = {};
  const ledLine = (colour, label) => {
    const lamp = el('span', { class: `led-dot ${colour}` });
    const state = el('b', { text: '—' });
    const mode = el('span', { class: 'muted', text: '—' });
    n.leds[colour] = { lamp, state, mode };
    return el('div', { class: 'led-line' }, lamp, el('span', { text: label }), state, el('span', { class: 'muted', text: 'Comando:' }), mode);
  };

  container.append(
    el('div', { class: 'strip' },
      item('Acceso actual', el('div', { class: offline ? 'big state-warn' : 'big', text: accessLabel }), el('div', { class: 'muted', text: accessDetail })),
      item('Batería', text('battery'), sub('batteryNote')),
      item('Fecha y hora del equipo', text('time'), sub('timezone'), sub('syncState'), n.sync)),
    el('div', { class: 'grid' },
      el('div', { class: 'card span-4' }, el('h3', { text: 'MQTT' }), text('mqtt')),
      el('div', { class: 'card span-4' }, el('h3', { text: 'Script' }), text('script')),
      el('div', { class: 'card span-4' }, el('h3', { text: 'Estado de LEDs' }), ledLine('green', 'Verde'), ledLine('red', 'Rojo')),
      el('div', { class: 'card span-6' }, el('h3', { text: 'LAN' }), text('lanState'), sub('lanDetail'),
        el('div', { class: 'kv' }, row('lanIp', 'IP'), row('lanMac', 'MAC'), row('lanSignal', 'Señal', true))),
      el('div', { class: 'card span-6' }, el('h3', { text: 'WAN' }), text('wanState'), sub('wanDetail'),
        el('div', { class: 'kv' }, row('wanModule', 'Módulo'), row('imei', 'IMEI', true), row('imsi', 'IMSI', true),
          row('wan2', '', true), row('wan3', '', true), row('wan4', '', true))),
      el('div', { class: 'card span-8' }, el('h3', { text: 'Esclavos' }),
        el('div', { class: 'legend' }, el('span', { text: 'No definido' }), el('span', { class: 'ok', text: 'Sin error' }),
          el('span', { class: 'err', text: 'Con error' })), n.slaves),
      el('div', { class: 'card span-4' }, el('h3', { text: 'Módulos de extensión' }),
        el('div', { class: 'kv' }, row('ext0', 'Extensión 1'), row('ext1', 'Extensión 2'))),
      el('div', { class: 'card span-12' }, el('h3', { text: 'Información del software' }),
        el('div', { class: 'kv' }, row('model', 'Modelo'), row('firmware', 'Versión firmware')),
        el('div', { class: 'grid', style: { marginTop: '12px' } },
          el('label', { class: 'field span-6' }, 'Título de software', n.title),
          el('label', { class: 'field span-6' }, 'Versión de software', n.version)),
        el('div', { class: 'row', style: { marginTop: '12px' } }, n.save, n.infoStatus))));
  return n;
}

function setState(node, textValue, cls) {
  setText(node, textValue);
  setClass(node, cls ? `big ${cls}` : 'big');
}

function renderStatus(n, status, offline) {
  const colour = (stateClass) => (stateClass ? stateColour(stateClass, offline) : '');
  n.model.set(modelLabel(status.model));
  n.firmware.set(firmwareText(status.version));
  setText(document.getElementById('side-model'), sidebarModel(status.model));
  setText(document.getElementById('side-fw'), `Firmware ${firmwareText(status.version)}`);
  n.ext0.set(moduleLabel(status.module?.ext0));
  n.ext1.set(moduleLabel(status.module?.ext1));

  setText(n.battery, status.battery ? `${status.battery.percentage}%` : '—');
  setText(n.batteryNote, status.battery ? batteryStatusLabel(status.battery.status) : '—');
  setText(n.time, status.time?.ts ?? '—');
  const sync = syncView(status.time);
  setText(n.syncState, sync.text);
  setClass(n.syncState, `muted ${offline ? 'state-warn' : sync.ok ? 'state-ok' : 'state-off'}`);

  if (status.io) {
    for (const colour of ['green', 'red']) {
      const view = ledView(colour, status.io[`${colour}_led_state`], status.io[`${colour}_led_config`]);
      const led = n.leds[colour];
      setClass(led.lamp, view.lamp);
      setText(led.state, view.state);
      setText(led.mode, view.mode);
    }
  }
  const mqtt = mqttView(status.mqtt_status ?? 0);
  setState(n.mqtt, mqtt.text, colour(mqtt.stateClass));
  const running = status.script_running === true;
  setState(n.script, running ? 'Ejecutando' : 'Detenido', colour(running ? 'connected' : 'disconnected'));

  const lan = lanView(status.info_sta, memory.lanMemory);
  setState(n.lanState, lan.state, colour(lan.stateClass));
  setText(n.lanDetail, lan.detail);
  n.lanIp.set(lan.ip);
  n.lanMac.set(lan.mac);
  n.lanSignal.set(lan.signal);

  const wan = wanView(status.info_modem, lastWanModuleType(), memory.lora);
  setState(n.wanState, wan.state, colour(wan.stateClass));
  setText(n.wanDetail, wan.detail);
  n.wanModule.set(wan.module);
  n.imei.set(wan.imei);
  n.imsi.set(wan.imsi);
  wan.rows.forEach((r, i) => n[`wan${i + 2}`].set(r ? r.value : null, r?.label));
}

// The map is drawn again only when a reply differs from the one shown.
function renderSlaves(n, slaves) {
  const shown = JSON.stringify(Array.isArray(slaves) ? slaves : null);
  if (n.slavesShown === shown) return;
  n.slavesShown = shown;
  const chip = (i, label, cls) => el('div', { class: `slave-chip ${cls}` }, el('b', { text: String(i) }), label);
  if (!Array.isArray(slaves)) {
    n.slaves.replaceChildren(...Array.from({ length: SLAVE_COUNT }, (_, i) => chip(i, '—', 'off')));
    return;
  }
  n.slaves.replaceChildren(...slaves.map((slave, i) => {
    const label = slave ? ifaceLabel(slave.iface) : undefined;
    if (!label) return chip(i, 'libre', 'off');
    return chip(i, label, slave.error ? 'err' : 'ok');
  }));
}

// Sessions other than the live ones have no device status to show.
function renderUnavailable(n, kind) {
  const offline = kind === 'offline';
  for (const name of ['battery', 'time', 'syncState', 'mqtt', 'script', 'lanState', 'wanState']) {
    setText(n[name], 'No disponible');
  }
  for (const name of ['mqtt', 'script', 'lanState', 'wanState']) setClass(n[name], offline ? 'big state-warn' : 'big');
  setClass(n.syncState, offline ? 'muted state-warn' : 'muted');
  for (const name of ['model', 'firmware', 'ext0', 'ext1', 'lanIp', 'lanMac', 'wanModule']) n[name].set('No disponible');
  for (const name of ['lanSignal', 'imei', 'imsi', 'wan2', 'wan3', 'wan4']) n[name].set(null);
  setText(n.batteryNote, batteryNotes[kind] ?? 'No disponible');
  setText(n.lanDetail, '—');
  setText(n.wanDetail, '—');
  for (const led of Object.values(n.leds)) {
    setClass(led.lamp, led.lamp.className.split(' ').slice(0, 2).join(' '));
    setText(led.state, 'No disponible');
    setText(led.mode, 'No disponible');
  }
  renderSlaves(n, null);
}

function showSoftwareInfo(n) {
  n.title.value = memory.title;
  n.version.value = memory.version;
}

export function mount(container) {
  const kind = sessionKind();
  const live = LIVE.has(kind);
  const offline = kind === 'offline';
  const n = drawPage(container, kind);
  const setInfoStatus = statusLine(n.infoStatus);
  const busy = { status: false, refresh: false, slaves: false };
  let failedPolls = 0;
  let stopped = false;
  // A request that fails after the page was left belongs to a session that may be gone.
  const showError = (error) => { if (!stopped) window.appShowError(error); };
  let savedTimer = null;
  // Replies of a session that has since ended must not reach the memory.
  const session = currentSession();
  const current = () => currentSession() === session;

  const storeStatus = (status) => {
    if (!current()) return;
    memory.status = status;
    renderStatus(n, status, offline);
  };
  const storeSlaves = (slaves) => {
    if (!current()) return;
    memory.slaves = slaves;
    renderSlaves(n, slaves);
  };
  const inputFocused = () => document.activeElement === n.title || document.activeElement === n.version;

  async function loadSettings() {
    const wantInfo = !inputFocused();
    const [ntp, info] = await Promise.allSettled([getConfig('ntp'), wantInfo ? getConfig('info') : null]);
    if (ntp.status === 'fulfilled' && current()) {
      memory.timezone = Number(ntp.value?.timezone ?? 0);
      n.timezone.textContent = timezoneLine(ntp.value);
    } else {
      n.timezone.textContent = 'Huso horario: No disponible';
    }
    if (!wantInfo) return;
    if (info.status === 'fulfilled' && current()) {
      memory.title = String(info.value?.title ?? '');
      memory.version = String(info.value?.version ?? '');
      showSoftwareInfo(n);
      n.save.disabled = false;
    } else if (info.status === 'rejected') {
      setInfoStatus('No disponible', 'err');
    }
  }

  async function refresh() {
    if (busy.refresh) return;
    busy.refresh = true;
    try {
      if (!live) {
        renderUnavailable(n, kind);
        await loadSettings();
        return;
      }
      // Started in this order: status, ntp, info, slaves.
      const status = getStatus().then((value) => {
        storeStatus(value);
        failedPolls = 0;
      }, showError);
      const settings = loadSettings();
      const slaves = getSlaves().then(storeSlaves, () => {});
      await Promise.all([status, settings, slaves]);
    } finally {
      busy.refresh = false;
    }
  }

  async function pollStatus() {
    if (isExporting() || busy.status || busy.refresh) return;
    busy.status = true;
    try {
      storeStatus(await getStatus());
      failedPolls = 0;
    } catch (error) {
      if (stopped) return;
      showError(error);
      failedPolls += 1;
      if (failedPolls >= FAILED_POLLS_TO_LOSE) await window.appConnectionLost();
    } finally {
      busy.status = false;
    }
  }

  async function pollSlaves() {
    if (isExporting() || busy.slaves) return;
    busy.slaves = true;
    await getSlaves().then(storeSlaves, () => {});
    busy.slaves = false;
  }

  n.save.addEventListener('click', async () => {
    n.save.disabled = true;
    setInfoStatus('Guardando…');
    try {
      await setConfig('info', { info: { title: n.title.value, version: n.version.value } });
      setInfoStatus('Guardado', 'ok');
      clearTimeout(savedTimer);
      savedTimer = setTimeout(() => setInfoStatus(''), 2000);
    } catch (error) {
      setInfoStatus(error.message, 'err');
    }
    n.save.disabled = false;
  });
  n.sync.addEventListener('click', async () => {
    n.sync.disabled = true;
    try {
      await syncTime();
      await refresh();
    } catch (error) {
      showError(error);
    }
    n.sync.disabled = false;
  });

  if (memory.status) renderStatus(n, memory.status, offline);
  renderSlaves(n, memory.slaves);
  if (memory.timezone !== null) n.timezone.textContent = timezoneLine({ timezone: memory.timezone });
  if (memory.title || memory.version) showSoftwareInfo(n);

  refresh();
  // The slave map goes out on the nearest status tick: one wake-up for both.
  const stopPolls = live
    ? pollOnTicks(STATUS_POLL_MS, [{ period: STATUS_POLL_MS, run: pollStatus }, { period: SLAVE_POLL_MS, run: pollSlaves }])
    : () => {};

  return () => {
    stopped = true;
    stopPolls();
    clearTimeout(savedTimer);
  };
}
