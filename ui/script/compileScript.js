// compileScript(source) → the compile result, made in a worker so that the
// page keeps answering (and shows "Compilando…") while a long script
// compiles. Where there are no workers (node) or the worker cannot start,
// the compiler runs on this thread.
let worker;
let nextId = 0;
const waiting = new Map();

const compileHere = async (source) => (await import('./compiler.js')).compile(source);

function startWorker() {
  if (typeof Worker === 'undefined') return null;
  const started = new Worker(new URL('./compileWorker.js', import.meta.url), { type: 'module' });
  started.onmessage = ({ data }) => {
    waiting.get(data.id)?.resolve(data.result);
    waiting.delete(data.id);
  };
  started.onerror = (event) => {
    event.preventDefault();
    worker = null;
    started.terminate();
    for (const { source, resolve, reject } of waiting.values()) compileHere(source).then(resolve, reject);
    waiting.clear();
  };
  return started;
}

export function compileScript(source) {
  if (worker === undefined) worker = startWorker();
  if (!worker) return compileHere(source);
  return new Promise((resolve, reject) => {
    const id = nextId++;
    waiting.set(id, { source, resolve, reject });
    worker.postMessage({ id, source });
  });
}
