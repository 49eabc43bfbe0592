import './style.css';

// Start page until the app shell is mounted here.
const app = document.getElementById('app');
app.innerHTML = `
  <main class="start">
    <img class="start-logo" src="/tamvik_logo.png" alt="Tamvik" />
    <h1>Tamvik Configurator</h1>
    <p>Configuración y mantenimiento de equipos Halvin.</p>
  </main>`;
document.documentElement.dataset.ready = 'true';
