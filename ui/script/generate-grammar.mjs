// Regenerates the script lexer and parser from tamvikC.g4 into generated/ (or
// into the directory given as the first argument). antlr-ng exits 0 even when
// the grammar has errors, so its report is read here and the old files are
// only replaced after a clean run.
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const grammar = join(here, "tamvikC.g4");
const generator = join(here, "..", "node_modules", ".bin", "antlr-ng");
const target = resolve(process.argv[2] ?? join(here, "generated"));

const work = mkdtempSync(join(tmpdir(), "tamvikC-"));
try {
    const run = spawnSync(process.execPath,
        [generator, "-Dlanguage=JavaScript", "--generate-visitor", "--generate-listener", "false", "-o", work, grammar],
        { encoding: "utf8" });
    process.stdout.write(run.stdout ?? "");
    process.stderr.write(run.stderr ?? "");
    const report = `${run.stdout ?? ""}\n${run.stderr ?? ""}`;
    const errors = report.split("\n").filter((line) => line.startsWith("error(")).length;
    if (run.error || run.status !== 0 || errors > 0) {
        console.error(`grammar generation failed: ${errors} error(s), exit status ${run.status}`);
        process.exitCode = 1;
    } else {
        rmSync(target, { recursive: true, force: true });
        mkdirSync(target, { recursive: true });
        for (const file of readdirSync(work)) copyFileSync(join(work, file), join(target, file));
    }
} finally {
    rmSync(work, { recursive: true, force: true });
}
