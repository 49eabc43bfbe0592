// The Script page through the real window against the simulated device:
// compile errors, apply, recovery, stop and resume, a change from another
// connection and the variable viewer.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { compile } from '../ui/script/compiler.js';
import { slowShapes } from '../ui/script/corpus/shapes.mjs';
import { serializeScriptFields, unpackSourceCode } from '../ui/script/fields.js';
import { compileStatus } from '../ui/src/pages/scriptView.js';
import { ownLoopback, startApp, startSim } from './harness.js';
import { acceptedLogin, fillLogin, goOffline, waitText } from './login_steps.js';

const SIM_ADDRESS = await ownLoopback();
const SCRIPT = [
  'telemetry int level;',
  'int counter;',
  'slave(modbus_rs485_ext1, 3, 10, big_endian) {',
  '  uint pressure = query(holding_registers, 7, r);',
  '}',
  'task {',
  '  counter = counter + 1;',
  '  delay(1000);',
  '}',
].join('\n');

let app;
let sim;
const control = (path, body) => sim.control(path, body);
const notice = () => app.execute("const n = document.getElementById('sc-notice'); return n.hidden ? '' : n.textContent;");
const waitNotice = (expected, ms = 10_000) => app.waitFor(
  `const n = document.getElementById('sc-notice'); return !n.hidden && n.textContent === ${JSON.stringify(expected)};`, ms)
  .catch(async (error) => assert.fail(`${error.message}; the notice says ${JSON.stringify(await notice())}`));
const editorText = () => app.execute("return document.querySelector('#sc-editor-card .cm-content').cmTile.root.view.state.doc.toString();");
// Replaces the editor's text as one user edit.
const setEditor = (text) => app.execute(`const view = document.querySelector('#sc-editor-card .cm-content').cmTile.root.view;
  view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: arguments[0] }, userEvent: 'input' });`, text);
const press = async (id) => {
  await app.execute('document.getElementById(arguments[0]).scrollIntoView({ block: "center" });', id);
  await app.click(`#${id}`);
};
const requestsTo = async (path) => (await control('/__sim/requests')).filter((r) => r.path === path);

before(async () => {
  sim = await startSim(SIM_ADDRESS);
  app = await startApp();
  await fillLogin(app, 'tcp', { 'tcp-host': sim.host, 'tcp-pass': 'admin' });
  await acceptedLogin(app, 'CONECTADO · TCP/IP', `CONECTADO · TCP/IP · ${sim.host}`);
  await app.click('#nav [data-page="script"]');
});
after(async () => {
  await app?.quit();
  await sim?.stop();
});

test('an empty device, then a compile error is marked on its line', async () => {
  await waitNotice('Sin script en el dispositivo.');
  assert.equal(await editorText(), '');
  await setEditor('int x;\ntask {\n  x = ;\n}');
  await press('sc-compile');
  await waitNotice('✗ 1 error');
  assert.equal(await app.execute("return document.querySelector('.cm-error-gutter-line')?.textContent;"), '3');
  assert.match(await app.execute("return document.getElementById('sc-error-toast').textContent;"), /^✗ Línea 3: /);
});

// The chain nests in the parse as deep as it is long, and the compile runs
// in a worker, whose stack is the page's to choose.
test('an else-if chain of 300 branches compiles in the page, and a syntax error after it is reported', async () => {
  const links = Array.from({ length: 299 }, (_, i) => `else if (x == ${i + 1}) x = ${i};`);
  const chain = `int x;\nif (x == 0) x = 0;\n${links.join('\n')}`;
  await setEditor(chain);
  await press('sc-compile');
  await waitNotice(compileStatus(compile(chain)).text, 30_000);
  await setEditor(`${chain}\nx = ;`);
  await press('sc-compile');
  await waitNotice('✗ 1 error', 30_000);
  assert.match(await app.execute("return document.getElementById('sc-error-toast').textContent;"), /^✗ Línea 302: mismatched input ';'/);
});

