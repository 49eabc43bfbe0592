// Steps shared by the scenarios of the configuration tabs: the simulated
// device's controls and the tab's action row ("Actualizar", the write button
// and the status line). Every wait is bounded.
import { waitText } from './login_steps.js';

/** Controls of the simulated device `sim` (from `startSim`). */
export function simControls(sim) {
  const { control } = sim;
  return {
    control,
    /** Writes `sections` through configuration module `module`, as another client would. */
    async seed(module, sections) {
      await fetch(`http://${sim.host}/api/v1/config/${module}`, {
        method: 'POST', headers: { 'X-Token': await control('/__sim/token') }, body: JSON.stringify(sections),
        signal: AbortSignal.timeout(5_000),
      });
    },
    /** The next request `method path` is refused with the device's `error`. */
    refuseNext: (method, path, error) => control('/__sim/behaviour', {
      reply: { status: 200, body: JSON.stringify({ ok: false, error, data: null }) }, count: 1, only: { method, path },
    }),
    /** The bodies written to configuration module `module` since the last clear. */
    writesTo: async (module) => (await control('/__sim/requests'))
      .filter((r) => r.method === 'POST' && r.path === `/api/v1/config/${module}`).map((r) => JSON.parse(r.body)),
  };
}

/** Steps on the tab shown in the window of `app`. */
export function tabSteps(app) {
  const page = (script) => app.execute(script);
  const STATUS = "document.querySelector('.comm-actions .muted')";
  const WRITE = "document.querySelector('.comm-actions .btn.primary')";
  return {
    page,
    waitStatus: (expected, ms = 10_000) => app.waitFor(`return ${STATUS}?.textContent === ${JSON.stringify(expected)};`, ms),
    statusClass: () => page(`return ${STATUS}.className;`),
    writeLabel: () => page(`return ${WRITE}.textContent;`),
    /** Waits until the write button is offered: the tab's read has filled the form. */
    loaded: (ms) => app.waitFor(`return ${WRITE}?.disabled === false;`, ms),
    apply: () => page(`${WRITE}.click();`),
    refresh: () => page("document.querySelector('.comm-actions .btn:not(.primary)').click();"),
    openTab: (label) => page(`[...document.querySelectorAll('#content .tabs .tab')]
      .find((t) => t.textContent === ${JSON.stringify(label)}).click();`),
    waitPill: (expected, ms = 10_000) => app.waitFor(
      `return document.querySelector('#content .conn-state')?.textContent === ${JSON.stringify(expected)};`, ms),
    pill: () => page("const p = document.querySelector('#content .conn-state'); return [p.textContent, p.className];"),
  };
}

/** Logs in to the simulated device `sim` over TCP/IP and opens the page `key` of the frame. */
export async function openPage(app, sim, key) {
  await app.execute(`document.getElementById('tcp-host').value = arguments[0];
    document.getElementById('tcp-pass').value = 'admin';`, sim.host);
  await app.click('#login-connect');
  await waitText(app, 'side-status', 'CONECTADO · TCP/IP', 20_000);
  await app.click(`#nav [data-page="${key}"]`);
}

/**
 * Opens Comunicaciones → "Bluetooth / NTP" and waits, at most `ms`, until its
 * read has filled the form; answers the tab's steps.
 */
export async function openNtpTab(app, ms = 10_000) {
  const steps = tabSteps(app);
  await app.click('#nav [data-page="communications"]');
  await app.waitFor("return [...document.querySelectorAll('#content .tabs .tab')].some((t) => t.textContent === 'Bluetooth / NTP');");
  await steps.openTab('Bluetooth / NTP');
  await app.waitFor("return !!document.querySelector('[data-field=\"ntpServer\"]');");
  await steps.loaded(ms);
  return steps;
}
