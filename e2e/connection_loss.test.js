// A device lost while the I/O page shows, through the real window against the
// simulated device: the page's own reads of the I/O state tell nothing of the
// device's status, so the shell's watchdog keeps reading it and ends the
// session as it does beside any other page.
import { after, before, test } from 'node:test';
import { ownLoopback, startApp, startSim, until } from './harness.js';
import { fillLogin, waitText } from './login_steps.js';

const SIM_ADDRESS = await ownLoopback();
const STATUS = { method: 'GET', path: '/api/v1/status' };
// The watchdog reads every 5 s; two failed rounds end the session. A round
// waits at most 5 s for its answer, and the one due meanwhile is skipped.
const ROUND_MS = 5_000;

const failWith500 = (only) => (sim) => sim.control('/__sim/behaviour', { reply: { status: 500, body: '' }, only });
const faults = [
  { what: 'its port closes', start: (sim) => sim.stop(), lostWithinMs: 3 * ROUND_MS },
  { what: 'it answers 500 to everything', start: failWith500(null), lostWithinMs: 3 * ROUND_MS },
  { what: 'its status fails while it serves its I/O state', start: failWith500(STATUS), lostWithinMs: 3 * ROUND_MS },
  { what: 'it goes silent', start: (sim) => sim.control('/__sim/behaviour', { silent: true }), lostWithinMs: 5 * ROUND_MS },
];

let app;
before(async () => { app = await startApp(); });
after(async () => { await app?.quit(); });

const statusReads = async (sim) => (await sim.control('/__sim/requests'))
  .filter((r) => r.method === STATUS.method && r.path === STATUS.path).length;

for (const fault of faults) {
  test(`beside the I/O page, a device is found lost when ${fault.what}`, async (t) => {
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
    await app.click('#nav [data-page="io"]');
    await app.waitFor("return document.querySelector('#content .pill')?.textContent === 'ON';");

    // The page reads the I/O state every 3 s; the watchdog still reads the status.
    await sim.control('/__sim/clear', {});
    await until(async () => (await statusReads(sim)) > 0, 'a watchdog round beside the I/O page', ROUND_MS + 3_000);
    await fault.start(sim);
    await app.waitFor(`const byId = (id) => document.getElementById(id);
      return byId('frame').hidden && !byId('login-error').hidden
        && byId('login-error').textContent === 'Se perdió la conexión con el equipo.';`, fault.lostWithinMs);
  });
}
