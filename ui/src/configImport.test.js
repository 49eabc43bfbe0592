import assert from 'node:assert/strict';
import { beforeEach, test } from 'node:test';
import { bridge } from './fakeBridge.js';
import { importConfigurationFile, importConfigurationText } from './configImport.js';
import { disconnectSession, offlineConfig, openSession, sessionKind, startOffline } from './session.js';

const { calls } = bridge;
console.debug = () => {};
console.error = () => {};

// The device's answers by command (and module); anything else answers null.
let device;
let said;
let answers;
const prompts = {
  error: async (message) => { said.push(['error', message]); },
  warning: async (message) => { said.push(['warning', message]); },
  confirm: async (message) => { said.push(['confirm', message]); return answers.shift() ?? true; },
  done: (message) => { said.push(['done', message]); },
};
let rendered;
const shell = { appUpdateHeader: () => rendered.push('header'), renderPage: () => rendered.push('page') };

const status = (moduleType, version = 5003) => ({ model: 6, version, module: { ext0: 3, ext1: 15 }, info_modem: { module_type: moduleType } });

beforeEach(async () => {
  await disconnectSession();
  calls.length = 0;
  said = [];
  answers = [];
  rendered = [];
  device = { status: status(0), wifi: { wifi_ap: { ssid: 'ap' }, wifi_sta: { ssid: 'sta' } } };
  bridge.reply = (command, args) => {
    const answer = command === 'rtu_get_status' ? device.status : device[args.module];
    if (answer instanceof Error) throw answer.message;
    return answer ?? null;
  };
  openSession({ kind: 'tcp', host: 'h', token: 't' });
});

const run = (document) => importConfigurationText(JSON.stringify(document), shell, prompts);
const commands = () => calls.map(([command, args]) => (args.module ? `${command}:${args.module}` : command));
const written = () => calls.find(([command]) => command === 'rtu_set_config')?.[1];

test('a file that is not JSON, or not an object of sections, is refused and nothing is sent', async () => {
  const cases = [
    ['{"wifi_ap": ', 'El archivo no es un JSON válido.'],
    ['null', 'El archivo no contiene una configuración válida'],
    ['[{"wifi_sta": {}}]', 'El archivo no contiene una configuración válida'],
    ['"wifi"', 'El archivo no contiene una configuración válida'],
  ];
  for (const [text, message] of cases) {
    said = [];
    await importConfigurationText(text, shell, prompts);
    assert.deepEqual(said, [['error', message]], text);
  }
  assert.deepEqual(calls, []);
});

test('a chosen file that cannot be read is refused as one that is not JSON; a readable one is imported', async () => {
  const unreadable = { text: () => Promise.reject(new DOMException('The file could not be read', 'NotReadableError')) };
  await importConfigurationFile(unreadable, shell, prompts);
  assert.deepEqual([said, calls, rendered], [[['error', 'El archivo no es un JSON válido.']], [], []]);

  said = [];
  await importConfigurationFile({ text: async () => JSON.stringify({ calendar: {} }) }, shell, prompts);
  assert.deepEqual([said, rendered], [[['done', 'Configuración importada correctamente.']], ['page']]);
});

test('an import whose session ended during its checks writes nothing, not even to the next session', async () => {
  let release;
  bridge.reply = (command) => (command === 'rtu_get_status' ? new Promise((resolve) => { release = resolve; }) : null);
  const importing = run({ modem: { on_at_startup: 1, network: 0 } });
  for (let i = 0; i < 50 && !release; i += 1) await new Promise((resolve) => setImmediate(resolve));
  await disconnectSession();
  startOffline();
  release(status(0));
  await importing;
  assert.equal(calls.some(([command]) => command === 'rtu_set_config'), false);
  assert.equal(offlineConfig().wifi_sta?.ip, '0.0.0.0');
  assert.deepEqual([said, rendered], [[], []]);
});

test('an offline import opens a new offline session on the file without checks', async () => {
  startOffline();
  const document = { modem: { on_at_startup: 1 }, lora: { on_at_startup: 1 } };
  await run(document);
  assert.equal(sessionKind(), 'offline');
  assert.deepEqual(offlineConfig(), document);
  assert.deepEqual([said, rendered, calls], [[], ['header', 'page'], []]);
  await importConfigurationText('null', shell, prompts);
  assert.equal(offlineConfig().bluetooth.name, 'Halvin');
});

test('modem and LoRa both on at start-up are refused before any device read', async () => {
  await run({ script: { _source: '  ' }, modem: { on_at_startup: 1 }, lora: { on_at_startup: '1' } });
  assert.equal(said.length, 1);
  assert.match(said[0][1], /^El JSON configura tanto el módem celular como el módulo LoRa/);
  assert.deepEqual(calls, []);
});

