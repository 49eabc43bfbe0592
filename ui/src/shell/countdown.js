// The connect button's pause after a failure: disabled, counting down each
// second, then "Conectar" again.
let timer = null;

export function countdown(button, seconds, label) {
  clearInterval(timer);
  let left = seconds;
  button.disabled = true;
  button.textContent = label(left);
  timer = setInterval(() => {
    left -= 1;
    if (left > 0) {
      button.textContent = label(left);
      return;
    }
    clearInterval(timer);
    button.disabled = false;
    button.textContent = 'Conectar';
  }, 1000);
}
