// A ThingsBoard server that stops answering during a firmware update, through
// the real window: the simulated device and its server are stopped (SIGSTOP:
// the kernel still accepts connections, nothing answers) and continued. The
// page's calls then fail one by one, each long after the one before, and
// their answers come after the web view let go of their context; the window
// must outlive every one of them.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { exitStatus, FREED_MEMORY_SHOWS, ownLoopback, startAppWithStatus, startSim, until } from './harness.js';
import { startHeldUrlUpdate } from './firmware_steps.js';
import { fillLogin, waitText } from './login_steps.js';

const ADDRESS = await ownLoopback([80, 502, 8080]);
// Past the second failure of the page's two-way calls (15 s each, one at a time).
const OUTAGE_MS = 40_000;
// After the server answers again, every call still out gets its answer.
const RECOVERY_MS = 15_000;
// Steps that take seconds are given this long, so that a shared machine
// stalling for a while fails none; a window slower than this is at fault.
const STEP_MS = 60_000;

test('a ThingsBoard server silent during an update leaves the window running', async (t) => {
  const dir = mkdtempSync(join(tmpdir(), 'tamvik-tb-outage-'));
  const status = join(dir, 'status');
  const sim = await startSim(ADDRESS, ['--thingsboard', `${ADDRESS}:8080`]);
  const app = await startAppWithStatus(status, { env: FREED_MEMORY_SHOWS })
    .catch(async (error) => { await sim.stop(); throw error; });
  t.after(async () => {
    sim.child.kill('SIGCONT');
    await app.quit();
    await sim.stop();
    rmSync(dir, { recursive: true, force: true });
  });
  await fillLogin(app, 'thingsboard', { 'tb-server': `http://${ADDRESS}:8080`, 'tb-user': 'tecnico@halvin.local',
    'tb-pass': 'tb-secret', 'tb-device': 'halvin-1' });
  await app.click('#login-connect');
  await waitText(app, 'side-status', 'CONECTADO · Varnel+', STEP_MS);
  await startHeldUrlUpdate(app, sim, ADDRESS);

  sim.child.kill('SIGSTOP');
  const stopped = Date.now();
  // The window's end stops each wait at once.
  const ended = () => exitStatus(status) !== null;
  await until(async () => ended() || Date.now() - stopped >= OUTAGE_MS, 'the outage', OUTAGE_MS + 5_000);
  sim.child.kill('SIGCONT');
  const continued = Date.now();
  await until(async () => ended() || Date.now() - continued >= RECOVERY_MS, 'the recovery', RECOVERY_MS + 5_000);
  t.diagnostic(`window ${ended() ? `ended, status ${exitStatus(status)},` : 'running'} ${Date.now() - stopped} ms after the stop`);
  // The program's last words tell why, should it have ended or stopped answering.
  const lastWords = () => app.log.slice(-3000);
  assert.equal(exitStatus(status), null, `the window ended, status ${exitStatus(status)}: ${lastWords()}`);
  // It still answers the page: each try waits 10 s for the answer.
  let answer;
  const answers = async () => {
    answer = await app.invoke('write_text_file', { path: join(dir, 'after.txt'), contents: 'x' })
      .catch((error) => ({ failed: error.message }));
    return answer.failed === undefined || ended();
  };
  await until(answers, 'an answer to the page', STEP_MS).catch(() => {});
  assert.deepEqual(answer, { value: null }, lastWords());
});
