// Records what the compiler makes of every corpus program into expected.jsonl
// (one line per program: its source and the outcome):
//     node ui/script/corpus/record.mjs
// The corpus is the project's test programs (test-programs.json, refreshed by
// harvest.mjs) and the programs made from a fixed seed by programs.mjs.
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { outcome } from "./outcome.mjs";
import { corpusPrograms } from "./programs.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const testPrograms = JSON.parse(readFileSync(join(here, "test-programs.json"), "utf8"));
const lines = corpusPrograms(testPrograms).map((source) => JSON.stringify({ source, outcome: outcome(source) }));
writeFileSync(join(here, "expected.jsonl"), `${lines.join("\n")}\n`);
console.log(`${lines.length} programs recorded`);
