// Collects every script the unit tests and the script end-to-end test compile
// into test-programs.json: node ui/script/corpus/harvest.mjs
// The script end-to-end test is not run (it needs the window): its programs
// are read from its source, the literals it types into the editor.
import { spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, relative } from "node:path";
import { fileURLToPath } from "node:url";

const ui = join(dirname(fileURLToPath(import.meta.url)), "..", "..");

function endToEndPrograms() {
    const text = readFileSync(join(ui, "..", "e2e", "pages_script.test.js"), "utf8");
    const literal = (code) => new Function(`return ${code};`)();
    const whole = [...text.matchAll(/const SCRIPT = (\[[^\]]*\]\.join\('\\n'\))/g)].map((m) => literal(m[1]));
    const typed = [...text.matchAll(/(?:setEditor\(|const other = )('(?:[^'\\]|\\.)*')/g)].map((m) => literal(m[1]));
    return [...whole, ...typed];
}

const here = dirname(fileURLToPath(import.meta.url));
const MAX_SOURCE = 64 * 1024;

// Every unit test file but the corpus's own.
function testFiles(dir) {
    return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
        const path = join(dir, entry.name);
        if (entry.isDirectory()) return entry.name === "node_modules" || path === here ? [] : testFiles(path);
        return entry.name.endsWith(".test.js") ? [relative(ui, path)] : [];
    });
}
const work = mkdtempSync(join(tmpdir(), "corpus-harvest-"));
const file = join(work, "sources.jsonl");
try {
    writeFileSync(file, "");
    const run = spawnSync(process.execPath,
        ["--import", join(here, "harvest-register.mjs"), "--test", "--test-concurrency=1", ...testFiles(ui)],
        { cwd: ui, encoding: "utf8", env: { ...process.env, CORPUS_HARVEST_FILE: file } });
    if (run.status !== 0) process.stderr.write(run.stdout.slice(-4000));
    const harvested = readFileSync(file, "utf8").split("\n").filter(Boolean).map((line) => JSON.parse(line));
    if (harvested.length === 0) throw new Error("no program reached the parser: test-programs.json is kept");
    // The input-limit tests' megabyte sources say nothing of the grammar and
    // would only swell the recorded file.
    const sources = [...new Set([...harvested, ...endToEndPrograms()])].filter((source) => source.length <= MAX_SOURCE);
    writeFileSync(join(here, "test-programs.json"), `${JSON.stringify(sources, null, 0).replace(/","/g, "\",\n\"")}\n`);
    console.log(`${sources.length} programs`);
} finally {
    rmSync(work, { recursive: true, force: true });
}
