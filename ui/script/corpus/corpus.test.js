import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { outcome } from "./outcome.mjs";

const here = dirname(fileURLToPath(import.meta.url));

// Bytes, listings, tables and messages with their lines, for programs valid
// and faulty, stay exactly what was recorded (record.mjs writes the file).
test("every corpus program compiles exactly as recorded", () => {
    const recorded = readFileSync(join(here, "expected.jsonl"), "utf8").split("\n").filter(Boolean).map((line) => JSON.parse(line));
    assert.ok(recorded.length > 0);
    const differing = recorded.filter(({ source, outcome: expected }) => {
        try {
            assert.deepEqual(outcome(source), expected);
            return false;
        } catch {
            return true;
        }
    });
    for (const { source, outcome: expected } of differing.slice(0, 3)) {
        assert.deepEqual(outcome(source), expected, `program:\n${source}`);
    }
    assert.equal(differing.length, 0);
});
