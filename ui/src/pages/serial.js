// Serial y Modbus tab: the two RS-485 ports (`serial` module) and the local
// Modbus server and gateway (`modbus` module).
import { getConfig, setConfig } from '../deviceApi.js';
import { el } from '../dom.js';
import { onNewSession, sessionKind } from '../session.js';
import { allDone, configFlows } from './configTab.js';
import { actionRow } from './pageControls.js';
import { buildControls, fillControls, formCard, readControls } from './fieldControls.js';
import { formFromSections, sectionsFromForm } from './fieldTable.js';
import { modbusFields, serialFields } from './serialForm.js';

const fields = [...serialFields, ...modbusFields];

// Kept between mounts; a new session starts without the previous device's.
let memory = null;
onNewSession(() => { memory = null; });

export const readSerialModbus = async () => {
  const [serial, modbus] = await Promise.all([getConfig('serial'), getConfig('modbus')]);
  return { serial, modbus };
};

export const writeSerialModbus = ({ serial, modbus }) => allDone([setConfig('serial', { serial }), setConfig('modbus', { modbus })]);

export function mount(container) {
  const c = buildControls(fields);
  const actions = actionRow(sessionKind() === 'offline');
  container.append(
    el('div', { class: 'grid' },
      formCard('RS-485 Extensión 1', c.baud0.node, c.parity0.node),
      formCard('RS-485 Extensión 2', c.baud1.node, c.parity1.node),
      formCard('Servidor Modbus local', c.slaveId.node, c.tcpPort.node),
      formCard('Gateway Modbus', c.gateway.node)),
    actions.node);

  const show = (sections) => fillControls(c, formFromSections(fields, sections));
  const flows = configFlows(actions, {
    read: readSerialModbus,
    fill: (sections) => {
      show(sections);
      memory = sections;
    },
    write: () => writeSerialModbus(sectionsFromForm(fields, readControls(c, fields))),
  });

  show(memory ?? { serial: {}, modbus: {} });
  flows.load();
  return () => {};
}
