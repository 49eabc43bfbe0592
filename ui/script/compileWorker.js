// Compiles scripts off the page's thread: a source in, its result out.
import { compile } from './compiler.js';

self.onmessage = ({ data }) => self.postMessage(compile(data));