test('"Compilar y aplicar" writes the script module fields', async () => {
  await control('/__sim/clear', {});
  await setEditor(SCRIPT);
  await press('sc-apply');
  const expected = compile(SCRIPT);
  await waitNotice(`✓ Guardado (${expected.stats.asmBytes} bytes)`);
  const [write] = (await requestsTo('/api/v1/config/script')).filter((r) => r.method === 'POST');
  const sent = JSON.parse(write.body).script;
  assert.deepEqual(Object.keys(sent).sort(), ['asm', 'calendar', 'code', 'named', 'queries', 'run', 'slaves']);
  assert.equal(sent.run, 1);
  assert.equal(sent.asm, Buffer.from(expected.bytecode).toString('base64'));
  assert.equal(sent.slaves.length, 1);
  assert.equal(sent.queries.length, 1);
  assert.equal(sent.named.length, 1);
  assert.deepEqual(sent.calendar, []);
  assert.equal(await unpackSourceCode(sent.code), SCRIPT);
  const state = await control('/__sim/state');
  assert.equal(state.sections.script.asm, sent.asm);
  await waitText(app, 'sc-run', 'Ejecutando');
  assert.deepEqual(await app.execute("return [...document.querySelectorAll('#sc-slaves .slave-chip')].map((c) => c.className);"),
    Array.from({ length: 32 }, (_, i) => (i === 1 ? 'slave-chip ok' : 'slave-chip off')));
});

test('"Recuperar" asks before dropping changes and brings back the device script', async () => {
  await setEditor('task { }');
  await press('sc-retrieve');
  await app.waitFor("return document.getElementById('confirm-modal-continue')?.textContent === 'Recuperar igual';");
  await app.click('#confirm-modal-continue');
  await waitNotice('✓ Script recuperado del dispositivo');
  assert.equal(await editorText(), SCRIPT);
});

test('"Detener" and "Reanudar" switch the device script', async () => {
  await app.waitFor("return !document.getElementById('sc-stop').hidden && !document.getElementById('sc-stop').disabled;");
  await press('sc-stop');
  await waitNotice('✓ Script detenido');
  assert.equal((await control('/__sim/state')).script_running, false);
  await waitText(app, 'sc-run', 'Detenido');
  await press('sc-resume');
  await waitNotice('✓ Script reanudado');
  assert.equal((await control('/__sim/state')).script_running, true);
});

test('a script applied from another connection is loaded when a status reports it', async () => {
  const other = 'int other;\ntask {\n  other = 2;\n}';
  const result = compile(other);
  const { fields } = await serializeScriptFields(other, result);
  const token = await control('/__sim/token');
  await fetch(`http://${sim.host}/api/v1/config/script`, {
    method: 'POST', headers: { 'X-Token': token }, body: JSON.stringify({ script: { run: 1, ...fields } }),
    signal: AbortSignal.timeout(5_000),
  });
  // The shell's status watchdog reports the new crc within its 5 s period.
  await waitNotice('ℹ El script del equipo fue modificado desde otra conexión: se cargó la versión actual.', 12_000);
  assert.equal(await editorText(), other);
});

test('the variable viewer shows a chosen variable and writes it', async () => {
  await control('/__sim/clear', {});
  await press('sc-pick');
  await app.click('#sc-picker .tab[data-tab="others"]');
  await app.click('#sc-picker .sc-pick-row[data-name="other"]');
  assert.equal(await app.execute('return localStorage.getItem(arguments[0]);', `rtu_script_sticky_tcp:${sim.host}`), '["other"]');
  await app.click('#sc-picker .sc-card-head button');
  const cell = '#sc-viewer td.sc-dec.editable';
  const cellShows = (value) => app.waitFor(`return document.querySelector(${JSON.stringify(cell)})?.textContent === ${JSON.stringify(value)};`);
  await cellShows('0');
  await app.click(cell);
  await app.execute(`document.querySelector(${JSON.stringify(`${cell} input`)}).value = '-7';`);
  await app.type(`${cell} input`, '\uE007');
  await cellShows('-7');
  assert.equal((await control('/__sim/state')).variables['False:0'], -7);
  const reads = (await requestsTo('/api/v1/debug/variables')).map((r) => JSON.parse(r.body).vars);
  assert.ok(reads.some((vars) => vars.length === 1 && vars[0].address === 0 && vars[0].varType === 0 && vars[0].system === false));
});

