// The Script page's cards.
import { el } from '../dom.js';

function memoryBar(label) {
  const fill = el('div', { class: 'mem-fill', style: { width: '0%' } });
  const value = el('b', { class: 'sc-mem-value', text: '—' });
  const node = el('div', { class: 'sc-mem' }, el('div', { class: 'sc-mem-head' }, el('span', { class: 'sc-mem-label', text: label }), value),
    el('div', { class: 'mem-bar' }, fill));
  return { node, set: ({ text, width }) => { value.textContent = text; fill.style.width = width; } };
}

export function drawScriptPage(container, offline, viewerCard) {
  const button = (id, text, cls, hidden = false) => el('button', { type: 'button', id, class: `btn ${cls}`.trim(), text, hidden });
  const n = {
    run: el('span', { id: 'sc-run', class: 'run-state unknown', text: 'Desconocido' }),
    compile: button('sc-compile', 'Compilar', ''),
    apply: button('sc-apply', 'Compilar y aplicar', 'primary'),
    retrieve: button('sc-retrieve', 'Recuperar', ''),
    stop: button('sc-stop', 'Detener', 'danger', true),
    resume: button('sc-resume', 'Reanudar', '', true),
    notice: el('div', { id: 'sc-notice', class: 'notice', hidden: true }),
    editorSection: el('section', { class: 'sc-editor-section' }),
    slaves: el('div', { class: 'slave-map', id: 'sc-slaves' }),
    program: memoryBar('Programa'),
    data: memoryBar('Datos'),
    code: memoryBar('Código'),
  };
  n.buttons = [n.compile, n.apply, n.retrieve, n.stop, n.resume];
  if (offline) for (const b of n.buttons.slice(1)) b.disabled = true;
  n.statusCard = el('div', { class: 'card' }, el('h3', { text: 'Estado del script' }), n.run);
  n.buttonsCard = el('div', { class: 'card sc-buttons' }, n.buttons);
  n.memoryCard = el('div', { class: 'card' }, el('h3', { text: 'Memoria' }),
    el('div', { class: 'sc-mem-grid' }, n.program.node, n.data.node, n.code.node));
  n.slavesCard = el('div', { class: 'card' }, el('h3', { text: 'Mapa de esclavos' }), n.slaves);
  n.statusGroup = [n.statusCard, viewerCard, n.memoryCard, n.slavesCard];
  container.append(el('div', { class: 'sc-page' },
    n.statusCard, n.buttonsCard, n.editorSection, n.notice, viewerCard, n.memoryCard, n.slavesCard));
  return n;
}

export function drawChips(target, chips) {
  target.replaceChildren(...chips.map((chip, i) => el('div', { class: `slave-chip ${chip.cls}` }, el('b', { text: String(i) }), chip.text)));
}
