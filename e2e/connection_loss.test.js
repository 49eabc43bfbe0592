// A device lost while a page that reads it on its own shows, through the real
// window against the simulated device: the I/O page's reads of the I/O state
// and the Firmware page's reads of a download tell nothing of the device's
// status, so the shell's watchdog keeps reading it and ends the session as it
// does beside any other page, never waiting behind the page's own reads.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ownLoopback, startApp, startSim, until } from './harness.js';
import { startHeldUrlUpdate } from './firmware_steps.js';
import { fillLogin, waitText } from './login_steps.js';

const SIM_ADDRESS = await ownLoopback();
const STATUS = { method: 'GET', path: '/api/v1/status' };
const OTA_STATUS = { method: 'GET', path: '/api/v1/ota/status' };
// A read the device leaves unanswered fails after this long.
const READ_TIMEOUT_MS = 5_000;
// The watchdog reads every 5 s; two failed rounds end the session. A round
// waits at most 5 s for its answer, and the one due meanwhile is skipped.
const ROUND_MS = 5_000;

const failWith500 = (what, only) => ({
  what, start: (sim) => sim.control('/__sim/behaviour', { reply: { status: 500, body: '' }, only }), lostWithinMs: 3 * ROUND_MS,
});
const closed = { what: 'its port closes', start: (sim) => sim.stop(), lostWithinMs: 3 * ROUND_MS };
const silent = { what: 'it goes silent', start: (sim) => sim.control('/__sim/behaviour', { silent: true }), lostWithinMs: 5 * ROUND_MS };

const openIo = async () => {
  await app.click('#nav [data-page="io"]');
  await app.waitFor("return document.querySelector('#content .pill')?.textContent === 'ON';");
};
const openFirmwareUpdate = (sim) => startHeldUrlUpdate(app, sim, SIM_ADDRESS);

// [where the technician is, how it is opened, the faults, the page's own
// reads that must go out one at a time (null: not looked at)]
const places = [
  ['beside the I/O page', openIo,
    [closed, failWith500('it answers 500 to everything', null), failWith500('its status fails while it serves its I/O state', STATUS), silent],
    null],
  ['on the Firmware page during an update', openFirmwareUpdate, [silent], OTA_STATUS],
];

let app;
before(async () => { app = await startApp(); });
after(async () => { await app?.quit(); });

const reads = async (sim, { method, path }) => (await sim.control('/__sim/requests'))
  .filter((r) => r.method === method && r.path === path);

for (const [where, open, faults, pageReads] of places) {
  for (const fault of faults) {
    test(`${where}, a device is found lost when ${fault.what}`, async (t) => {
      const sim = await startSim(SIM_ADDRESS);
      t.after(async () => {
        // A session the device kept is left, so that the next case logs in.
        await app.execute("if (!document.getElementById('frame').hidden) document.getElementById('disconnect-btn').click();");
        await sim.stop();
      });
      // After a previous loss the button waits out its countdown.
      await waitText(app, 'login-connect', 'Conectar', 10_000);
      await fillLogin(app, 'tcp', { 'tcp-host': SIM_ADDRESS, 'tcp-pass': 'admin' });
      await app.click('#login-connect');
      await waitText(app, 'side-status', 'CONECTADO · TCP/IP', 20_000);
      await open(sim);

      // The page reads on its own; the watchdog still reads the status.
      await sim.control('/__sim/clear', {});
      await until(async () => (await reads(sim, STATUS)).length > 0, `a watchdog round ${where}`, ROUND_MS + 3_000);
      const readsBefore = pageReads ? (await reads(sim, pageReads)).length : 0;
      await fault.start(sim);
      const faultAt = Date.now();
      await app.waitFor(`const byId = (id) => document.getElementById(id);
        return byId('frame').hidden && !byId('login-error').hidden
          && byId('login-error').textContent === 'Se perdió la conexión con el equipo.';`, fault.lostWithinMs);
      t.diagnostic(`lost ${Date.now() - faultAt} ms after the fault`);
      if (!pageReads) return;
      // Into the silence, each of the page's reads went out only after the one before gave up.
      const sent = (await reads(sim, pageReads)).slice(readsBefore).map((r) => r.time * 1000);
      const gaps = sent.slice(1).map((time, i) => Math.round(time - sent[i]));
      t.diagnostic(`the page's reads after the fault, ms apart: ${JSON.stringify(gaps)}`);
      assert.ok(gaps.length > 0 && gaps.every((gap) => gap >= READ_TIMEOUT_MS), JSON.stringify(gaps));
    });
  }
}
