// SMS page: predefined messages and the phones allowed to message the device.
import { getConfig, setConfig } from '../deviceApi.js';
import { el } from '../dom.js';
import { renderOptions } from '../pageHelpers.js';
import { sessionKind } from '../session.js';
import { moduleForm } from './moduleForm.js';
import {
  MESSAGE_MAX, PHONE_MAX, PHONE_SLOTS, addMessage, charactersLeft, hasIncoming, smsFromSection, smsSection, withIncoming,
} from './smsModel.js';

const countOptions = Array.from({ length: PHONE_SLOTS + 1 }, (_, n) => ({ v: n, l: String(n) }));

function drawPage(container, page) {
  const n = {
    newMessage: el('textarea', { id: 'sms-new-msg', rows: 2, maxLength: MESSAGE_MAX, placeholder: 'Escribir mensaje...' }),
    add: el('button', { type: 'button', class: 'btn', id: 'btn-add-msg', text: 'Agregar' }),
    left: el('div', { class: 'muted', id: 'sms-chars-left' }),
    messages: el('div', { class: 'io-list', id: 'messages-list' }),
    count: el('select', { id: 'sms-count' }),
    phones: el('div', { class: 'io-list', id: 'phones-list' }),
  };
  container.append(
    el('div', { class: 'grid' },
      el('div', { class: 'card span-7' }, el('h3', { text: 'Mensajes predefinidos' }),
        n.newMessage, el('div', { class: 'row', style: { margin: '10px 0' } }, n.add, n.left), n.messages),
      el('div', { class: 'card span-5' }, el('h3', { text: 'Números habilitados' }),
        el('label', { class: 'field' }, 'Cantidad', n.count), el('div', { style: { marginTop: '12px' } }, n.phones))),
    page.node);
  return n;
}

export function mount(container) {
  let form = smsFromSection();
  const page = moduleForm(sessionKind(), {
    status: 'sms-status',
    read: () => getConfig('sms'),
    fill: (section) => {
      form = smsFromSection(section);
      drawForm();
    },
    // Slots above the count are gone once saved.
    write: async () => {
      const sms = smsSection(form);
      await setConfig('sms', { sms });
      Object.assign(form, { phones: sms.phones, incoming: sms.incoming });
    },
  });
  const n = drawPage(container, page);

  function drawPhones() {
    n.phones.replaceChildren(...form.phones.slice(0, form.count).map((phone, slot) => {
      const input = el('input', { value: phone, maxLength: PHONE_MAX });
      input.addEventListener('input', () => { form.phones[slot] = input.value; });
      const toggle = el('input', { type: 'checkbox', checked: hasIncoming(form.incoming, slot), 'aria-label': 'Mensajes entrantes' });
      toggle.addEventListener('change', () => { form.incoming = withIncoming(form.incoming, slot, toggle.checked); });
      return el('div', { class: 'io-row' },
        el('label', { class: 'field' }, `Celular ${slot}`, input),
        el('span', { class: 'io-side' }, el('span', { class: 'muted', text: 'Mensajes entrantes' }),
          el('label', { class: 'switch' }, toggle, el('span'))));
    }));
  }

  function drawMessages() {
    const rows = form.messages.map((message, i) => el('div', { class: 'io-row' },
      el('span', {}, el('b', { text: String(i) }), `\u00a0\u00a0${message}`),
      el('button', {
        type: 'button', class: 'btn small danger', text: '✕',
        onClick: () => {
          form.messages.splice(i, 1);
          drawMessages();
        },
      })));
    n.messages.replaceChildren(...(rows.length ? rows : [el('p', { class: 'muted', text: 'Sin mensajes predefinidos.' })]));
    n.left.textContent = `Caracteres disponibles: ${charactersLeft(form.messages)}`;
  }

  function drawForm() {
    n.count.innerHTML = renderOptions(countOptions, form.count);
    drawPhones();
    drawMessages();
  }

  n.count.addEventListener('change', () => {
    form.count = Number(n.count.value);
    drawPhones();
  });
  n.add.addEventListener('click', () => {
    const added = addMessage(form.messages, n.newMessage.value);
    if (!added) return;
    if (added.error) {
      page.fail(added.error);
      return;
    }
    form.messages = added.messages;
    n.newMessage.value = '';
    drawMessages();
  });

  drawForm();
  page.load();
  return page.stop;
}
