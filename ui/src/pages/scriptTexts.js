// The Script page's notices and questions.
import { confirmModal } from '../modals.js';

export const T = {
  notRead: '⚠ Todavía no se pudo leer el script de este equipo. Usá "Recuperar" antes de aplicar.',
  retrieved: '✓ Script recuperado del dispositivo',
  validated: '✓ Script recuperado (validado contra el equipo)',
  noSource: 'El equipo tiene script compilado pero sin código fuente recuperable.',
  offlineDraft: 'Borrador offline (última sesión con un equipo)',
  noScript: 'Sin script en el dispositivo.',
  changedElsewhere: 'ℹ El script del equipo fue modificado desde otra conexión: se cargó la versión actual.',
  changedDirty: '⚠ El script del equipo fue modificado desde otra conexión. Tus cambios sin aplicar siguen en el editor; '
    + '"Recuperar" trae la versión del equipo.',
  keptOld: '⚠ Se conservaron tus cambios sobre una versión anterior: al aplicarlos vas a reemplazar el script que tiene ahora el equipo.',
  kept: 'Se conservaron tus cambios sin aplicar. "Recuperar" los descarta.',
};
const DIALOGS = {
  discard: ['Tenés cambios en el editor que todavía no se aplicaron al equipo. Si recuperás el script del equipo, esos cambios se descartan.',
    { title: 'Descartar cambios sin aplicar', confirmLabel: 'Recuperar igual' }],
  changed: ['Mientras estabas desconectado se aplicó otro script al equipo. Tus cambios sin aplicar eran sobre la versión anterior.',
    { title: 'El script del equipo cambió', cancelLabel: 'Conservar mis cambios', confirmLabel: 'Usar el del equipo' }],
  unchanged: ['Tenés cambios en el editor que no se aplicaron al equipo. El script del equipo no cambió desde que lo leíste.',
    { title: 'Cambios sin aplicar', cancelLabel: 'Usar el del equipo', confirmLabel: 'Conservar mis cambios' }],
  applyOver: ['El script del equipo cambió desde que lo leíste (se aplicó otro desde otra PC o interfaz). Si continuás, se reemplaza '
    + 'por el que tenés en el editor.', { title: 'El script del equipo fue modificado', confirmLabel: 'Aplicar igual' }],
  empty: ['El código fuente que acaba de compilar está vacío. Si continúa se borrará completamente la configuración del script en el '
    + 'dispositivo conectado.', { title: 'Script vacío', cancelLabel: 'Cancelar', confirmLabel: 'Continuar' }],
};
export const ask = (name) => confirmModal(...DIALOGS[name]);
