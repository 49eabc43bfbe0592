// Showing the login screen and its error line: the frame goes back to it and
// the login flow reports on it.
import { byId } from '../dom.js';
import { loginErrorText } from '../errorMappers.js';

export function showLoginScreen() {
  byId('frame').hidden = true;
  byId('login').hidden = false;
}

export function showLoginError(text) {
  const line = byId('login-error');
  line.textContent = loginErrorText(text);
  line.hidden = false;
}
