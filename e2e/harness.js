// Drives the real program under Xvfb through WebKitWebDriver (WebDriver is
// plain HTTP and JSON). Every wait here is bounded.
import { execFileSync, spawn } from 'node:child_process';
import { randomInt } from 'node:crypto';
import { existsSync, mkdtempSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

const repo = join(dirname(fileURLToPath(import.meta.url)), '..');
export const buildDir = process.env.TAMVIK_BUILD_DIR ?? join(repo, 'build');
export const automationBinary = join(buildDir, 'tamvik-configurator-automation');
export const productBinary = join(buildDir, 'tamvik-configurator');

const dragSource = join(repo, 'e2e', 'drag_source.py');
const simulator = join(repo, 'sim', 'halvin-sim');

const REQUEST_MS = 20_000;
const START_MS = 30_000;
const DRIVER_PORT = 4444;

/** A fresh folder standing in for the user's home; removed by `quit({ keepHome: false })`. */
export const makeHome = () => mkdtempSync(join(tmpdir(), 'tamvik-e2e-'));

/** Builds e2e/NAME.c against the pkg-config `packages` into `dir`, once; answers the binary's path. */
export function compileTool(dir, name, packages) {
  const binary = join(dir, name);
  if (existsSync(binary)) return binary;
  const source = join(dirname(fileURLToPath(import.meta.url)), `${name}.c`);
  const flags = execFileSync('pkg-config', ['--cflags', '--libs', ...packages]).toString().trim().split(/\s+/);
  execFileSync('cc', ['-O2', source, ...flags, '-o', binary]);
  return binary;
}


/** The environment the program sees: its own home and XDG folders, no session bus. */
export function appEnv(home, display) {
  const env = {
    ...process.env,
    HOME: home,
    XDG_DATA_HOME: join(home, '.local/share'),
    XDG_CACHE_HOME: join(home, '.cache'),
    XDG_CONFIG_HOME: join(home, '.config'),
    XDG_RUNTIME_DIR: join(home, '.runtime'),
    DBUS_SESSION_BUS_ADDRESS: 'disabled:',
  };
  delete env.WAYLAND_DISPLAY;
  if (display) env.DISPLAY = display;
  else delete env.DISPLAY;
  for (const dir of ['XDG_DATA_HOME', 'XDG_CACHE_HOME', 'XDG_CONFIG_HOME', 'XDG_RUNTIME_DIR'])
    mkdirSync(env[dir], { recursive: true, mode: 0o700 });
  return env;
}

/**
 * Starts the program under a shell that writes its exit status into `file`
 * when it ends (the driver, its parent, keeps the status to itself).
 */
export const startAppWithStatus = (file, options = {}) => startApp(
  { ...options, binary: '/bin/sh', args: ['-c', '"$0"; echo $? > "$1"', automationBinary, file] });

/**
 * The program's environment under which the web view's JavaScript engine
 * uses the system's allocator, which fills freed memory: a use of freed
 * memory then fails at once instead of now and then.
 */
export const FREED_MEMORY_SHOWS = { Malloc: '1', MALLOC_PERTURB_: '165' };

/** The exit status that `startAppWithStatus` wrote into `file`; null while the program runs. */
export function exitStatus(file) {
  const text = existsSync(file) ? readFileSync(file, 'utf8').trim() : '';
  return text === '' ? null : Number(text);
}

/** Resolves when `child` exits, or rejects after `ms`. */
export function exited(child, ms = 10_000) {
  return new Promise((resolve, reject) => {
    if (child.exitCode !== null || child.signalCode !== null) return resolve(child.exitCode);
    const timer = setTimeout(() => reject(new Error(`process ${child.pid} still running after ${ms} ms`)), ms);
    child.once('exit', (code) => { clearTimeout(timer); resolve(code); });
  });
}

/** Every process now running: { pid, ppid, started (clock ticks after boot) }. */
export function processes() {
  return readdirSync('/proc').filter((name) => /^\d+$/.test(name)).flatMap((pid) => {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      // The command name may hold spaces: the fields after it start at the last ')'.
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      return [{ pid: Number(pid), ppid: Number(fields[1]), started: Number(fields[19]) }];
    } catch {
      return [];
    }
  });
}

/** `root` and every process below it. */
export function descendants(all, root) {
  const found = [root];
  for (let i = 0; i < found.length; i++) found.push(...all.filter((p) => p.ppid === found[i].pid));
  return found;
}

/** True while `pid` runs: a zombie has ended. */
export function alive(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return stat[stat.lastIndexOf(')') + 2] !== 'Z';
  } catch {
    return false;
  }
}

function kill(pids) {
  for (const pid of pids.filter(alive)) {
    try { process.kill(pid, 'SIGKILL'); } catch { /* already gone */ }
  }
}

