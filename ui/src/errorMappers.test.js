import assert from 'node:assert/strict';
import { test } from 'node:test';
import { friendlyError, loginErrorText } from './errorMappers.js';

test('friendlyError maps network texts, first row first', () => {
  const cases = [
    ['operation timed out', 'El equipo no respondió (timeout)'],
    ['Connection timed out (os error 110)', 'El equipo no respondió (timeout)'],
    ['TIMEOUT', 'El equipo no respondió (timeout)'],
    ['Connection refused', 'Conexión rechazada por el equipo'],
    ['connection reset by peer', 'Conexión interrumpida'],
    ['Connection aborted', 'Conexión interrumpida'],
    ['Network unreachable', 'Red no disponible'],
    ['No route to host', 'Red no disponible'],
    ['dns error: failed', 'No se encontró el equipo en la red'],
    ['temporary failure in name resolution', 'No se encontró el equipo en la red'],
    ['HTTP 401', 'Sin autorización — la sesión puede haber expirado'],
    ['error sending request for url (http://10.0.0.401/api)', 'Sin autorización — la sesión puede haber expirado'],
    ['Internal Server Error', 'Error interno del equipo'],
    ['http://192.168.0.500/', 'Error interno del equipo'],
    ['Failed to fetch', 'Error de red al contactar el equipo'],
    ['Broken pipe (os error 32)', 'Error de red al contactar el equipo'],
    ['Modo no soportado', 'Modo no soportado'],
  ];
  for (const [text, expected] of cases) {
    for (const error of [new Error(text), text, { message: text }]) assert.equal(friendlyError(error), expected, text);
  }
  assert.equal(friendlyError(404), '404');
});

test('loginErrorText explains login failures', () => {
  const cases = [
    ['error sending request for url (http://x/api/v1/auth)', 'La URL no es correcta.'],
    ['No such file (os error 2)', 'La URL no es correcta.'],
    ['builder error', 'La URL no es correcta.'],
    ['TB RPC error 404: Device with requested id wasn\'t found!', 'El dispositivo no existe o el identificador no es correcto.'],
    ['TB login error 401: {"status":401,"message":"Invalid username or password","errorCode":10}', 'Usuario o contraseña inválidos.'],
    ['TB login error 400: {"message":"Cuenta bloqueada"}', 'Cuenta bloqueada'],
    ['TB login error 401: {"message":"Cuenta bloqueada"}', 'Cuenta bloqueada'],
    ['HTTP 401 Unauthorized: {"message":"Token expirado"}', 'Token expirado'],
    ['TB login error 401: {"message":""}', 'Usuario o contraseña inválidos.'],
    ['HTTP 401 {no json', 'Usuario o contraseña inválidos.'],
    ['Unauthorized', 'Usuario o contraseña inválidos.'],
    ['Contraseña incorrecta', 'Contraseña incorrecta'],
    ['HTTP 404 Not Found', 'El dispositivo no existe o el identificador no es correcto.'],
    ['TB RPC error 404', 'El dispositivo no existe o el identificador no es correcto.'],
    ['error 404: {"message":"x"}', 'El dispositivo no existe o el identificador no es correcto.'],
    // Digits 404 inside a longer number are not a status.
    ['TB login error 401: {"status":401,"message":"Invalid username or password","errorCode":10,"timestamp":1765404123456}',
      'Usuario o contraseña inválidos.'],
    ['TB login error 400: {"message":"Cuenta 14045 bloqueada"}', 'Cuenta 14045 bloqueada'],
    ['HTTP 4040', 'HTTP 4040'],
  ];
  for (const [text, expected] of cases) assert.equal(loginErrorText(text), expected, text);
});
