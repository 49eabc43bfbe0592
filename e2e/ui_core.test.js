// The login screen, the Dashboard, the I/O page and the connection lifecycle,
// through the real window against the simulated device.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { exited, ownLoopback, startApp, until } from './harness.js';

const SIM = join(dirname(fileURLToPath(import.meta.url)), '..', 'sim', 'halvin-sim');
const SIM_ADDRESS = await ownLoopback();
const MARKUP = '<img src=x onerror="window.__pwned=1">';

// Starts the simulated device; resolves with the child and "host:port".
function startSim() {
  const child = spawn(SIM, ['--host', SIM_ADDRESS, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => { child.kill(); reject(new Error('the simulated device did not start')); }, 10_000);
    child.on('exit', (code) => { clearTimeout(timer); reject(new Error(`the simulated device ended (${code})`)); });
    child.stdout.on('data', (d) => {
      out += d;
      const ready = /halvin ready (\S+)/.exec(out);
      if (!ready) return;
      clearTimeout(timer);
      child.removeAllListeners('exit');
      resolve({ child, host: ready[1] });
    });
  });
}

let app;
let sim;
const control = async (path, body) => {
  const response = await fetch(`http://${sim.host}${path}`, {
    method: body === undefined ? 'GET' : 'POST', body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(5_000),
  });
  return response.json();
};
const text = (id) => app.execute(`return document.getElementById(arguments[0])?.textContent ?? null;`, id);
const setValue = (id, value) => app.execute('document.getElementById(arguments[0]).value = arguments[1];', id, value);
const waitText = (id, expected, ms = 10_000) => app.waitFor(
  `return document.getElementById(${JSON.stringify(id)})?.textContent === ${JSON.stringify(expected)};`, ms);
const connectReady = () => waitText('login-connect', 'Conectar', 10_000);

before(async () => {
  sim = await startSim();
  app = await startApp();
});
after(async () => {
  sim?.child.kill();
  await app?.quit();
});

test('login failures are explained and pause the connect button', async () => {
  await setValue('tcp-host', '   ');
  await app.click('#login-connect');
  await waitText('login-error', 'Ingresá la IP del dispositivo');
  assert.equal(await text('login-connect'), 'Reintentar (4s)');
  assert.equal(await app.execute(`return document.getElementById('tcp-host').classList.contains('invalid');`), true);
  await connectReady();

  await setValue('tcp-host', sim.host);
  await setValue('tcp-pass', 'equivocada');
  await app.click('#login-connect');
  await waitText('login-error', 'Contraseña incorrecta');
  await connectReady();

  // A device text with markup is shown as text and runs nothing.
  await control('/__sim/behaviour', {
    reply: { status: 200, body: JSON.stringify({ ok: false, error: MARKUP }), content_type: 'application/json' }, count: 1,
  });
  await app.click('#login-connect');
  await waitText('login-error', MARKUP, 15_000);
  assert.equal(await app.execute('return document.querySelectorAll("img[src=x]").length + (window.__pwned ?? 0);'), 0);
  await connectReady();
});

test('a TCP/IP login shows the Dashboard with the device data', async () => {
  const token = await control('/__sim/token');
  await fetch(`http://${sim.host}/api/v1/config/info`, {
    method: 'POST', headers: { 'X-Token': token }, body: JSON.stringify({ info: { title: MARKUP, version: '2.0' } }),
  });
  await setValue('tcp-pass', 'admin');
  await app.click('#login-connect');
  await waitText('side-status', 'CONECTADO · TCP/IP');
  assert.equal(await text('footer-status'), `CONECTADO · TCP/IP · ${sim.host}`);
  assert.equal(await text('page-title'), 'Inicio');
  await waitText('side-model', 'Halvin DIN V2');
  const shown = ['192.168.0.10', '87%', 'Carga completa', 'LAN conectado', 'WiFi conectado', '24:6F:28:00:00:01', 'BG96',
    'Huso horario: GMT -3', 'RS-485', 'Libre', 'v5.0.03'];
  const content = () => app.execute(`return document.getElementById('content').textContent;`);
  // The status and the settings arrive in separate replies: wait for both, then name what is missing.
  await until(async () => { const now = await content(); return shown.every((expected) => now.includes(expected)); },
    'the Dashboard filled in').catch(() => {});
  const page = await content();
  for (const expected of shown) assert.ok(page.includes(expected), expected);
  await app.waitFor(`return [...document.querySelectorAll('#content input')].some((i) => i.value === ${JSON.stringify(MARKUP)});`);
  assert.equal(await app.execute('return document.querySelectorAll("img[src=x]").length + (window.__pwned ?? 0);'), 0);
  if (process.env.TAMVIK_SCREENSHOT) {
    await app.setWindowRect({ width: 1440, height: 960 });
    await new Promise((r) => setTimeout(r, 1500));
    await app.screenshot(process.env.TAMVIK_SCREENSHOT);
  }
});