const below = (pid) => descendants(processes(), { pid }).slice(1).map((p) => p.pid);

async function untilGone(pids, ms = 5_000) {
  const deadline = Date.now() + ms;
  while (pids.some(alive) && Date.now() < deadline) await sleep(50);
}

// Children still running when the test process ends are ended with it, with
// whatever they started (the driver starts the program).
const live = new Set();
process.on('exit', () => {
  for (const child of live) {
    kill(below(child.pid));
    child.kill('SIGKILL');
  }
});

export function track(child) {
  live.add(child);
  child.once('exit', () => live.delete(child));
  return child;
}

/** Ends `child` and whatever it started. */
export async function stop(child) {
  if (!child || child.exitCode !== null || child.signalCode !== null) return;
  const family = below(child.pid);
  kill(family);
  child.kill('SIGTERM');
  await exited(child, 5_000).catch(() => child.kill('SIGKILL'));
  await untilGone(family);
}

/** Starts Xvfb on a display it picks itself; resolves with the child and ":N". */
export function startXvfb() {
  const xvfb = track(spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  }));
  return new Promise((resolve, reject) => {
    let text = '';
    let errors = '';
    const timer = setTimeout(() => fail(new Error('Xvfb gave no display number')), START_MS);
    const fail = (error) => { clearTimeout(timer); stop(xvfb); reject(error); };
    xvfb.stderr.on('data', (d) => { errors += d; });
    xvfb.on('error', fail);
    xvfb.on('exit', (code) => fail(new Error(`Xvfb ended (${code}): ${errors}`)));
    xvfb.stdio[3].on('data', (d) => {
      text += d;
      if (!text.includes('\n')) return;
      clearTimeout(timer);
      xvfb.removeAllListeners('exit');
      resolve({ xvfb, display: `:${text.trim()}` });
    });
  });
}

/** Resolves with the first match of `pattern` in `child`'s output, or rejects after `ms` or at its end. */
export function lineFrom(child, pattern, ms) {
  return new Promise((resolve, reject) => {
    let text = '';
    const done = (settle, value) => {
      clearTimeout(timer);
      child.stdout.off('data', read);
      child.off('exit', ended);
      settle(value);
    };
    const timer = setTimeout(() => done(reject, new Error(`no ${pattern} from process ${child.pid} in ${ms} ms`)), ms);
    const ended = (code) => done(reject, new Error(`process ${child.pid} ended (${code}) before ${pattern}`));
    const read = (d) => {
      text += d;
      const found = pattern.exec(text);
      if (found) done(resolve, found);
    };
    child.stdout.on('data', read);
    child.once('exit', ended);
  });
}

/**
 * Starts the simulated device on `address` (REST on port 80) with its further
 * options `args`; resolves with { child, host, control, stop } once it serves.
 * `control(path, body)` GETs (no body) or POSTs one of its "/__sim/" controls
 * and answers the reply's JSON; `stop()` ends it.
 */
export async function startSim(address, args = []) {
  const child = track(spawn(simulator, ['--host', address, '--port', '80', ...args], { stdio: ['ignore', 'pipe', 'inherit'] }));
  try {
    const [, host] = await lineFrom(child, /halvin ready (\S+)/, 10_000);
    const control = async (path, body) => (await fetch(`http://${host}${path}`, {
      method: body === undefined ? 'GET' : 'POST', body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(5_000),
    })).json();
    return { child, host, control, stop: () => stop(child) };
  } catch (error) {
    await stop(child);
    throw error;
  }
}

/** Polls `check` every 100 ms until it is true; fails naming `what` after `ms`. */
export async function until(check, what, ms = 10_000) {
  const deadline = Date.now() + ms;
  while (!(await check())) {
    if (Date.now() > deadline) throw new Error(`${what}: not within ${ms} ms`);
    await sleep(100);
  }
}

const bindable = (host, port) => new Promise((resolve) => {
  const server = createServer();
  server.once('error', () => resolve(false));
  server.listen(port, host, () => server.close(() => resolve(true)));
});

/**
 * A loopback address of the caller's own: drawn at random from 127.0.0.0/8
 * (outside 127.0.0.0/16) and checked free by binding each of `ports` on it,
 * so that two runs on one machine, or two files at once, never meet.
 */
export async function ownLoopback(ports = [80, 502]) {
  for (let attempt = 0; attempt < 100; attempt += 1) {
    const host = `127.${randomInt(1, 255)}.${randomInt(0, 256)}.${randomInt(1, 255)}`;
    if ((await Promise.all(ports.map((port) => bindable(host, port)))).every(Boolean)) return host;
  }
  throw new Error('no free loopback address');
}

