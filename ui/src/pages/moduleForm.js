// The read and write flows of a page that edits one configuration module:
// "Actualizar", "Aplicar"/"Guardar" and the status line, with every error
// shown as its own text. The write is offered once a read filled the form.
import { actionRow } from './configTab.js';
import { latestRead } from './latestRead.js';

// `read()` and `write()` talk to the device; `fill(reply)` shows a reply,
// or throws before changing anything.
export function moduleForm(kind, { status, read, fill, write }) {
  const actions = actionRow(kind);
  actions.refresh.id = 'btn-reload';
  actions.write.id = 'btn-save';
  actions.node.lastChild.id = status;
  const reads = latestRead(read);

  async function load() {
    actions.say('Cargando…');
    try {
      const taken = await reads.next();
      if (!taken) return;
      fill(taken.reply ?? {});
      actions.write.disabled = false;
      actions.flash('Listo');
    } catch (error) {
      actions.say(error.message, 'err');
    }
  }

  actions.refresh.addEventListener('click', load);
  actions.write.addEventListener('click', async () => {
    actions.say('Guardando…');
    try {
      await write();
      if (reads.alive) actions.flash('Guardado');
    } catch (error) {
      if (reads.alive) actions.say(error.message, 'err');
    }
  });

  return {
    node: actions.node,
    load,
    fail: (text) => actions.say(text, 'err'),
    stop() {
      reads.stop();
      actions.say('');
    },
  };
}
