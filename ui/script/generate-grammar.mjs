// Regenerates the script lexer and parser from tamvikC.g4 into generated/ (or
// into the directory given as the first argument), and the reporting parser:
// tamvikC.g4 with the rules of tamvikCReporting.g4 in place of its own ones.
// antlr-ng exits 0 even when the grammar has errors, so its report is read
// here and the old files are only replaced after a clean run.
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const grammar = join(here, "tamvikC.g4");
const generator = join(here, "..", "node_modules", ".bin", "antlr-ng");
const target = resolve(process.argv[2] ?? join(here, "generated"));

// A parser rule: its name at the start of a line, up to the line holding its ';'.
const RULE = /^([a-z]\w*)\n(?:.*\n)*?\s*;\n\n?/gm;

// Each rule of tamvikCReporting.g4 that tamvikC.g4 has takes that rule's
// place, followed by the new rules after it in tamvikCReporting.g4.
function reportingGrammar() {
    const main = readFileSync(grammar, "utf8");
    const known = new Set([...main.matchAll(RULE)].map(([, name]) => name));
    const groups = new Map();
    let last = null;
    for (const [rule, name] of readFileSync(join(here, "tamvikCReporting.g4"), "utf8").matchAll(RULE)) {
        if (known.has(name)) groups.set(last = name, "");
        groups.set(last, groups.get(last) + rule);
    }
    return main.replace(/^grammar tamvikC;/m, "grammar tamvikCReporting;")
        .replace(RULE, (rule, name) => groups.get(name) ?? rule);
}

// Runs the generator; gives the text of its failure, or null.
function generate(file, out, options) {
    const run = spawnSync(process.execPath, [generator, "-Dlanguage=JavaScript", ...options, "-o", out, file],
        { encoding: "utf8" });
    process.stdout.write(run.stdout ?? "");
    process.stderr.write(run.stderr ?? "");
    const report = `${run.stdout ?? ""}\n${run.stderr ?? ""}`;
    const errors = report.split("\n").filter((line) => line.startsWith("error(")).length;
    if (run.error || run.status !== 0 || errors > 0) return `${errors} error(s), exit status ${run.status}`;
    return null;
}

function generateAll(work) {
    const main = join(work, "main");
    const failure = generate(grammar, main, ["--generate-visitor", "--generate-listener", "false"]);
    if (failure) return failure;
    const reporting = join(work, "reporting");
    mkdirSync(reporting);
    writeFileSync(join(reporting, "tamvikCReporting.g4"), reportingGrammar());
    const reportingFailure = generate(join(reporting, "tamvikCReporting.g4"), reporting,
        ["--generate-visitor", "false", "--generate-listener", "false"]);
    if (reportingFailure) return `reporting grammar: ${reportingFailure}`;
    if (readFileSync(join(main, "tamvikC.tokens"), "utf8") !== readFileSync(join(reporting, "tamvikCReporting.tokens"), "utf8")) {
        return "the reporting grammar numbers its tokens differently";
    }
    rmSync(target, { recursive: true, force: true });
    mkdirSync(target, { recursive: true });
    for (const file of readdirSync(main)) copyFileSync(join(main, file), join(target, file));
    copyFileSync(join(reporting, "tamvikCReportingParser.js"), join(target, "tamvikCReportingParser.js"));
    return null;
}

const work = mkdtempSync(join(tmpdir(), "tamvikC-"));
try {
    const failure = generateAll(work);
    if (failure) {
        console.error(`grammar generation failed: ${failure}`);
        process.exitCode = 1;
    }
} finally {
    rmSync(work, { recursive: true, force: true });
}
