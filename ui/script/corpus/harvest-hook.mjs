// Loader hook for harvest.mjs: makes parseScript append every source it is
// given to the file named by CORPUS_HARVEST_FILE.
export async function load(url, context, nextLoad) {
    const loaded = await nextLoad(url, context);
    if (!url.endsWith("/script/syntax.js")) return loaded;
    const entry = "export function parseScript(source) {";
    if (!String(loaded.source).includes(entry)) throw new Error(`harvest: ${url} no longer has "${entry}"`);
    const source = String(loaded.source).replace(
        entry,
        `import { appendFileSync as __append } from "node:fs";
export function parseScript(source) {
    __append(process.env.CORPUS_HARVEST_FILE, JSON.stringify(source) + "\\n");`);
    return { ...loaded, source, shortCircuit: true };
}
