// What the configuration tabs share: the action row and the read and write
// flows of a form.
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

// Waits for every one of `promises`, then throws the first failure: a write
// of two modules is over only when both requests are.
export async function allDone(promises) {
  const results = await Promise.allSettled(promises);
  const failed = results.find((result) => result.status === 'rejected');
  if (failed) throw failed.reason;
  return results.map((result) => result.value);
}

// `read()` resolves with the replies, `fill(replies)` shows them (and throws,
// changing nothing, on a reply it cannot show), `write()` sends the form;
// `beforeLoad` and `afterLoad` run around the read of "Actualizar" or the
// mount, not around the read-back after a write. `actions` is the page's
// action row (pageControls.js). The write button is offered only once a read
// of this session has filled the form, and not while a write runs; a read
// overtaken by a newer one, or finishing in another session, is dropped.
export function configFlows(actions, {
  read, fill, write, beforeLoad = () => {}, afterLoad = async () => {}, rereadFailed = 'Guardado',
}) {
  const session = currentSession();
  let generation = 0;
  let saving = false;

  async function readAndFill() {
    generation += 1;
    const mine = generation;
    const stale = () => mine !== generation || currentSession() !== session;
    let replies;
    try {
      replies = await read();
    } catch (error) {
      if (stale()) return false;
      throw error;
    }
    if (stale()) return false;
    fill(replies);
    if (!saving) actions.write.disabled = false;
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

  async function writeAndReread() {
    try {
      await write();
    } catch (error) {
      actions.fail(error);
      return;
    }
    let text = 'Guardado';
    await readAndFill().catch(() => { text = rereadFailed; });
    actions.done(text);
  }

  async function save() {
    saving = true;
    actions.write.disabled = true;
    actions.show('Guardando…');
    await writeAndReread();
    saving = false;
    actions.write.disabled = false;
  }

  actions.refresh.addEventListener('click', load);
  actions.write.addEventListener('click', save);
  return { load, current: () => currentSession() === session };
}
