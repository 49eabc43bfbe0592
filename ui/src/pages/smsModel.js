// The SMS page's values: five phone slots with their incoming-message bits
// and the predefined messages, which share the device's message area.
import { DeviceConstants as C } from '../constants.js';

export const PHONE_SLOTS = C.MAX_SMS_PHONES;
// Two characters per register.
export const MESSAGE_AREA = 2 * C.SIZE_SMS_MESSAGES;
export const MESSAGE_MAX = 120;
export const PHONE_MAX = 20;
export const NO_ROOM = 'No hay espacio suficiente para ese mensaje';

const asText = (value) => (value === undefined || value === null ? '' : String(value));

// The slot of the last non-empty phone plus one: empty slots before it count.
export const phoneCount = (phones) => phones.findLastIndex((phone) => phone !== '') + 1;

const textList = (value) => (Array.isArray(value) ? value.map(asText) : []);

export function smsFromSection(section = {}) {
  const listed = textList(section.phones);
  const phones = Array.from({ length: PHONE_SLOTS }, (_, i) => listed[i] ?? '');
  const messages = textList(section.messages);
  return { phones, messages, incoming: Number(section.incoming ?? 0) || 0, count: phoneCount(phones) };
}

// Each message costs its length (UTF-16 code units) plus one.
export const messagesCost = (messages) => messages.reduce((sum, message) => sum + message.length + 1, 0);
export const charactersLeft = (messages) => MESSAGE_AREA - messagesCost(messages);

// {messages} with the typed text appended, {error} when it does not fit, or
// nothing for a blank text.
export function addMessage(messages, typed) {
  const message = typed.trim();
  if (message === '') return null;
  if (messagesCost(messages) + message.length + 1 > MESSAGE_AREA) return { error: NO_ROOM };
  return { messages: [...messages, message] };
}

export const hasIncoming = (incoming, slot) => ((incoming >>> slot) & 1) === 1;
export const withIncoming = (incoming, slot, on) => (on ? incoming | (1 << slot) : incoming & ~(1 << slot));

// The section to write: slots at or above the count are emptied and their
// incoming bits cleared.
export function smsSection({ phones, messages, incoming, count }) {
  return {
    phones: phones.map((phone, i) => (i < count ? phone : '')),
    messages: [...messages],
    incoming: incoming & ((1 << count) - 1),
  };
}
