// Times the script compiler on generated scripts, warm, in this process:
//     node ui/bench/script.mjs [RUNS]
// Prints one row per case with the median, least and greatest of RUNS runs
// (9 by default) after three unmeasured ones, then a table of scripts with
// one typing slip each beside the same scripts without it, the same for
// characters no token matches, a table of faulty shapes of if/else that
// were slow to report, and the load average. The editor's figures are measured in the real window by
// e2e/measure-script.js.
import { loadavg } from 'node:os';
import { compile } from '../script/compiler.js';
import { FAULTS, FAULT_PLACES, LEXER_FAULTS, withFault } from '../script/corpus/programs.mjs';
import { slowShapes } from '../script/corpus/shapes.mjs';
import { realisticScript } from './scripts.mjs';

const runs = Number(process.argv[2] ?? 9);

function time(source) {
    for (let i = 0; i < 3; i++) compile(source);
    const times = [];
    for (let i = 0; i < runs; i++) {
        const start = performance.now();
        compile(source);
        times.push(performance.now() - start);
    }
    times.sort((a, b) => a - b);
    return { median: times[Math.floor(runs / 2)], least: times[0], most: times[runs - 1] };
}

// A faulty script: one statement of the middle task lacks its value.
const faulty = (source) => source.replace(/(\n {4}state\+\+;)/, "\n    state = ;");

const cases = [
    ["compile 1,000 realistic lines, a quarter of them if/else", realisticScript(1000, 0.25)],
    ["compile 5,000 such lines", realisticScript(5000, 0.25)],
    ["compile 1,000 lines without if/else", realisticScript(1000, 0)],
    ["compile 1,000 such lines with one syntax error", faulty(realisticScript(1000, 0.25))],
];

const ms = (value) => `${value.toFixed(1)} ms`;
console.log(`| what | median of ${runs} (least-most) |`);
console.log("|---|---|");
for (const [what, source] of cases) {
    const { median, least, most } = time(source);
    console.log(`| ${what} | ${ms(median)} (${ms(least)}-${ms(most)}) |`);
}

// A faulty script costs what its clean twin costs, measured in the same run.
function faultTable(sizes, faults) {
    console.log("");
    console.log(`| lines | fault | where | without the fault | with it | ratio |`);
    console.log("|---|---|---|---|---|---|");
    for (const lines of sizes) {
        const clean = realisticScript(lines, 0.25);
        const floor = time(clean).median;
        for (const [where, share] of Object.entries(FAULT_PLACES)) {
            for (const fault of Object.keys(faults)) {
                const { median } = time(withFault(clean, fault, share));
                console.log(`| ${lines} | ${fault} | ${where} | ${ms(floor)} | ${ms(median)} | ${(median / floor).toFixed(2)} |`);
            }
        }
    }
}
faultTable([200, 800, 1000], FAULTS);
faultTable([1000, 2000], LEXER_FAULTS);

// Shapes of if/else whose faults were slow to report, beside the same
// shape without its fault; the last column against the larger of that and
// the first case above, 1,000 realistic lines.
console.log("");
console.log("| shape | lines | without the fault | with it | ratio | ratio to the larger of both |");
console.log("|---|---|---|---|---|---|");
const realistic = time(cases[0][1]).median;
for (const [what, clean, faulty] of slowShapes()) {
    const floor = time(clean).median;
    const { median } = time(faulty);
    const ratios = [floor, Math.max(floor, realistic)].map((base) => (median / base).toFixed(2));
    console.log(`| ${what} | ${faulty.split("\n").length} | ${ms(floor)} | ${ms(median)} | ${ratios.join(" | ")} |`);
}
console.log(`\nload average (1, 5, 15 min): ${loadavg().map((l) => l.toFixed(2)).join(", ")}`);