async function untilListening(url, child) {
  const deadline = Date.now() + START_MS;
  while (Date.now() < deadline) {
    if (child.exitCode !== null) throw new Error(`WebKitWebDriver ended (${child.exitCode})`);
    try {
      await fetch(`${url}/status`, { signal: AbortSignal.timeout(1_000) });
      return;
    } catch {
      await sleep(50);
    }
  }
  throw new Error('WebKitWebDriver did not start listening');
}

// The bound is an ordinary timer racing the whole exchange, the body's
// reading included: the timer of an AbortSignal.timeout keeps nothing alive,
// and a scenario once waited for ever on a driver answer that never came.
async function request(method, url, body, ms = REQUEST_MS) {
  const controller = new AbortController();
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => {
      controller.abort();
      reject(new Error(`timeout: ${method} ${url} gave no answer within ${ms} ms`));
    }, ms);
  });
  const exchange = async () => {
    const response = await fetch(url, {
      method,
      headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: controller.signal,
    });
    const reply = await response.json();
    if (!response.ok) throw new Error(`${method} ${url}: ${JSON.stringify(reply.value)}`);
    return reply.value;
  };
  try {
    return await Promise.race([exchange(), late]);
  } finally {
    clearTimeout(timer);
  }
}

export class App {
  constructor({ home, display, xvfb, driver, url, binary, args, startMs }) {
    Object.assign(this, { home, display, xvfb, driver, url, binary, args, startMs, session: null, log: '' });
  }

