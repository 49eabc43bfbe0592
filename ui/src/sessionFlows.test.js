// Every page flow of several calls, with the session changed between two of
// its calls: nothing later is sent (to another device, to the offline
// document, to the same device logged in again) and the page says what it did.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { setTimeout as tick } from 'node:timers/promises';
import { importConfigurationText } from './configImport.js';
import { exportConfiguration } from './configExport.js';
import {
  clearLog, getConfig, getLogRange, getLogStatus, getSlaves, getStatus, resendLog, sessionCalls, setConfig, syncTime,
} from './deviceApi.js';
import { friendlyError } from './errorMappers.js';
import { bridge, turnUntil } from './fakeBridge.js';
import { configFlows } from './pages/configTab.js';
import { importInChunks, importOutcome } from './pages/logImport.js';
import { readBtNtp, writeBtNtp } from './pages/bt_ntp.js';
import { readSerialModbus, writeSerialModbus } from './pages/serial.js';
import { writeModule } from './pages/pageControls.js';
import { currentSession, disconnectSession, isOfflineDirty, offlineConfig, openSession, startOffline } from './session.js';

console.debug = () => {};
console.error = () => {};

const A = { kind: 'tcp', host: '10.0.0.1', token: 'token-a' };
const B = { kind: 'tcp', host: '10.0.0.2', token: 'token-b' };

// "Desconectar", then the next session the user opens.
const changes = {
  'another device': () => openSession(B),
  'offline mode': () => startOffline(),
  'the same device again': () => openSession(A),
};

// The action row of a configuration tab, without a DOM.
function fakeActions(lines) {
  const button = () => Object.assign(new EventTarget(), { disabled: true });
  return {
    refresh: button(),
    write: button(),
    show: (text, kind = '') => lines.push([text, kind]),
    done: (text) => lines.push([text, 'ok']),
    fail: (error) => lines.push([friendlyError(error), 'err']),
  };
}

// A tab's "Aplicar": the form is read first, then written and read back.
async function apply(lines, read, write) {
  const actions = fakeActions(lines);
  const flows = configFlows(actions, { read, fill: () => {}, write });
  await flows.load();
  lines.length = 0;
  actions.write.dispatchEvent(new Event('click'));
  await tick(0);
}

const entries = Array.from({ length: 250 }, (_, i) => ({ var: 1, value: i }));
const sections = { bluetooth: { enabled: 1 }, ntp: { server: 'meant.for.A' } };
// A wait on the user (a confirmation, a warning) rather than on a call.
const USER = 'the user';
const notSaved = (lines) => !lines.some(([text]) => text === 'Guardado');

// A page's calls one after the other, as its handler makes them: `done` once all have answered.
const calls = (steps, done) => async (lines) => {
  try {
    for (const step of steps) await step();
    lines.push([done, 'ok']);
  } catch (error) {
    lines.push([error.message, 'err']);
  }
};
const ended = (lines) => lines.at(-1)[0] === 'Sesión desconectada';

