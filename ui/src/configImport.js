// "Importar JSON": checks a configuration file against the connected device
// and writes it in one call, or opens it as a new offline session.
import {
  channelChanged, importTexts, isObject, loraFinding, modemFinding, onAtStartup, sessionChannel, withCertificate,
} from './configDocument.js';
import { readCertificate } from './configExport.js';
import { getConfig, getStatus, setConfig } from './deviceApi.js';
import { errorText, SessionEnded } from './invokeQueue.js';
import { messageModal, showToast, warningConfirm } from './modals.js';
import { currentSession, notAConfiguration, sessionKind, startOffline } from './session.js';
import { lastWanModuleType } from './statusCache.js';

const ERROR_TITLE = 'Error al importar';

// How the checks speak to the user; tests hand in their own.
const modalPrompts = {
  error: (message) => messageModal(ERROR_TITLE, message),
  warning: (message) => messageModal('Advertencia', message, 'warning'),
  confirm: (message) => warningConfirm('Advertencia', message),
  done: showToast,
};

// Raised to end the import once the user has been told why.
class Refused extends Error {}

// A failed read counts as `fallback`, but an import whose session has ended
// goes no further and says nothing more.
const unlessEnded = (fallback) => (error) => {
  if (error instanceof SessionEnded) throw error;
  return fallback;
};

export async function resolveWanModuleType() {
  const known = lastWanModuleType();
  if (known !== null) return known;
  return getStatus().then(lastWanModuleType, unlessEnded(null));
}

const deviceVersion = () => getStatus().then((status) => status.version, unlessEnded(undefined));

// An import compiles in a worker of its own: it neither ends nor waits for
// a compile of the Script page.
let importCompile;

// The file's script section with fields built from its source; undefined
// when the source is blank. The compiler loads only when there is one.
async function compiledScript(document, prompts) {
  const script = document.script;
  const source = typeof script?._source === 'string' ? script._source : '';
  if (source.trim() === '') return undefined;
  const [{ newestCompile }, { serializeScriptFields }] = await Promise.all([
    import('../script/compileScript.js'), import('../script/fields.js')]);
  importCompile ??= newestCompile();
  const result = await importCompile(source);
  if (!result.success) throw await refuse(prompts, importTexts.scriptErrors(result.errors));
  if (result.minFirmwareVersion > 0) {
    const version = await deviceVersion();
    if (typeof version === 'number' && version < result.minFirmwareVersion) {
      throw await refuse(prompts, importTexts.firmwareTooOld(result.minFirmwareVersion, version));
    }
  }
  const { fields } = await serializeScriptFields(source, result);
  return { ...script, ...fields };
}

async function refuse(prompts, message) {
  await prompts.error(message);
  return new Refused(message);
}

async function tell(prompts, finding) {
  if (!finding) return;
  if (finding.kind === 'error') throw await refuse(prompts, finding.message);
  await prompts.warning(finding.message);
}

async function checkWanModule(document, prompts) {
  const modemOn = onAtStartup(document.modem);
  const loraOn = onAtStartup(document.lora);
  if (modemOn && loraOn) throw await refuse(prompts, importTexts.modemAndLora);
  if (modemOn) await tell(prompts, modemFinding(document.modem.network, await resolveWanModuleType()));
  if (loraOn) await tell(prompts, loraFinding(await resolveWanModuleType()));
}

// What the device holds of the channel's sections, keyed by section name.
const channelReaders = {
  wifi: () => getConfig('wifi'),
  bt: async () => ({ bluetooth: await getConfig('bt') }),
  async mqtt() {
    const mqtt = await getConfig('mqtt');
    return { mqtt: withCertificate(mqtt, await readCertificate()) };
  },
};

// A file that changes the channel of this very session may cut it: ask first.
async function confirmChannel(document, prompts) {
  const channel = sessionChannel(sessionKind(), document);
  if (!channel) return true;
  const current = await channelReaders[channel.module]().catch(unlessEnded(null));
  if (current !== null && !channelChanged(channel, document, current)) return true;
  return prompts.confirm(importTexts.channelChanged(channel.name));
}

// The document to write, or undefined when the import is to stop (the user
// has then been told why, or chose to stop).
export async function validateImport(document, prompts = modalPrompts) {
  try {
    // The device takes the file as its whole configuration: only an object of sections will do.
    if (!isObject(document)) throw await refuse(prompts, notAConfiguration);
    const script = await compiledScript(document, prompts);
    await checkWanModule(document, prompts);
    if (!(await confirmChannel(document, prompts))) return undefined;
    return script === undefined ? document : { ...document, script };
  } catch (error) {
    if (error instanceof Refused) return undefined;
    throw error;
  }
}

export const importConfiguration = (document) => setConfig('wifi', document);

// A file that cannot be read is refused as one that holds no JSON.
export const importConfigurationFile = async (file, shell, prompts = modalPrompts) =>
  importConfigurationText(await file.text().catch(() => ''), shell, prompts);

// `shell` holds the frame's appUpdateHeader() and renderPage().
export async function importConfigurationText(text, shell, prompts = modalPrompts) {
  let document;
  try {
    document = JSON.parse(text);
  } catch {
    await prompts.error(importTexts.invalidFile);
    return;
  }
  if (sessionKind() === 'offline') {
    try {
      startOffline(document);
    } catch (error) {
      await prompts.error(error.message);
      return;
    }
    shell.appUpdateHeader();
    shell.renderPage();
    return;
  }
  const session = currentSession();
  try {
    const checked = await validateImport(document, prompts);
    // Checked against a session the user has since left: it must not reach another one.
    if (checked === undefined || currentSession() !== session) return;
    await importConfiguration(checked);
  } catch (error) {
    if (error instanceof SessionEnded) return;
    await prompts.error(errorText(error));
    return;
  }
  prompts.done(importTexts.imported);
  shell.renderPage();
}
