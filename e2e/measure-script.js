// Measures the Script page in the real program under Xvfb, offline:
//   node e2e/measure-script.js [RUNS]
// Each figure ends when the page has laid out what changed (read back from
// the layout, which makes the engine lay it out then): WebKit under Xvfb
// runs animation frames about once a second after a page change, so frames
// say nothing here. First open: from the click on "Script" to the editor
// laid out (RUNS starts). Key press: from an edit typed into a 2,000-line
// script to its layout (60 edits per start). "Tidy": from its click on a
// 2,000-line script written without indentation to the layout after it.
// Compile: from the click on "Compilar" to the notice with the result, and
// the longest time the page's thread did not run a timer meanwhile (it must
// keep answering).
import { startApp } from './harness.js';
import { waitText } from './login_steps.js';
import { realisticScript } from '../ui/bench/scripts.mjs';

const VIEW = "document.querySelector('#sc-editor-card .cm-content').cmTile.root.view";
const laidOut = "document.getElementById('sc-editor-card').offsetHeight";

async function openScript(app) {
  await app.click('#login-offline');
  await waitText(app, 'side-status', 'OFFLINE');
  return app.executeAsync(`const done = arguments[arguments.length - 1];
    const start = performance.now();
    document.querySelector('#nav [data-page="script"]').click();
    const wait = () => {
      if (!document.querySelector('#sc-editor-card .cm-content')) return setTimeout(wait, 1);
      ${laidOut};
      return done(performance.now() - start);
    };
    wait();`);
}

const setText = (app, text) => app.execute(`const view = ${VIEW};
  view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: arguments[0] }, userEvent: 'input' });`, text);

// Each edit types one character in the middle of the script, as a key press does.
const keyPresses = (app, count) => app.executeAsync(`const done = arguments[arguments.length - 1];
  const view = ${VIEW};
  (async () => {
    const times = [];
    for (let i = 0; i < ${count}; i++) {
      const at = view.state.doc.line(Math.floor(view.state.doc.lines / 2)).to;
      view.dispatch({ selection: { anchor: at }, scrollIntoView: true });
      await new Promise((r) => setTimeout(r, 30));
      const start = performance.now();
      view.dispatch({ changes: { from: at, insert: i % 2 ? ' ' : 'x' }, selection: { anchor: at + 1 }, userEvent: 'input.type' });
      ${laidOut};
      times.push(performance.now() - start);
    }
    done(times);
  })();`);

const tidy = (app) => app.execute(`const start = performance.now();
  document.getElementById('sc-tidy').click();
  ${laidOut};
  return performance.now() - start;`);

const compileOnce = (app) => app.executeAsync(`const done = arguments[arguments.length - 1];
  const notice = document.getElementById('sc-notice');
  const start = performance.now();
  let last = start;
  let longest = 0;
  const tick = () => {
    const now = performance.now();
    longest = Math.max(longest, now - last);
    last = now;
    if (!notice.hidden && /^[✓✗]/.test(notice.textContent)) done([now - start, longest]);
    else setTimeout(tick, 5);
  };
  document.getElementById('sc-compile').click();
  setTimeout(tick, 5);`);

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const ms = (value) => `${value.toFixed(0)} ms`;

const runs = Number(process.argv[2] ?? 5);
const script = realisticScript(2000, 0.25);
const flat = script.split('\n').map((line) => line.trim()).join('\n');
const app = await startApp();
try {
  const opens = [];
  const keys = [];
  const tidies = [];
  const compiles = [];
  for (let i = 0; i < runs; i++) {
    if (i > 0) await app.restart();
    opens.push(await openScript(app));
    await setText(app, script);
    for (let j = 0; j < 4; j++) keys.push(...await keyPresses(app, 15));
    await setText(app, flat);
    tidies.push(await tidy(app));
    await setText(app, realisticScript(1000, 0.25));
    compiles.push(await compileOnce(app));
  }
  console.log(`Script page, first open: median ${ms(median(opens))} (${opens.map(ms).join(', ')})`);
  console.log(`key press to updated view, 2,000 lines: median ${ms(median(keys))}, max ${ms(Math.max(...keys))} (${keys.length} edits)`);
  console.log(`"Tidy" on 2,000 lines: median ${ms(median(tidies))} (${tidies.map(ms).join(', ')})`);
  console.log(`"Compilar" on 1,000 lines: median ${ms(median(compiles.map((c) => c[0])))}, `
    + `page's thread held at most ${ms(Math.max(...compiles.map((c) => c[1])))}`);
} finally {
  await app.quit();
}
