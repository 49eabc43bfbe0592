// The device password change, offered in every session kind.
import { changePassword } from '../deviceApi.js';
import { byId } from '../dom.js';

const FIELDS = ['pwd-actual', 'pwd-new', 'pwd-new2'];

function showError(text) {
  const line = byId('pwd-error');
  line.textContent = text;
  line.hidden = false;
}

async function save() {
  byId('pwd-error').hidden = true;
  const [actual, next, repeated] = FIELDS.map((id) => byId(id).value);
  if (next !== repeated) {
    showError('Las contraseñas nuevas no coinciden');
    return;
  }
  const button = byId('pwd-save');
  button.disabled = true;
  try {
    await changePassword(actual, next);
    byId('passwordModal').hidden = true;
    for (const id of FIELDS) byId(id).value = '';
  } catch (error) {
    showError(error.message);
  } finally {
    button.disabled = false;
  }
}

export function setupPasswordModal() {
  byId('open-password').addEventListener('click', () => {
    byId('pwd-error').hidden = true;
    byId('passwordModal').hidden = false;
  });
  byId('pwd-close').addEventListener('click', () => { byId('passwordModal').hidden = true; });
  byId('pwd-save').addEventListener('click', save);
}
