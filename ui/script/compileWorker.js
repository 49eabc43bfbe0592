// Compiles scripts off the page's thread: {id, source} in, {id, result} out.
import { compile } from './compiler.js';

self.onmessage = ({ data }) => self.postMessage({ id: data.id, result: compile(data.source) });