// [flow, what it runs (pushing the page's texts to `lines`), the call held
// while the session changes (command and its occurrence), whether its texts are honest]
const flows = [
  ['Bluetooth / NTP "Aplicar" (bt, then ntp, then the read-back)', (lines) => apply(lines, readBtNtp, () => writeBtNtp(sections)),
    ['rtu_set_config', 1], (lines) => notSaved(lines) && lines.at(-1)[0] === 'Sesión desconectada'],
  ['Serial y Modbus "Aplicar" (serial and modbus at once, then the read-back)',
    (lines) => apply(lines, readSerialModbus, () => writeSerialModbus({ serial: {}, modbus: {} })),
    ['rtu_set_config', 1], (lines) => notSaved(lines) && lines.at(-1)[0] === 'Sesión desconectada'],
  ['a module tab "Aplicar" (Modem, LoRa: one write, then the form takes it)', async (lines) => {
    await writeModule(fakeActions(lines), 'lora', { enabled: 1 }, () => lines.push(['written', '']));
  }, ['rtu_set_config', 1], (lines) => notSaved(lines) && !lines.some(([text]) => text === 'written')],
  ['MQTT "Aplicar", then the read-back', async (lines) => {
    try {
      await setConfig('mqtt', { mqtt: {} });
    } catch (error) {
      lines.push([error.message, 'err']);
      return;
    }
    await getConfig('mqtt').catch(() => {});
    lines.push(['Guardado', 'ok']);
  }, ['rtu_set_config', 1], (lines) => notSaved(lines)],
  ['Clonar eventos (250 rows in chunks of 100)', async (lines) => {
    const device = sessionCalls();
    const outcome = await importInChunks(entries, device.importLog, () => {});
    lines.push(importOutcome(outcome, entries.length));
  }, ['rtu_log_import', 2], (lines) => /^Error después de importar 100 \/ 250 registros: Sesión desconectada/.test(lines[0][0])],
  ['Clonar eventos, the session changed while the user confirms', async (lines, user) => {
    const device = sessionCalls();
    await device.getLogStatus();
    await user();
    const outcome = await importInChunks(entries, device.importLog, () => {});
    lines.push(importOutcome(outcome, entries.length));
  }, [USER, 1], (lines) => /^Error después de importar 0 \/ 250 registros: Sesión desconectada/.test(lines[0][0])],
  ['Exportar JSON (module by module, then the certificate)', async (lines) => {
    await exportConfiguration(() => {}).catch((error) => lines.push([error.message, 'err']));
  }, ['rtu_get_config', 3], (lines) => lines.at(-1)[0] === 'Sesión desconectada'],
  ...[['rtu_get_status', 1], [USER, 1]].map((held) => [`Importar JSON (the checks, then the write), held at ${held[0]}`,
    async (lines, user) => {
      const prompts = {
        error: async (text) => lines.push([text, 'err']),
        warning: user,
        confirm: async () => true,
        done: (text) => lines.push([text, 'ok']),
      };
      await importConfigurationText(JSON.stringify({ modem: { on_at_startup: 1, network: 0 } }), { renderPage() {} }, prompts);
    }, held, (lines) => lines.length === 0]),
  ['Log "Borrar", then the reload', calls([clearLog, getLogStatus, () => getLogRange(0, 20)], 'Borrado'),
    ['rtu_log_clear', 1], ended],
  ['Log "Forzar pendientes", then the reload', calls([() => resendLog(3), getLogStatus, () => getLogRange(0, 20)], 'Aplicado'),
    ['rtu_resend_log', 1], ended],
  ['Dashboard "Sincronizar hora", then the refresh', calls([syncTime, () => Promise.all([getStatus(), getConfig('ntp'), getSlaves()])], 'Listo'),
    ['rtu_sync_time', 1], ended],
];

const answers = { rtu_resend_log: { reply: 'OK' }, rtu_log_status: { total_count: 5 }, rtu_get_status: { model: 6, version: 5003, module: {} } };

test('a flow whose session ended sends nothing more, to no session, and its page does not say it finished', async (t) => {
  for (const [flow, run, [heldCommand, occurrence], honest] of flows) {
    for (const [change, next] of Object.entries(changes)) {
      await t.test(`${flow}; then ${change}`, async () => {
        await disconnectSession();
        bridge.reset();
        let held = null;
        let seen = 0;
        const hold = (name) => ((name === heldCommand && (seen += 1) === occurrence)
          ? new Promise((resolve) => { held = resolve; }) : null);
        bridge.reply = (command) => hold(command) ?? answers[command] ?? {};
        openSession(A);
        const lines = [];
        const running = run(lines, async () => hold(USER));
        assert.ok(await turnUntil(() => held !== null), `${heldCommand} #${occurrence} sent`);
        const before = bridge.calls.length;
        await disconnectSession();
        next();
        const session = currentSession();
        held(answers[heldCommand] ?? {});
        await running;
        await turnUntil(() => false, 10);
        assert.deepEqual(bridge.calls.slice(before), [], 'nothing sent after the session ended');
        assert.equal(currentSession(), session);
        if (session.kind === 'offline') {
          assert.equal(isOfflineDirty(), false, 'the offline document untouched');
          assert.notEqual(offlineConfig().ntp?.server, 'meant.for.A');
        }
        assert.ok(honest(lines), `the page's texts: ${JSON.stringify(lines)}`);
      });
    }
  }
});
