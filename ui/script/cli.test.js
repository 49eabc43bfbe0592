import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { fileURLToPath } from "node:url";

const cli = fileURLToPath(new URL("./cli.js", import.meta.url));

function run(...args) {
    return new Promise((resolve) => {
        execFile(process.execPath, [cli, ...args], { timeout: 20000 }, (error, stdout, stderr) => {
            resolve({ code: error ? error.code : 0, stdout, stderr });
        });
    });
}

describe("cli", () => {
    let dir;
    before(async () => { dir = await mkdtemp(join(tmpdir(), "tamvik-cli-")); });
    after(() => rm(dir, { recursive: true, force: true }));

    async function script(name, text) {
        const file = join(dir, name);
        await writeFile(file, text);
        return file;
    }

    it("prints the bytecode, the listing and the warnings of a script that compiles", async () => {
        const file = await script("ok.tvk", "telemetry int a1;\ntelemetry int a[2];\na1 = 5;\n");
        const { code, stdout } = await run(file);
        assert.equal(code, 0);
        const lines = stdout.split("\n");
        assert.equal(lines[0], "00 00 05 A0 00 01 51");
        assert.ok(lines.includes("3     A0 00 01       ST a1(0)"));
        assert.ok(lines.includes("Instruction count = 7"));
        assert.match(stdout, /^aviso \(línea 2\): 'a1' y 'a\[1\]' generan el mismo nombre 'a1'/m);
    });

    it("prints the errors of a script that does not compile and fails", async () => {
        const file = await script("bad.tvk", "int x;\nx = y;\n");
        const { code, stdout, stderr } = await run(file);
        assert.equal(code, 1);
        assert.equal(stdout, "");
        assert.equal(stderr, "error (línea 2): Variable 'y' no declarada\n");
    });

    it("fails on a missing file or argument", async () => {
        assert.equal((await run(join(dir, "none.tvk"))).code, 2);
        assert.equal((await run()).code, 2);
    });
});
