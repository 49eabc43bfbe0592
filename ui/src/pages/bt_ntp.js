// Bluetooth / NTP tab: the `bt` and `ntp` modules, with the NTP state polled
// from the device status.
import { getConfig, getStatus, setConfig } from '../deviceApi.js';
import { el } from '../dom.js';
import { onNewSession, sessionKind } from '../session.js';
import { NO_DATA, configFlows } from './configTab.js';
import { LIVE_KINDS } from './memberValues.js';
import { actionRow, oneAtATime, startPoll, statePill, stateRow } from './pageControls.js';
import { applyRules, buildControls, fillControls, formCard, readControls } from './fieldControls.js';
import { formFromSections, sectionsFromForm } from './fieldTable.js';
import { btFields, btRules, ntpFields, ntpStateView } from './btNtpForm.js';

// Kept between mounts; a new session starts without the previous device's.
const freshMemory = () => ({ bluetooth: null, ntp: null, state: null });
let memory = freshMemory();
onNewSession(() => { memory = freshMemory(); });

const fields = [...btFields, ...ntpFields];

export async function readBtNtp() {
  const [bluetooth, ntp] = await Promise.all([getConfig('bt'), getConfig('ntp')]);
  return { bluetooth, ntp };
}

// One module after the other: the device applies each write on its own.
export async function writeBtNtp({ bluetooth, ntp }) {
  await setConfig('bt', { bluetooth });
  await setConfig('ntp', { ntp });
}

export function mount(container) {
  const kind = sessionKind();
  const c = buildControls(fields);
  const pill = statePill();
  const actions = actionRow(kind === 'offline');
  container.append(
    el('div', { class: 'grid' },
      formCard('Bluetooth', c.btEnabled.node, c.btName.node, c.btPin.node),
      formCard('NTP', stateRow('Estado', pill),
        c.ntpIface.node, c.ntpServer.node, c.ntpTimezone.node)),
    actions.node);

  const applyBtRules = () => applyRules(c, btRules(readControls(c, btFields)));
  c.btEnabled.input.addEventListener('change', applyBtRules);
  const showBt = (form) => {
    fillControls(c, form);
    applyBtRules();
  };

  // Every state shown is remembered, "Sin datos" included; a failed status
  // read leaves the pill as it was.
  const requestState = oneAtATime(async () => {
    let state = NO_DATA;
    if (LIVE_KINDS.has(sessionKind())) {
      const iface = Number(c.ntpIface.get());
      try {
        state = ntpStateView(iface, await getStatus());
      } catch {
        return;
      }
    }
    pill.set(state);
    if (flows.current()) memory.state = state;
  });

  const flows = configFlows(actions, {
    read: readBtNtp,
    fill(sections) {
      const bt = formFromSections(btFields, sections);
      fillControls(c, formFromSections(ntpFields, sections));
      showBt(bt);
      memory.bluetooth = sections.bluetooth;
      memory.ntp = sections.ntp;
    },
    write: () => writeBtNtp(sectionsFromForm(fields, readControls(c, fields))),
    afterLoad: requestState,
  });

  showBt(formFromSections(btFields, { bluetooth: memory.bluetooth ?? {} }));
  fillControls(c, formFromSections(ntpFields, { ntp: memory.ntp ?? {} }));
  if (memory.state) pill.set(memory.state);
  flows.load();
  return startPoll(kind, requestState);
}
