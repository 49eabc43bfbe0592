// Realistic scripts of a given length for the benchmark: declarations, then
// tasks and functions whose lines are assignments, calls and, for the share
// asked, if/else statements.
import { random } from "../script/corpus/programs.mjs";

const DECLARATIONS = [
    "telemetry float level;", "telemetry int alarms;", "attribute uint setpoint = 40;", "shared ulong stamp;",
    "int counter;", "int state;", "long total;", "float ratio = 1.5;", "uint outputs[8];", "int table[4, 4];",
    "const LIMIT = 100;", "static int restarts;",
];

function plainLine(rng, n) {
    return rng.pick([
        `counter = counter + ${n % 7};`, `total += counter * ${1 + (n % 5)};`, `outputs[${n % 8}] = state;`,
        "level = ratio * counter / 3.5;", `table[${n % 4}, state] = counter % ${2 + (n % 9)};`, "state++;",
        `set_output(${1 + (n % 4)}, state.${n % 16});`, "log(level);", "ratio = sqrt(level) + 0.5;",
    ]);
}

// One if/else statement of four lines.
function ifElse(rng, n) {
    return [
        rng.pick([`if (counter > ${n % 50}) {`, `if (state == ${n % 5} && level < LIMIT) {`, "if (outputs[state] != 0) {"]),
        `    ${plainLine(rng, n)}`,
        "} else {",
        `    ${plainLine(rng, n + 1)}`,
        "}",
    ];
}

export function realisticScript(lines, ifShare, seed = 1) {
    const rng = random(seed);
    const out = [...DECLARATIONS];
    let n = 0;
    let functions = 0;
    while (out.length < lines) {
        const body = [];
        const size = Math.max(1, Math.min(40, lines - out.length - 3));
        while (body.length < size) {
            n++;
            // ifShare of the lines belong to if/else statements of five lines.
            if (rng.next() < ifShare / (5 - 4 * ifShare) && body.length + 5 <= size) body.push(...ifElse(rng, n).map((l) => `    ${l}`));
            else body.push(`    ${plainLine(rng, n)}`);
        }
        if (functions < 4 && rng.chance(0.2)) {
            out.push(`function step${functions++}(int k) {`, ...body, "    return counter + k;", "}");
        } else {
            out.push("task {", ...body, "}");
        }
    }
    return out.join("\n");
}
