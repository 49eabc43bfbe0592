// Error texts as the user reads them: `friendlyError` for page work,
// `loginErrorText` for the login screen. The first matching row wins.
import { errorText } from './invokeQueue.js';

const friendlyRows = [
  [/timed?\s*out|timeout/i, 'El equipo no respondió (timeout)'],
  [/connection refused/i, 'Conexión rechazada por el equipo'],
  [/connection reset|connection aborted/i, 'Conexión interrumpida'],
  [/network unreachable|no route/i, 'Red no disponible'],
  [/name resolution|dns/i, 'No se encontró el equipo en la red'],
  [/401|unauthorized/i, 'Sin autorización — la sesión puede haber expirado'],
  [/500|internal server/i, 'Error interno del equipo'],
  [/failed to fetch|os error/i, 'Error de red al contactar el equipo'],
];

export function friendlyError(error) {
  const text = errorText(error);
  return friendlyRows.find(([pattern]) => pattern.test(text))?.[1] ?? text;
}

// A login's "builder error" is a server or host that is no URL ("varnel.example.com" without "http://").
const BAD_URL = /builder error|error sending request|dns error|failed to lookup|invalid url|relative url|connection refused|network unreachable|no route to host|name resolution|os error/i;
// "404" as a number of its own: a timestamp or an identifier in a server's
// error body may hold those digits.
const NO_DEVICE = /(?<!\d)404(?!\d)|device with requested id wasn't found/i;
const UNAUTHORIZED = /401|unauthorized/i;
const INVALID_LOGIN = 'Usuario o contraseña inválidos.';

// The `message` of a JSON object quoted in the text (a server's error body).
function quotedMessage(text) {
  const start = text.indexOf('{');
  if (start < 0) return undefined;
  try {
    const message = JSON.parse(text.slice(start))?.message;
    if (message === 'Invalid username or password') return INVALID_LOGIN;
    return message ? String(message) : undefined;
  } catch {
    return undefined;
  }
}

export function loginErrorText(text) {
  if (BAD_URL.test(text)) return 'La URL no es correcta.';
  if (NO_DEVICE.test(text)) return 'El dispositivo no existe o el identificador no es correcto.';
  const quoted = quotedMessage(text);
  if (quoted) return quoted;
  if (UNAUTHORIZED.test(text)) return INVALID_LOGIN;
  return text;
}