  /** Opens a window of the program (a new process) and waits for its page. */
  async open() {
    const value = await request('POST', `${this.url}/session`, {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: this.binary, args: this.args } } },
    }, this.startMs);
    this.session = `${this.url}/session/${value.sessionId}`;
    await request('POST', `${this.session}/timeouts`, { script: 10_000, pageLoad: 10_000, implicit: 0 });
    await this.waitFor('return document.documentElement.dataset.ready === "true"');
    return this;
  }

  /** The program's process (from `processes()`): the driver's newest child. */
  program() {
    return processes().filter((p) => p.ppid === this.driver.pid).sort((a, b) => b.started - a.started)[0];
  }

  /** Runs `script` (a function body) in the page; resolves with its return value. */
  execute(script, ...args) {
    return request('POST', `${this.session}/execute/sync`, { script, args });
  }

  /** Runs `script` in the page; it settles by calling its last argument, within 10 s. */
  executeAsync(script, ...args) {
    return request('POST', `${this.session}/execute/async`, { script, args });
  }

  /** Calls a command through the page's bridge: {value} or {error}. */
  invoke(command, args) {
    return this.executeAsync(
      `const done = arguments[arguments.length - 1];
       window.__TAMVIK__.invoke(arguments[0], arguments[1]).then((value) => done({ value }), (error) => done({ error }));`,
      command, args);
  }

  /** Polls `script` until it returns something truthy. */
  async waitFor(script, ms = 10_000) {
    const deadline = Date.now() + ms;
    for (;;) {
      const value = await this.execute(script).catch(() => null);
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`timed out waiting for: ${script}`);
      await sleep(50);
    }
  }

  async find(css) {
    const value = await request('POST', `${this.session}/element`, { using: 'css selector', value: css });
    return Object.values(value)[0];
  }

  async click(css) {
    await request('POST', `${this.session}/element/${await this.find(css)}/click`, {});
  }

  async type(css, text) {
    await request('POST', `${this.session}/element/${await this.find(css)}/value`, { text });
  }

  /** Loads `url` in the window and waits for it. */
  async navigate(url) {
    await request('POST', `${this.session}/url`, { url });
  }

  title() {
    return request('GET', `${this.session}/title`);
  }

  windowRect() {
    return request('GET', `${this.session}/window/rect`);
  }

  setWindowRect(rect) {
    return request('POST', `${this.session}/window/rect`, rect);
  }

  /** The display's top-level windows as the X server sees them: [{ title, width, height }]. */
  topLevelWindows() {
    const tree = execFileSync('xwininfo', ['-root', '-children', '-display', this.display], { timeout: 5_000 });
    return [...tree.toString().matchAll(/^\s+0x[0-9a-f]+ "(.*)": \(.*\)\s+(\d+)x(\d+)[+-]/gm)].map(
      ([, title, width, height]) => ({ title, width: Number(width), height: Number(height) }));
  }

  /** Clicks the first button at (x, y) of the screen, as a hand on the mouse does (the window "main" stands at 0, 0). */
  clickScreen(x, y) {
    execFileSync('xdotool', ['mousemove', String(x), String(y), 'click', '1'],
      { env: { ...process.env, DISPLAY: this.display }, timeout: 5_000 });
  }

  /** Waits for a top-level window titled `title` and sends it a key ("Return", "Escape"). */
  async pressKey(title, key, ms = 10_000) {
    const env = { ...process.env, DISPLAY: this.display };
    const deadline = Date.now() + ms;
    for (;;) {
      try {
        const id = execFileSync('xdotool', ['search', '--onlyvisible', '--name', `^${title}$`], { env, timeout: 5_000 })
          .toString().trim().split('\n')[0];
        execFileSync('xdotool', ['windowfocus', '--sync', id, 'key', '--window', id, key], { env, timeout: 5_000 });
        break;
      } catch (error) {
        if (Date.now() > deadline) throw new Error(`no window "${title}": ${error.message}`);
        await sleep(100);
      }
    }
    // A key sent this way can stay down on the display and act on every later window.
    execFileSync('xdotool', ['keyup', key], { env, timeout: 5_000 });
  }

  /**
   * Drags `uri` from another program's window and drops it at (x, y) of the
   * screen (the window "main" stands at 0, 0); resolves when the drag is over.
   */
  async dropFile(uri, { x, y }) {
    const env = { ...process.env, DISPLAY: this.display };
    const [fromX, fromY] = [1500, 200];
    const source = track(spawn('/usr/bin/python3', [dragSource, uri, String(fromX - 100), String(fromY - 100)],
      { env, stdio: ['ignore', 'pipe', 'inherit'] }));
    try {
      await lineFrom(source, /^ready$/m, 10_000);
      const pointer = (...args) => execFileSync('xdotool', args, { env, timeout: 5_000 });
      pointer('mousemove', String(fromX), String(fromY));
      pointer('mousedown', '1');
      const steps = 20;
      for (let i = 1; i <= steps; i++) {
        pointer('mousemove', String(Math.round(fromX + ((x - fromX) * i) / steps)),
          String(Math.round(fromY + ((y - fromY) * i) / steps)));
        await sleep(20);
      }
      await sleep(200);
      pointer('mouseup', '1');
      await exited(source, 10_000);
    } finally {
      await stop(source);
    }
  }

  // The program paints without compositing, and the driver's screenshot then
  // waits for the page's next paint, which a page at rest never makes: one
  // pixel in the corner, all but transparent, repaints until the shot is taken.
  async screenshot(path) {
    await this.execute(`const pixel = document.createElement('div');
      pixel.id = 'e2e-repaint';
      pixel.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;pointer-events:none;z-index:2147483647';
      document.documentElement.append(pixel);
      let odd = false;
      pixel.dataset.timer = setInterval(() => {
        odd = !odd;
        pixel.style.background = odd ? 'rgba(0,0,0,.004)' : 'transparent';
      }, 50);`);
    try {
      writeFileSync(path, Buffer.from(await request('GET', `${this.session}/screenshot`), 'base64'));
    } finally {
      await this.execute(`const pixel = document.getElementById('e2e-repaint');
        clearInterval(Number(pixel.dataset.timer));
        pixel.remove();`);
    }
  }

  /** Closes the window: the program exits, and its WebKit processes after it. */
  async close() {
    if (!this.session) return;
    const session = this.session;
    const program = below(this.driver.pid);
    this.session = null;
    await request('DELETE', session).catch(() => {});
    // A new start must not meet the old processes on the same storage.
    await untilGone(program);
  }

  /** Closes the program and starts it again with the same home. */
  async restart() {
    await this.close();
    return this.open();
  }

  /** Ends the program, the driver and the display; removes the home unless kept. */
  async quit({ keepHome = false } = {}) {
    // The program's WebKit processes outlive it briefly, writing into the home.
    const program = below(this.driver.pid);
    await this.close();
    await stop(this.driver);
    await stop(this.xvfb);
    kill(program);
    await untilGone(program);
    if (!keepHome) rmSync(this.home, { recursive: true, force: true, maxRetries: 5, retryDelay: 100 });
  }
}

/**
 * Starts Xvfb, WebKitWebDriver and the program (`binary` with `args`) with
 * `home` (a fresh one by default), with `env` added to its environment;
 * rejects when the program's session is not up within `startMs`.
 */
export async function startApp({ home = makeHome(), binary = automationBinary, args = [], startMs = START_MS, env = {} } = {}) {
  const { xvfb, display } = await startXvfb();
  let driver;
  try {
    const host = await ownLoopback([DRIVER_PORT]);
    const port = DRIVER_PORT;
    driver = track(spawn('WebKitWebDriver', [`--port=${port}`, `--host=${host}`], {
      env: { ...appEnv(home, display), ...env },
      stdio: ['ignore', 'pipe', 'pipe'],
    }));
    const app = new App({ home, display, xvfb, driver, url: `http://${host}:${port}`, binary, args, startMs });
    const keep = (d) => { app.log = (app.log + d).slice(-20_000); };
    driver.stdout.on('data', keep);
    driver.stderr.on('data', keep);
    await untilListening(app.url, driver);
    return await app.open();
  } catch (error) {
    await stop(driver);
    await stop(xvfb);
    throw error;
  }
}