test('editor tools: completion, comment continuation, Tidy, find, theme and full screen', async () => {
  const view = "document.querySelector('#sc-editor-card .cm-content').cmTile.root.view";
  const typeAtEnd = async (before, keys) => {
    await setEditor(before);
    await app.execute(`const view = ${view}; view.dispatch({ selection: { anchor: view.state.doc.length } }); view.focus();`);
    await app.type('#sc-editor-card .cm-content', keys);
  };
  await typeAtEnd('slave(ble, "AA", 5) {\n  float t = query(e', 'f');
  await app.waitFor(`return [...document.querySelectorAll('.cm-tooltip-autocomplete .cm-completionLabel')].map((li) => li.textContent).join() === 'efento';`);
  await app.type('#sc-editor-card .cm-content', '\uE00C');

  await typeAtEnd('int x;\n    // qq', '\uE007y');
  assert.equal(await editorText(), 'int x;\n    // qq\n    // y');

  await setEditor('if (a) { b = 1; }');
  await press('sc-tidy');
  assert.match(await editorText(), /^if \(a\) \{\n\s+b = 1; \}$/);

  await setEditor('ab AB ab');
  await press('sc-search');
  await app.type('#sc-editor-card .sc-find-input', 'ab');
  await app.waitFor("return /^\\d\\/3$/.test(document.querySelector('#sc-editor-card .sc-find-count').textContent);");
  assert.equal(await app.execute("return document.querySelectorAll('#sc-editor-card .cm-find-match').length;"), 2);
  await app.click('#sc-editor-card .sc-find-btn[title^="Coincidir"]');
  await app.waitFor("return document.querySelector('#sc-editor-card .sc-find-count').textContent === '1/2';");
  // The text shrinks under the open panel: the next step searches the new text.
  await app.execute("window.findErrors = []; window.addEventListener('error', (e) => window.findErrors.push(e.message));");
  await setEditor('ab');
  await app.type('#sc-editor-card .sc-find-input', '\uE007');
  await app.waitFor("return document.querySelector('#sc-editor-card .sc-find-count').textContent === '1/1';");
  assert.deepEqual(await app.execute('return window.findErrors;'), []);
  assert.equal(await app.execute("return document.querySelectorAll('#sc-editor-card .cm-find-match').length;"), 0);
  // An edit while "Reemplazar todo" shows its count: the counter comes back without breaking the editor.
  await setEditor('ab ab ab');
  await app.type('#sc-editor-card .sc-find-input', '\uE007');
  await app.execute(`const card = document.getElementById('sc-editor-card');
    card.querySelectorAll('.sc-find-input')[1].value = 'ab ab';
    card.querySelector('.sc-find-btn[title="Reemplazar todo"]').click();`);
  assert.equal(await app.execute("return document.querySelector('#sc-editor-card .sc-find-count').textContent;"), '3 reemplazos');
  await setEditor('x');
  await app.waitFor("return document.querySelector('#sc-editor-card .sc-find-count').textContent !== '3 reemplazos';");
  await setEditor('y');
  assert.equal(await editorText(), 'y');
  assert.deepEqual(await app.execute('return window.findErrors;'), []);
  await press('sc-search');

  const theme = () => app.execute("return [localStorage.getItem('rtu_editor_theme'), document.getElementById('sc-editor-card').classList.contains('sc-editor-light')];");
  await press('sc-theme');
  assert.deepEqual(await theme(), ['light', true]);
  await press('sc-theme');
  assert.deepEqual(await theme(), ['dark', false]);

  await press('sc-full');
  assert.equal(await app.execute("return document.querySelector('.sc-full-modal #sc-editor-card') !== null;"), true);
  await press('sc-full');
  assert.equal(await app.execute("return document.querySelector('#content #sc-editor-card') !== null && !document.querySelector('.sc-full-modal');"), true);
  await press('sc-retrieve');
  await app.waitFor("return document.getElementById('confirm-modal-continue') !== null;");
  await app.click('#confirm-modal-continue');
  await waitNotice('✓ Script recuperado del dispositivo');
});

test('a refused write is shown as text and the device keeps its script', async () => {
  const kept = (await control('/__sim/state')).sections.script.asm;
  await setEditor(`${SCRIPT}\n// changed`);
  // Every request is refused until the reset: the change check goes on, the write fails.
  await control('/__sim/behaviour', {
    reply: { status: 200, body: JSON.stringify({ ok: false, error: 'Memoria llena <b>' }), content_type: 'application/json' },
  });
  try {
    await press('sc-apply');
    await waitNotice('✗ Memoria llena <b>');
  } finally {
    await control('/__sim/reset', {});
  }
  assert.equal(await app.execute("return document.querySelectorAll('#sc-notice b').length;"), 0);
  assert.equal((await control('/__sim/state')).sections.script.asm, kept);
});

