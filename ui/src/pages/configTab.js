// What the configuration tabs share: the action row, the check of a device
// reply, and the read and write flows of a form.
import { errorText } from '../invokeQueue.js';
import { currentSession } from '../session.js';
import { actionRow as buttonRow } from './pageControls.js';

// The state pill of a session without a live device.
export const NO_DATA = { text: 'Sin datos', cls: 'unknown' };

// The action row of a session kind: "Actualizar", the write button
// ("Guardar" offline, else "Aplicar") and the status line; `say(text, kind)`
// cancels a pending clear, `flash(text)` shows an ok text for 2.5 s.
export function actionRow(kind) {
  const row = buttonRow(kind === 'offline');
  return { ...row, say: row.show, flash: row.done };
}

// Bluetooth, MQTT and ThingsBoard hand the device's reply over unchanged, a
// refusal included: {error} must not read as a section or as success.
export function deviceReply(reply) {
  if (reply !== null && typeof reply === 'object' && !Array.isArray(reply) && reply.error) {
    throw new Error(errorText(reply.error));
  }
  return reply;
}

// `read()` resolves with the replies, `fill(replies)` shows them (and throws,
// changing nothing, on a reply it cannot show), `write()` sends the form;
// `beforeLoad` and `afterLoad` run around the read of "Actualizar" or the
// mount, not around the read-back after a write. `actions` is the page's
// action row (pageControls.js). The write button is offered only once a read
// of this session has filled the form; a read overtaken by a newer one, or
// finishing in another session, is dropped.
export function configFlows(actions, {
  read, fill, write, beforeLoad = () => {}, afterLoad = async () => {}, rereadFailed = 'Guardado',
}) {
  const session = currentSession();
  let generation = 0;

  async function readAndFill() {
    generation += 1;
    const mine = generation;
    const replies = await read();
    if (mine !== generation || currentSession() !== session) return false;
    fill(replies);
    actions.write.disabled = false;
    return true;
  }

  async function load() {
    actions.show('Cargando…');
    beforeLoad();
    try {
      if (!(await readAndFill())) return;
      await afterLoad();
      actions.done('Listo');
    } catch (error) {
      actions.fail(error);
    }
  }

  async function save() {
    actions.write.disabled = true;
    actions.show('Guardando…');
    try {
      await write();
    } catch (error) {
      actions.fail(error);
      actions.write.disabled = false;
      return;
    }
    let text = 'Guardado';
    await readAndFill().catch(() => { text = rereadFailed; });
    actions.done(text);
    actions.write.disabled = false;
  }

  actions.refresh.addEventListener('click', load);
  actions.write.addEventListener('click', save);
  return { load, current: () => currentSession() === session };
}