test('a modem network the installed modem lacks is refused', async () => {
  await run({ modem: { on_at_startup: 1, network: 4 } });
  assert.deepEqual(said, [['error',
    'El JSON configura el módem en modo "LTE", que no es compatible con el módem instalado en este equipo (BG96). Se cancela la importación.']]);
  assert.deepEqual(commands(), ['rtu_get_status']);
});

test('warnings let the import go on and the whole document is written as module wifi', async () => {
  const cases = [
    [{ lora: { on_at_startup: 1, band: 2 } }, 8, /^El JSON incluye configuración LoRa, pero no se pudo determinar/],
    [{ modem: { on_at_startup: true, network: 0 } }, 9, /^El JSON incluye configuración de módem, pero no se pudo determinar/],
    [{ modem: { on_at_startup: 1, network: 0 } }, new Error('timeout'), /^El JSON incluye configuración de módem/],
  ];
  for (const [document, type, warning] of cases) {
    said = [];
    calls.length = 0;
    openSession({ kind: 'tcp', host: 'h', token: 't' });
    device.status = type instanceof Error ? type : status(type);
    await run(document);
    assert.equal(said[0][0], 'warning');
    assert.match(said[0][1], warning);
    assert.deepEqual(said[1], ['done', 'Configuración importada correctamente.']);
    assert.deepEqual(written(), { host: 'h', token: 't', module: 'wifi', data: document });
  }
});

test('a file that changes the TCP/IP channel asks first; one that matches the device asks nothing', async () => {
  await run({ wifi_sta: { ssid: 'sta' } });
  assert.deepEqual(said, [['done', 'Configuración importada correctamente.']]);

  said = [];
  calls.length = 0;
  answers = [false];
  await run({ wifi_sta: { ssid: 'otra' } });
  assert.deepEqual(said, [['confirm', 'El JSON incluye una configuración distinta de la red (WiFi/Ethernet), el mismo canal por el '
    + 'que está conectado ahora mismo. Es probable que al aplicar estos cambios se pierda la conexión con el equipo. ¿Querés continuar de todos modos?']]);
  assert.equal(written(), undefined);

  // A failed read of the channel counts as a change.
  said = [];
  device.wifi = new Error('timeout');
  await run({ wifi_ap: { ssid: 'ap' } });
  assert.equal(said[0][0], 'confirm');
});

test('an MQTT session compares the file with the device section and its certificate', async () => {
  openSession({ kind: 'mqtt', host: 'b', port: 1883, topic: 't', format: 0 });
  const mqtt = { uri: 'u', certificate: 'PEM' };
  bridge.reply = (command, args) => (args.params === 'mqtt' ? { uri: 'u', certificate: '' } : args.params === 'mqtt_cert' ? { certificate: 'PEM' } : null);
  await run({ mqtt });
  assert.deepEqual(said, [['done', 'Configuración importada correctamente.']]);
  assert.deepEqual(calls.at(-1), ['mqtt_rpc', { method: 'setConfig', params: { mqtt } }]);
});

test('a blank source writes the script section unchanged; a source that compiles regenerates its fields', async () => {
  const blank = { script: { run: 1, asm: 'old', _source: ' \n' } };
  await run(blank);
  assert.deepEqual(written().data, blank);

  calls.length = 0;
  const source = 'telemetry int nivel;\nnivel = 1;\n';
  await run({ script: { run: 1, asm: 'old', code: 'old', crc: 9, _source: source }, ntp: { iface: 0 } });
  const { script, ntp } = written().data;
  assert.deepEqual(ntp, { iface: 0 });
  assert.deepEqual(Object.keys(script), ['run', 'asm', 'code', 'crc', '_source', 'slaves', 'queries', 'named', 'calendar']);
  assert.equal(script._source, source);
  assert.notEqual(script.asm, 'old');
  assert.equal(script.named.length, 1);
  assert.equal(script.crc, 9);
});

test('a source that does not compile, or needs newer firmware, is refused', async () => {
  await run({ script: { _source: 'x = 1;\ny = ;' } });
  assert.equal(said.length, 1);
  assert.match(said[0][1], /^El script incluido en el JSON no compila — no se puede importar la configuración\.\n\nLínea 2: /);

  said = [];
  device.status = status(0, 5002);
  await run({ script: { _source: 'static int abcdefghijklmnop;' } });
  assert.deepEqual(said, [['error', 'El script incluido en el JSON necesita firmware v5.0.03 o superior y el equipo tiene v5.0.02: '
    + 'tiene variables static con nombres largos que ese firmware no guarda en flash. Actualizá el firmware del equipo o acortá esos nombres.']]);
  assert.equal(written(), undefined);
});

test('a refused write is shown with the device text', async () => {
  bridge.reply = (command) => {
    if (command === 'rtu_set_config') throw 'Configuración inválida';
    return null;
  };
  await run({ sms: { phones: [] } });
  assert.deepEqual(said, [['error', 'Configuración inválida']]);
  assert.deepEqual(rendered, []);
});
