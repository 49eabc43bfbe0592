// LAN tab: the access point and the station/Ethernet interface (`wifi`
// module), with the Wi-Fi state polled from the device status.
import { getConfig, getStatus, setConfig } from '../deviceApi.js';
import { el } from '../dom.js';
import { friendlyError } from '../errorMappers.js';
import { attachFieldHistory, pushFieldHistory } from '../fieldHistory.js';
import { onNewSession, sessionKind } from '../session.js';
import { NO_DATA, configFlows } from './configTab.js';
import { LIVE_KINDS } from './memberValues.js';
import { actionRow, oneAtATime, startPoll, statePill, stateRow } from './pageControls.js';
import { applyRules, buildControls, fillControls, formCard, readControls } from './fieldControls.js';
import { formFromSections, sectionsFromForm } from './fieldTable.js';
import { ssidHistories, switchTurnedOn, wifiFields, wifiRules, wifiStateView } from './wifiForm.js';

const APPLIED_AP_WARNING = 'Cambios aplicados. Si modificó el AP reconéctese a la red.';

// Kept between mounts; a new session starts without the previous device's.
let memory = { module: null, state: null };
onNewSession(() => { memory = { module: null, state: null }; });

function drawPage(container, c, pill, actions) {
  container.append(
    el('div', { class: 'card state-card' }, stateRow('Estado WiFi / Ethernet', pill)),
    el('div', { class: 'grid' },
      formCard('Access Point', c.apEnabled.node, el('div', { class: 'field-with-check' }, c.apSsid.node, c.apHide.node), c.apPassword.node),
      formCard('Interfaz de Red WiFi', el('div', { class: 'row' }, c.staEnabled.node, c.ethernet.node), c.staSsid.node,
        c.staPassword.node, c.staticIp.node, c.ip.node, c.subnet.node, c.gateway.node)),
    actions.node);
}

export function mount(container) {
  const kind = sessionKind();
  const c = buildControls(wifiFields);
  const pill = statePill();
  const actions = actionRow(kind === 'offline');
  drawPage(container, c, pill, actions);

  const form = () => readControls(c, wifiFields);
  const applySwitchRules = () => applyRules(c, wifiRules(form()));
  for (const key of ['apEnabled', 'staEnabled', 'ethernet', 'staticIp']) {
    c[key].input.addEventListener('change', () => {
      fillControls(c, switchTurnedOn(key, form()));
      applySwitchRules();
    });
  }
  const show = (module) => {
    fillControls(c, formFromSections(wifiFields, module));
    applySwitchRules();
  };

  const requestState = oneAtATime(async () => {
    if (!LIVE_KINDS.has(sessionKind())) {
      pill.set(NO_DATA);
      return;
    }
    try {
      const state = wifiStateView(await getStatus());
      pill.set(state);
      if (flows.current()) memory.state = state;
    } catch (error) {
      pill.set({ text: friendlyError(error), cls: 'disconnected' });
    }
  });

  const flows = configFlows(actions, {
    beforeLoad: requestState,
    read: () => getConfig('wifi'),
    fill: (module) => {
      show(module);
      memory.module = module;
    },
    async write() {
      const values = form();
      await setConfig('wifi', sectionsFromForm(wifiFields, values));
      for (const [key, field] of Object.entries(ssidHistories)) pushFieldHistory(field, values[key]);
    },
    rereadFailed: APPLIED_AP_WARNING,
  });

  if (memory.module) show(memory.module);
  else applySwitchRules();
  if (memory.state) pill.set(memory.state);
  for (const [key, field] of Object.entries(ssidHistories)) attachFieldHistory(c[key].input, field);

  flows.load();
  return startPoll(kind, requestState);
}