test('switching an output on the I/O page switches the device output', async () => {
  await app.click('#nav [data-page="io"]');
  await app.waitFor(`return document.querySelector('label.switch[data-out="2"]')?.closest('.io-row').hidden === false;`);
  await app.waitFor(`return document.querySelector('#content .pill')?.textContent === 'ON';`);
  // Clear of the fixed footer, which would take the click.
  await app.execute(`document.querySelector('label.switch[data-out="2"]').scrollIntoView({ block: 'center' });`);
  await app.click('label.switch[data-out="2"]');
  await app.waitFor(`return document.getElementById('content').textContent.includes('OUT2 encendida');`);
  assert.deepEqual((await control('/__sim/state')).dout.slice(0, 4), [0, 0, 1, 0]);
});

test('an I/O reply that cannot be drawn does not stop the I/O poll', async () => {
  await control('/__sim/behaviour', {
    reply: { status: 200, body: '{"ok":true,"error":"","data":null}', content_type: 'application/json' }, count: 2,
  });
  await control('/__sim/clear', {});
  await until(async () => (await control('/__sim/requests')).length >= 2, 'two I/O polls');
  const token = await control('/__sim/token');
  await fetch(`http://${sim.host}/api/v1/io/dout`, {
    method: 'POST', headers: { 'X-Token': token }, body: JSON.stringify({ dout: { number: 3, state: 1 } }),
  });
  await app.waitFor(`return document.querySelector('label.switch[data-out="3"] input').checked;`);
});

test('a new session does not show the previous device', async () => {
  await app.click('#disconnect-btn');
  await app.waitFor(`return !document.getElementById('login').hidden;`);
  await app.click('#login-offline');
  await waitText('side-status', 'OFFLINE');
  assert.deepEqual(await app.execute(`return [document.getElementById('side-model').textContent,
    document.getElementById('side-fw').textContent];`), ['Halvin', 'Firmware —']);
  await app.click('#disconnect-btn');
  await app.waitFor(`return !document.getElementById('login').hidden;`);
  await app.click('#login-connect');
  await waitText('side-status', 'CONECTADO · TCP/IP');
});

test('the password modal refuses a mismatch without asking the device', async () => {
  await control('/__sim/clear', {});
  await app.click('#open-password');
  await setValue('pwd-actual', 'admin');
  await setValue('pwd-new', 'nueva1');
  await setValue('pwd-new2', 'nueva2');
  await app.click('#pwd-save');
  await waitText('pwd-error', 'Las contraseñas nuevas no coinciden');
  const asked = (await control('/__sim/requests')).filter((r) => r.path.startsWith('/api/v1/auth/password'));
  assert.deepEqual(asked, []);

  await setValue('pwd-new2', 'nueva1');
  await app.click('#pwd-save');
  await app.waitFor(`return document.getElementById('passwordModal').hidden;`);
  assert.equal((await control('/__sim/state')).password, 'nueva1');
  assert.equal(await app.execute(`return document.getElementById('pwd-new').value;`), '');
});

test('a device that stops answering sends the user back to the login screen', async () => {
  await app.click('#nav [data-page="dashboard"]');
  sim.child.kill();
  await exited(sim.child);
  await waitText('login-error', 'Se perdió la conexión con el equipo.', 15_000);
  assert.equal(await app.execute(`return document.getElementById('frame').hidden;`), true);
  assert.match(await text('login-connect'), /^Reconectar \([1-6]s\)$/);
});

test('the last login is remembered after a restart', async () => {
  await app.restart();
  assert.equal(await app.execute(`return document.getElementById('tcp-host').value;`), sim.host);
  assert.equal(await app.execute(`return document.getElementById('tcp-pass').value;`), 'admin');
});

test('offline mode works on the default document and refuses outputs', async () => {
  await app.click('#login-offline');
  await waitText('side-status', 'OFFLINE');
  assert.deepEqual(await app.execute(`const b = document.getElementById('disconnect-btn');
    return [b.textContent, b.className, getComputedStyle(b).color, document.getElementById('refresh-btn').hidden];`),
  ['Salir', 'btn warn', 'rgb(242, 163, 24)', true]);
  await app.waitFor(`return document.getElementById('content').textContent.includes('Modo offline');`);
  await app.click('#nav [data-page="io"]');
  await app.waitFor(`return document.getElementById('content').textContent.includes('Listo');`);
  await app.click('label.switch[data-out="0"]');
  await app.waitFor(`return document.getElementById('content').textContent.includes('Salidas digitales no disponibles en este modo');`);
  assert.equal(await app.execute(`return document.querySelector('label.switch[data-out="0"] input').checked;`), false);
  await app.click('#disconnect-btn');
  await app.waitFor(`return !document.getElementById('login').hidden;`);
});
