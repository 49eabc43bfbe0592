// What a section shows until its page exists.
import { el } from '../dom.js';

export function mount(container) {
  container.append(el('div', { class: 'card placeholder' },
    el('p', { class: 'muted', text: 'Esta sección todavía no está disponible en esta versión.' })));
}
