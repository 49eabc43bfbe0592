// newestCompile() → compile(source), which gives the compile result, made in
// a worker so that the page keeps answering (and shows "Compilando…") while
// a long script compiles. The newest request wins: a compile cannot be
// interrupted, so a request made while an older one runs ends the older
// one's worker and starts a fresh one; the older request then gives null.
// A request for the text being compiled shares its result.
// Where there are no workers (node) or the worker cannot start, the compiler
// runs on this thread.
const compileHere = async (source) => (await import('./compiler.js')).compile(source);

const startWorker = () => (typeof Worker === 'undefined'
  ? null : new Worker(new URL('./compileWorker.js', import.meta.url), { type: 'module' }));

export function newestCompile(start = startWorker) {
  // undefined until one starts; null once one failed: this thread compiles.
  let worker;
  let running = null;

  function abandon() {
    if (!running) return;
    worker.terminate();
    worker = undefined;
    running.resolve(null);
    running = null;
  }

  function send(request) {
    running = request;
    worker.onmessage = ({ data }) => {
      if (running !== request) return;
      running = null;
      request.resolve(data);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      if (running !== request) return;
      worker.terminate();
      worker = null;
      running = null;
      compileHere(request.source).then(request.resolve, request.reject);
    };
    worker.postMessage(request.source);
  }

  return function compile(source) {
    if (running?.source === source) return running.result;
    abandon();
    if (worker === undefined) worker = start();
    if (!worker) return compileHere(source);
    const request = { source };
    request.result = new Promise((resolve, reject) => Object.assign(request, { resolve, reject }));
    send(request);
    return request.result;
  };
}

// The Script page's compiles: Compilar, the compile of a loaded text and the
// check of a saved draft against the device.
export const compileScript = newestCompile();
