// "Exportar JSON": collects the configuration of the connected device (or
// takes the offline document) and saves it as a file.
import { invoke, saveDialog } from './bridge.js';
import { buildExportDocument, CONFIG_FILE_FILTERS, CONFIG_FILE_NAME, exportModuleOrder, serializeConfiguration } from './configDocument.js';
import { getConfig } from './deviceApi.js';
import { setExporting } from './exportState.js';
import { errorText } from './invokeQueue.js';
import { progressModal } from './modals.js';
import { offlineConfig, sessionKind } from './session.js';

// The certificate held in the `mqtt` section; a failed read gives none.
export const readCertificate = () => getConfig('mqtt_cert').then((reply) => reply?.certificate, () => undefined);

// `onProgress(label, i, n)` runs before each module read; the first failing
// read ends the export.
export async function exportConfiguration(onProgress) {
  setExporting(true);
  try {
    const replies = {};
    for (const [index, { module, label }] of exportModuleOrder.entries()) {
      onProgress(label, index + 1, exportModuleOrder.length);
      replies[module] = await getConfig(module);
    }
    return buildExportDocument(replies, await readCertificate());
  } finally {
    setExporting(false);
  }
}

async function collectDocument() {
  if (sessionKind() === 'offline') return offlineConfig();
  const progress = progressModal('Exportando configuración');
  try {
    return await exportConfiguration(progress.update);
  } finally {
    progress.close();
  }
}

export async function saveConfigurationFile() {
  try {
    const document = await collectDocument();
    const path = await saveDialog({ defaultPath: CONFIG_FILE_NAME, filters: CONFIG_FILE_FILTERS });
    if (!path) return;
    await invoke('write_text_file', { path, contents: serializeConfiguration(document) });
  } catch (error) {
    alert(errorText(error));
  }
}
