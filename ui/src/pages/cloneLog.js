// "Clonar eventos" page: replaces the device's event log with the entries of
// a log CSV exported from another device.
import { sessionCalls } from '../deviceApi.js';
import { el } from '../dom.js';
import { confirmModal } from '../modals.js';
import { sessionKind } from '../session.js';
import { parseLogCsv } from './logCsv.js';
import { cloneConfirmText, importInChunks, importOutcome } from './logImport.js';
import { pageStatus, unavailable } from './pageStatus.js';

const INTRO = 'Seleccionar el archivo CSV a importar. Al ejecutar la acción se borra por completo el log actual del Halvin '
  + 'conectado y se reemplaza con los registros del archivo.';

function drawPage(container) {
  const n = {};
  n.file = el('input', { type: 'file', accept: '.csv', id: 'clone-file', hidden: true });
  n.choose = el('button', { type: 'button', class: 'btn', text: 'Elegir archivo' });
  n.name = el('input', { readOnly: true, placeholder: 'No se eligió ningún archivo', class: 'clone-name' });
  n.write = el('button', { type: 'button', class: 'btn danger', text: 'Escribir log', disabled: true });
  n.status = el('div', { class: 'muted', style: { whiteSpace: 'pre-line' } });
  container.append(el('div', { class: 'card' },
    el('h3', { text: 'Clonar eventos' }),
    el('p', { class: 'muted', text: INTRO }),
    el('div', { class: 'row' }, n.file, n.choose, n.name, n.write),
    n.status));
  return n;
}

export function mount(container) {
  if (sessionKind() !== 'tcp') {
    unavailable(container, null, 'Esta funcionalidad solo está disponible en modo TCP/IP.');
    return;
  }
  const n = drawPage(container);
  const status = pageStatus(n.status);
  let entries = null;
  let importing = false;
  let reads = 0;

  const pick = () => {
    if (!importing) n.file.click();
  };

  // Only the file chosen last counts, however long an earlier one takes to read.
  async function take(file) {
    const mine = ++reads;
    entries = null;
    n.write.disabled = true;
    n.name.value = file?.name ?? '';
    if (!file) return;
    let text;
    try {
      text = await file.text();
    } catch {
      if (mine === reads) status.show('No se pudo leer el archivo.', 'err');
      return;
    }
    if (mine !== reads) return;
    try {
      const parsed = parseLogCsv(text);
      if (parsed.length === 0) throw new Error('El archivo no tiene registros.');
      entries = parsed;
      n.write.disabled = false;
      status.show(`${parsed.length} registro(s) listos para importar.`, 'ok');
    } catch (error) {
      status.fail(error);
    }
  }

  n.choose.addEventListener('click', pick);
  n.name.addEventListener('click', pick);
  n.file.addEventListener('change', () => {
    const file = n.file.files?.[0];
    // Cleared so that choosing the same file again is a change too.
    n.file.value = '';
    take(file);
  });

  n.write.addEventListener('click', async () => {
    const chosen = entries;
    if (!chosen) return;
    // No other file is taken until this one is confirmed and written.
    importing = true;
    n.write.disabled = true;
    n.choose.disabled = true;
    // The user answers in between: every call belongs to the session of the click.
    const device = sessionCalls();
    const current = await device.getLogStatus().then((counts) => counts?.total_count ?? 0, () => 0);
    const confirmed = await confirmModal(cloneConfirmText(current, chosen.length), { title: 'Clonar eventos', confirmLabel: 'Continuar' });
    if (confirmed) {
      status.show(`Importando 0 / ${chosen.length}…`);
      const outcome = await importInChunks(chosen, device.importLog, (written, all) => status.show(`Importando ${written} / ${all}…`));
      status.show(...importOutcome(outcome, chosen.length));
    }
    importing = false;
    n.choose.disabled = false;
    n.write.disabled = entries === null;
  });
}