test('the error navigator brings the error line whole into view above the footer', async () => {
  // 603 lines, the one error on line 451.
  const lines = ['int x;', 'task {', ...Array.from({ length: 600 }, (_, i) => (i === 448 ? '  x = ;' : `  // paso ${i}`)), '}'];
  assert.equal(lines.length, 603);
  const view = "document.querySelector('#sc-editor-card .cm-content').cmTile.root.view";
  try {
    for (const [width, height] of [[1100, 720], [1600, 1000]]) {
      await app.setWindowRect({ width, height });
      await app.waitFor(`return innerWidth === ${width} && innerHeight === ${height};`);
      await setEditor(lines.join('\n'));
      await press('sc-compile');
      await waitNotice('✗ 1 error');
      const next = '#sc-editor-card .sc-nav button[title="Siguiente error"]';
      await app.execute('document.querySelector(arguments[0]).scrollIntoView({ block: "center" });', next);
      await app.click(next);
      await app.waitFor(`const view = ${view}; return view.state.doc.lineAt(view.state.selection.main.head).number === 451;`);
      const seen = await app.executeAsync(`const done = arguments[0];
        requestAnimationFrame(() => requestAnimationFrame(() => {
          const box = (e) => e.getBoundingClientRect();
          const line = box(document.querySelector('#sc-editor-card .cm-activeLine'));
          const scroller = box(document.querySelector('#sc-editor-card .cm-scroller'));
          const footer = box(document.querySelector('#frame .footer'));
          done({ top: line.top, bottom: line.bottom, above: Math.min(scroller.bottom, footer.top, innerHeight),
            below: Math.max(scroller.top, 0), tooltip: document.querySelector('.cm-error-tooltip') !== null });
        }));`);
      assert.ok(seen.top >= seen.below && seen.bottom <= seen.above,
        `${width} x ${height}: line 451 at ${seen.top}-${seen.bottom}, visible ${seen.below}-${seen.above}`);
      assert.equal(seen.tooltip, true);
    }
  } finally {
    await app.setWindowRect({ width: 1100, height: 720 });
  }
});

test('offline: the last device script is the draft, and a compile maps its slaves', async () => {
  await goOffline(app);
  await app.click('#nav [data-page="script"]');
  await waitNotice('Borrador offline (última sesión con un equipo)');
  assert.equal(await editorText(), 'int other;\ntask {\n  other = 2;\n}');
  assert.deepEqual(await app.execute("return ['sc-compile', 'sc-apply', 'sc-retrieve'].map((id) => document.getElementById(id).disabled);"),
    [false, true, true]);
  await waitText(app, 'sc-run', 'Desconocido');
  await setEditor(SCRIPT);
  await press('sc-compile');
  await waitNotice(compileStatus(compile(SCRIPT)).text);
  assert.deepEqual(await app.execute("return [...document.querySelectorAll('#sc-slaves .slave-chip')].slice(0, 2).map((c) => c.className);"),
    ['slave-chip warn', 'slave-chip off']);
});

test('a long compile leaves the page answering: "Compilando…" shows and typing goes on', async () => {
  const long = Array.from({ length: 300 }, (_, i) => `task {\n  if (other > ${i}) other = other + 1;\n  else other = 0;\n}`);
  await setEditor(`int other;\n${long.join('\n')}`);
  const during = await app.executeAsync(`const done = arguments[arguments.length - 1];
    const view = ${"document.querySelector('#sc-editor-card .cm-content').cmTile.root.view"};
    document.getElementById('sc-compile').click();
    const shown = document.getElementById('sc-run').textContent;
    setTimeout(() => {
      view.dispatch({ changes: { from: 0, insert: '// typed while compiling\\n' }, userEvent: 'input.type' });
      done([shown, document.getElementById('sc-notice').hidden]);
    }, 0);`);
  assert.deepEqual(during, ['Compilando…', true]);
  // The result is of the text before the typing: it is not shown on the new text.
  await waitText(app, 'sc-run', 'Desconocido');
  assert.equal(await notice(), '');
  assert.equal(await app.execute("return document.querySelectorAll('.cm-error-gutter-line').length;"), 0);
  assert.match(await editorText(), /^\/\/ typed while compiling\nint other;/);
});

