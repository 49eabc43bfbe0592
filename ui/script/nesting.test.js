import assert from "node:assert/strict";
import { test } from "node:test";
import { firstTooDeep } from "./nesting.js";

// The least limit a source does not pass: its deepest level, or the most
// branches of its 'else if' chains.
function leastLimit(source, kind) {
    let limit = 0;
    while (firstTooDeep(source, { [kind]: limit }) !== null) limit++;
    return limit;
}
const depthOf = (source) => leastLimit(source, "levels");

test("counts brackets and the statements of if, else, while and for, not what follows them", () => {
    const cases = [
        ["int x; int v[3] = {1, 2, 3};", 1],
        ["if (a) { if (b) { x = 1; } } else { y = 2; }", 4],
        ["if (a) x = 1; ".repeat(500), 1],
        ["if ((a)) x = 1;", 2],
        ["for (i = 0; i < 3; i++) s += i; ".repeat(300), 1],
        ["if (a) while (b) x = 1; else y = 2; ".repeat(300), 2],
        ["if (a) if (b) x = 1; else y = 2; else z = 3; ".repeat(300), 2],
        ["if (a) x = 1; else if (b) x = 2; else if (c) x = 3; else x = 4; ".repeat(300), 1],
        ["if (a) { x = 1; } else if (b) { x = 2; } else { x = 3; }", 2],
        ["if (a) x = 1;; else if (b) x = 2;;; else x = 3;; ".repeat(300), 1],
        ["while (a) { if (b) x = 1; else if (c) x = 2; else if (d) x = 3; }", 3],
        // Inside another if, each further branch of a chain is a level.
        ["if (a) { if (b) x = 1; else if (c) x = 2; else if (d) x = 3; }", 5],
        ["if (a) x = 1; else if (b) { if (c) x = 2; else if (d) x = 3; } else if (e) x = 4;", 4],
        ["if (a) x = 1; else { if (b) x = 2; }", 3],
        ["function f(int a) { if (a) return 1; else return 2; } ".repeat(100), 2],
        ["while (x) { /* { { { */ x = 1; // ((((\n }", 2],
        ["x = (1 /* open", 1],
        ["int constructor; constructor = 1; if (toString) x = 1;", 1],
    ];
    for (const [source, depth] of cases) assert.equal(depthOf(source), depth, source);
});

test("counts the branches of each else-if chain, which ends where its last branch does", () => {
    const chain = (links) => `if (a) x = 0; ${"else if (b) x = 1; ".repeat(links)}`;
    const cases = [
        ["if (a) x = 1; else y = 2; if (b) x = 2; else if (c) x = 3;", 2],
        [chain(4), 5],
        [`${chain(4)}else x = 2; ${chain(2)}`, 5],
        [`${chain(2)}${chain(3)}`, 4],
        [`if (a) x = 0; else if (b) { ${chain(3)} } else if (c) x = 1;`, 4],
        ["if (a) x = 1; else // comment\n if (b) x = 2;", 2],
    ];
    for (const [source, branches] of cases) assert.equal(leastLimit(source, "branches"), branches, source);
});

test("gives the line of the first token past the limit, counting line feeds only", () => {
    const source = "x = 1;\n(\r\n(\r(\n// (\n/* (\n( */ (";
    assert.deepEqual([1, 2, 3, 4].map((levels) => firstTooDeep(source, { levels })?.line ?? null), [3, 3, 6, null]);
});

test("splits numbers and words as the lexer does", () => {
    // "1if" is 1 then 'if'; "0xFFif" is 0xFF then 'if'; "x1if" is one name.
    assert.equal(depthOf("1if 0xFFif x1if"), 2);
    assert.equal(depthOf("i#f (x)"), 1);
});
