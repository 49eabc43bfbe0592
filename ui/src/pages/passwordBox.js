// A password input with a show/hide button inside it. The button is left
// out of the Tab order and is disabled together with its input.
import { el, icon } from '../dom.js';

const EYE = ['M2 12s3.5-7 10-7 10 7 10 7-3.5 7-10 7S2 12 2 12z', 'M12 9a3 3 0 1 0 0 6 3 3 0 0 0 0-6z'];
const looks = {
  hidden: { type: 'password', icon: EYE, label: 'Mostrar contraseña' },
  shown: { type: 'text', icon: [...EYE, 'M3 3l18 18'], label: 'Ocultar contraseña' },
};

export function passwordInput(props = {}) {
  const input = el('input', { autocomplete: 'off', ...props });
  const eye = el('button', { type: 'button', class: 'eye', tabIndex: -1 });
  const look = (state) => {
    input.type = state.type;
    eye.replaceChildren(icon(state.icon));
    eye.setAttribute('aria-label', state.label);
  };
  look(looks.hidden);
  eye.addEventListener('click', () => look(input.type === 'password' ? looks.shown : looks.hidden));
  return {
    node: el('span', { class: 'password' }, input, eye),
    input,
    setDisabled(disabled) {
      input.disabled = disabled;
      eye.disabled = disabled;
    },
  };
}