// The same text gets the same messages whatever the worker compiled before:
// a second "Compilar", then one in a fresh worker, which a compile still
// running when the next is asked for leaves behind.
test('"Compilar" shows the same errors for the same text, again and in a fresh worker', async () => {
  const [, , faulty] = slowShapes().find(([shape]) => shape.startsWith('31 lines'));
  const expected = compileStatus(compile(faulty)).text;
  await setEditor(faulty);
  await app.execute(`window.errorNotices = [];
    const n = document.getElementById('sc-notice');
    window.errorWatch = new MutationObserver(() => {
      if (!n.hidden && n.textContent.startsWith('✗')) window.errorNotices.push(n.textContent);
    });
    window.errorWatch.observe(n, { attributes: true, childList: true, characterData: true, subtree: true });`);
  const results = (count) => app.waitFor(`return window.errorNotices.length >= ${count};`, 30_000);
  await press('sc-compile');
  await results(1);
  await press('sc-compile');
  await results(2);
  await app.execute(`const view = ${"document.querySelector('#sc-editor-card .cm-content').cmTile.root.view"};
    const compileText = (text) => {
      view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: text }, userEvent: 'input' });
      document.getElementById('sc-compile').click();
    };
    compileText(arguments[0]);
    compileText(arguments[1]);`, SCRIPT, faulty);
  await results(3);
  assert.deepEqual(await app.execute('window.errorWatch.disconnect(); return window.errorNotices;'), [expected, expected, expected]);
});

// A decision tree of if/else without braces, 8 deep, 770 lines: with a
// stray character its compile is still running when the fixed text is asked
// for (the test checks that it is).
function decisionTree() {
  let n = 0;
  const tree = (depth, pad) => (depth === 0 ? [`${pad}y = ${n++};`]
    : [`${pad}if (x > ${n})`, ...tree(depth - 1, `${pad}  `), `${pad}else`, ...tree(depth - 1, `${pad}  `)]);
  const lines = ['int x;', 'int y;', 'task {', ...tree(8, '  '), '}'];
  return { fixed: lines.join('\n'), faulty: lines.map((line, i) => (i === 400 ? `${line} @` : line)).join('\n') };
}

test('"Compilar" while an older compile runs ends it: only the newest text\'s result shows', async () => {
  const { fixed, faulty } = decisionTree();
  await setEditor(faulty);
  await app.execute(`window.shownNotices = [];
    const n = document.getElementById('sc-notice');
    new MutationObserver(() => window.shownNotices.push(n.hidden ? '' : n.textContent))
      .observe(n, { attributes: true, childList: true, characterData: true, subtree: true });`);
  const stillCompiling = await app.executeAsync(`const done = arguments[arguments.length - 1];
    const view = ${"document.querySelector('#sc-editor-card .cm-content').cmTile.root.view"};
    document.getElementById('sc-compile').click();
    setTimeout(() => {
      const running = document.getElementById('sc-run').textContent === 'Compilando…';
      view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: arguments[0] }, userEvent: 'input' });
      document.getElementById('sc-compile').click();
      done(running);
    }, 0);`, fixed);
  assert.equal(stillCompiling, true);
  const expected = compileStatus(compile(fixed)).text;
  await waitNotice(expected, 60_000);
  assert.deepEqual((await app.execute('return window.shownNotices;')).filter((text) => text !== ''), [expected]);
  assert.equal(await app.execute("return document.querySelectorAll('.cm-error-gutter-line').length;"), 0);
});

test('"Compilar" on opening the page with a saved draft ends the draft\'s compile', async () => {
  const { fixed, faulty } = decisionTree();
  await setEditor(faulty);
  await app.click('#nav [data-page="dashboard"]');
  // Notes each text sent to a compile worker.
  await app.execute(`window.sentToWorker = [];
    const post = Worker.prototype.postMessage;
    Worker.prototype.postMessage = function (data) {
      window.sentToWorker.push(String(data?.source ?? data));
      return post.call(this, data);
    };`);
  await app.click('#nav [data-page="script"]');
  await app.waitFor(`return window.sentToWorker.includes(${JSON.stringify(faulty)});`);
  await setEditor(fixed);
  await press('sc-compile');
  // Bounds a runaway only: alone, the fixed text compiles in well under a second.
  await waitNotice(compileStatus(compile(fixed)).text, 10_000);
});
