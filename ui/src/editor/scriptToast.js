// The toast over the editor that tells the outcome of a compile.
let timer = null;

export function showScriptToast(text, anchor, warning) {
  let toast = document.getElementById('sc-error-toast');
  if (!toast) {
    toast = document.createElement('div');
    toast.id = 'sc-error-toast';
    document.body.append(toast);
  }
  toast.textContent = text;
  toast.classList.toggle('warn', Boolean(warning));
  const box = anchor.getBoundingClientRect();
  toast.style.left = `${box.left + box.width / 2}px`;
  toast.style.top = `${Math.max(8, box.top - 10 - toast.offsetHeight)}px`;
  toast.classList.add('show');
  clearTimeout(timer);
  timer = setTimeout(() => toast.classList.remove('show'), 5000);
}
