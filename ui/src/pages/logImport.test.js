import assert from 'node:assert/strict';
import { test } from 'node:test';
import { cloneConfirmText, importInChunks, importOutcome } from './logImport.js';

const entries = (n) => Array.from({ length: n }, (_, i) => ({ name: `v${i}`, var_type: 0, parameter: i, time: i }));

test('entries go in file order, 100 per request, and only the first request empties the log', async () => {
  const sent = [];
  const progress = [];
  const outcome = await importInChunks(entries(250), async (reset, chunk) => { sent.push([reset, chunk[0].name, chunk.length]); },
    (written, total) => progress.push([written, total]));
  assert.deepEqual(sent, [[true, 'v0', 100], [false, 'v100', 100], [false, 'v200', 50]]);
  assert.deepEqual(progress, [[100, 250], [200, 250], [250, 250]]);
  assert.deepEqual(outcome, { written: 250 });
  assert.deepEqual(importOutcome(outcome, 250), ['Importado (250 registro(s)).', 'ok']);
});

test('a failed request stops the import and says how far it got', async () => {
  let calls = 0;
  const outcome = await importInChunks(entries(250), async () => {
    calls += 1;
    if (calls === 2) throw new Error('Entradas inválidas');
  }, () => {});
  assert.equal(calls, 2);
  assert.equal(outcome.written, 100);
  assert.deepEqual(importOutcome(outcome, 250), ['Error después de importar 100 / 250 registros: Entradas inválidas\n'
    + 'El log quedó parcialmente sobrescrito. Reintentar desde cero es seguro.', 'err']);
  // A rejection with a bare text is shown as that text.
  assert.match(importOutcome({ written: 0, error: 'Sesión desconectada' }, 5)[0], /^Error después de importar 0 \/ 5 registros: Sesión desconectada\n/);
  assert.equal(cloneConfirmText(3, 250), 'Esta acción borra el log actual del equipo (3 registro(s)) y lo reemplaza con los 250 '
    + 'registro(s) del archivo. No se puede deshacer. ¿Desea continuar?');
});
