// Writes a text file where the user chooses; nothing when the dialog is cancelled.
import { invoke, saveDialog } from '../bridge.js';

export async function saveTextFile(defaultPath, filter, contents) {
  const path = await saveDialog({ defaultPath, filters: [filter] });
  if (path === null || path === undefined) return false;
  await invoke('write_text_file', { path, contents });
  return true;
}
