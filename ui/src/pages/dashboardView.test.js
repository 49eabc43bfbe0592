import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  emptyLanMemory, emptyLoraMemory, ipText, lanView, moduleLabel, signalText, syncView, timezoneLine, wanView,
} from './dashboardView.js';

test('addresses, signal and time zone texts', () => {
  assert.equal(ipText(1 * 2 ** 24 + 0 * 2 ** 16 + 168 * 2 ** 8 + 192), '192.168.0.1');
  assert.equal(ipText(0), '—');
  assert.equal(ipText(undefined), '—');
  for (const [dbm, text] of [[-60, 'buena señal'], [-61, 'señal regular'], [-75, 'señal regular'], [-76, 'señal débil']]) {
    assert.equal(signalText(dbm), `${dbm} dBm (${text})`);
  }
  assert.equal(timezoneLine({ timezone: -3 }), 'Huso horario: GMT -3');
  assert.equal(timezoneLine({ timezone: 0 }), 'Huso horario: GMT +0');
  assert.equal(timezoneLine({}), 'Huso horario: GMT +0');
  assert.equal(moduleLabel(15), 'Libre');
  assert.equal(moduleLabel(12), 'Código 12 (sin nombre)');
  assert.deepEqual([syncView({ sync_source: 2 }), syncView({ synced: true }), syncView({ synced: false })].map((v) => v.text),
    ['Sincronizado manual', 'Sincronizado con NTP', 'Sin sincronización horaria']);
});

test('the LAN shows disconnected only on the second report in a row', () => {
  const memory = emptyLanMemory();
  const wifi = { status: 3, ip: 16820416, mac: 'aa:bb', signal: -70 };
  const down = { status: 1, ip: 0, mac: '', signal: 0 };
  const seen = [wifi, down, wifi, down, down].map((sta) => lanView(sta, memory).state);
  assert.deepEqual(seen, ['LAN conectado', 'LAN conectado', 'LAN conectado', 'LAN conectado', 'LAN desconectado']);
  const shown = lanView(wifi, emptyLanMemory());
  assert.deepEqual(shown, {
    stateClass: 'connected', state: 'LAN conectado', detail: 'WiFi conectado', ip: '192.168.0.1', mac: 'aa:bb',
    signal: '-70 dBm (señal regular)',
  });
  assert.equal(lanView({ status: 5, ip: 0, mac: '' }, emptyLanMemory()).detail, 'Ethernet conectado');
  assert.equal(lanView({ status: 5, ip: 0, mac: '' }, emptyLanMemory()).signal, null);
  assert.deepEqual(lanView(undefined, emptyLanMemory()), {
    stateClass: 'disconnected', state: 'LAN desconectado', detail: 'Apagado', ip: '—', mac: '—', signal: null,
  });
});

test('the WAN card by module type and the LoRa memory', () => {
  const lora = emptyLoraMemory();
  assert.equal(wanView({ module_type: 65535 }, null, lora).module, 'Desconocido');
  assert.equal(wanView({ module_type: 8 }, 0, lora).module, 'BG96', 'a known cached type wins over an unknown report');

  const cellular = wanView({ module_type: 0, status: 99, signal: -80, ip: '10.1.1.1', imei: '35' }, 0, lora);
  assert.equal(cellular.detail, 'BG96 · Estado 99');
  assert.equal(cellular.imei, '35');
  assert.equal(cellular.imsi, null);
  const reconnecting = wanView({ module_type: 8 }, 8, lora);
  assert.deepEqual([reconnecting.state, reconnecting.detail], ['WAN conectando', 'Módem · Reconectando…']);
  const none = wanView({ module_type: 7 }, 7, lora);
  assert.deepEqual([none.state, none.stateClass, none.rows], ['Sin módulo WAN', 'disconnected', [null, null, null]]);

  const first = wanView({ module_type: 4, status: 0, deveui: 'E1', devaddr: 'A1' }, 4, lora);
  assert.equal(first.rows[0].value, 'E1');
  const later = wanView({ module_type: 9 }, 4, lora);
  assert.equal(later.detail, first.detail, 'a LoRa device that stops reporting keeps its last state');
  assert.deepEqual(later.rows.slice(0, 2).map((r) => r.value), ['E1', 'A1']);
  wanView({ module_type: 2 }, null, lora);
  assert.deepEqual(lora, emptyLoraMemory(), 'a cellular module clears the LoRa memory');
  const detecting = wanView({ module_type: 9 }, null, lora);
  assert.deepEqual([detecting.stateClass, detecting.detail], ['connecting', 'LoRa · Detectando…']);
});
