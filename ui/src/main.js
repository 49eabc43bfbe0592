// Entry module: sets up the login screen and the frame; pages load on demand.
import './style.css';
import { startBlinking } from './blink.js';
import { appConnectionLost, appShowError, appUpdateHeader, enterApp, setupFrame } from './shell/frame.js';
import { setupLogin } from './shell/login.js';
import { setupPasswordModal } from './shell/passwordModal.js';
import { onOfflineWrite } from './session.js';

// Pages reach the shell through these without importing it.
Object.assign(window, { appShowError, appConnectionLost });
// Every page's offline write shows "OFFLINE *" at once.
onOfflineWrite(appUpdateHeader);

setupFrame();
setupPasswordModal();
setupLogin(enterApp);
startBlinking();
document.documentElement.dataset.ready = 'true';
