// Modal layers over the whole window and the toast. Messages are set as
// text (kept line breaks come from CSS), never as markup.
import { el } from './dom.js';

// A layer with a card; `buttons` are [label, class, id, result]; a click on
// any of them removes the layer and resolves with its result.
function openCard({ width = 480, title, titleStyle, message, buttons }) {
  return new Promise((resolve) => {
    const layer = el('div', { class: 'modal' });
    const actions = buttons.map(([label, cls, id, result]) => el('button', {
      class: cls, id, type: 'button', text: label,
      onClick: () => {
        layer.remove();
        resolve(result);
      },
    }));
    layer.append(el('div', { class: 'card modal-card', style: { width: `min(${width}px, 100%)` } },
      title ? el('h3', { class: 'modal-title', style: titleStyle, text: title }) : null,
      el('p', { class: 'modal-message', text: message }),
      el('div', { class: 'modal-actions' }, actions)));
    document.body.append(layer);
    actions.at(-1).focus();
  });
}

const titleColour = (kind) => ({ color: kind === 'error' ? 'var(--danger)' : 'var(--warning)' });

export function confirmModal(message, { title, cancelLabel = 'Cancelar', confirmLabel = 'Aceptar' } = {}) {
  return openCard({
    title, message,
    buttons: [[cancelLabel, 'btn', 'confirm-modal-cancel', false], [confirmLabel, 'btn primary', 'confirm-modal-continue', true]],
  });
}

export function messageModal(title, message, kind = 'error') {
  return openCard({ title, titleStyle: titleColour(kind), message, buttons: [['Aceptar', 'btn primary', undefined, undefined]] });
}

export function warningConfirm(title, message) {
  return openCard({
    title, titleStyle: titleColour('warning'), message,
    buttons: [['Cancelar', 'btn', undefined, false], ['Continuar', 'btn primary', undefined, true]],
  });
}

export function progressModal(title) {
  const label = el('p', { class: 'muted', text: 'Iniciando…' });
  const fill = el('div', { class: 'progress-fill', style: { width: '0%' } });
  const layer = el('div', { class: 'modal' },
    el('div', { class: 'card modal-card', style: { width: 'min(380px, 100%)' } },
      el('h3', { class: 'modal-title small', text: title }), label, el('div', { class: 'progress' }, fill)));
  document.body.append(layer);
  return {
    update(text, i, n) {
      label.textContent = `${text}… (${i}/${n})`;
      fill.style.width = `${Math.round((i / n) * 100)}%`;
    },
    close: () => layer.remove(),
  };
}

let toastTimer = null;

export function showToast(text) {
  let toast = document.getElementById('toast');
  if (!toast) {
    toast = el('div', { id: 'toast', class: 'toast', role: 'status' });
    document.body.append(toast);
  }
  toast.textContent = text;
  toast.classList.add('show');
  clearTimeout(toastTimer);
  toastTimer = setTimeout(() => toast.classList.remove('show'), 2500);
}
