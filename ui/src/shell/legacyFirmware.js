// A device that failed the REST login but answered the legacy version read
// runs firmware older than this interface supports. The update from this
// screen is not available yet, so the technician is told what was found.
import { formatFirmwareVersion } from '../constants.js';
import { messageModal } from '../modals.js';

export function openLegacyFirmwareModal(host, version) {
  const shown = Number.isSafeInteger(version) && version >= 0 ? formatFirmwareVersion(version) : String(version);
  return messageModal('Firmware antiguo detectado',
    `El dispositivo ${host} tiene una versión de firmware vieja (${shown}). `
    + 'La actualización desde esta pantalla todavía no está disponible en esta versión.', 'warning');
}
