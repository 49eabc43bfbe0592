import assert from "node:assert/strict";
import { test } from "node:test";
import { compile } from "./compiler.js";
import { editingBranch, elseIfChain, nestedBraces } from "./corpus/shapes.mjs";
import { compilerMessages as M } from "./messages.js";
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
        ["if (a) { if (b) { x = 1; } } else { y = 2; }", 2],
        ["if (a) x = 1; ".repeat(500), 1],
        ["if ((a)) x = 1;", 2],
        ["for (i = 0; i < 3; i++) s += i; ".repeat(300), 1],
        ["if (a) while (b) x = 1; else y = 2; ".repeat(300), 2],
        ["if (a) if (b) x = 1; else y = 2; else z = 3; ".repeat(300), 2],
        ["if (a) x = 1; else if (b) x = 2; else if (c) x = 3; else x = 4; ".repeat(300), 1],
        ["if (a) { x = 1; } else if (b) { x = 2; } else { x = 3; }", 1],
        ["if (a) x = 1;; else if (b) x = 2;;; else x = 3;; ".repeat(300), 1],
        ["while (a) { if (b) x = 1; else if (c) x = 2; else if (d) x = 3; }", 2],
        // Inside another if, each further branch of a chain is a level.
        ["if (a) { if (b) x = 1; else if (c) x = 2; else if (d) x = 3; }", 4],
        ["if (a) x = 1; else if (b) { if (c) x = 2; else if (d) x = 3; } else if (e) x = 4;", 3],
        ["if (a) x = 1; else { if (b) x = 2; }", 2],
        ["function f(int a) { if (a) return 1; else return 2; } ".repeat(100), 2],
        ["while (x) { /* { { { */ x = 1; // ((((\n }", 1],
        ["x = (1 /* open", 1],
        ["int constructor; constructor = 1; if (toString) x = 1;", 1],
        // The braces of a body belong to its statement, as those of a function or task do not.
        ["for (i = 0; i < 3; i++) { s += i; }", 1],
        ["task { x = 1; }", 1],
        // A bracket still open where a statement starts is closed there.
        ["if (a x = 1; else if (b) x = 2;", 1],
        ["x = (a; if (b) { y = 1; }", 1],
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

test("nesting counts as the script is written: a body's braces are its statement's level, a missing ')' is a syntax error", () => {
    // The innermost head of `count` nested braced ifs, edited.
    const innermost = (count, edit) => nestedBraces(count).replace(`if (x > ${count - 1}) {`, edit);
    const topLevel = "{<EOF>, '++', '--', 'int', 'uint', 'long', 'ulong', 'float', 'const', 'alias', 'static', 'telemetry', " +
        "'attribute', 'shared', 'calendar', 'if', 'while', 'for', 'task', 'function', 'return', 'slave', '{', VARID}";
    const cases = [
        ["51 nested braced ifs", nestedBraces(51), []],
        ["100 nested braced ifs", nestedBraces(100), []],
        ["101 nested braced ifs", nestedBraces(101), [[M.nestedTooDeep({ max: 100 }), 102]]],
        // The braces after a condition left open are still its statement's.
        ["')' missing innermost of 100 nested braced ifs", innermost(100, (head) => head.replace(")", "")),
            [["missing ')' at '{'", 101]]],
        ["')' missing innermost of 99 nested braced ifs and a while", innermost(100, () => "while (x > 99 {"),
            [["missing ')' at '{'", 101]]],
        ["')' missing innermost of 101 nested braced ifs", innermost(101, (head) => head.replace(")", "")),
            [[M.nestedTooDeep({ max: 100 }), 102]]],
        ["')' missing in the second branch of 300", elseIfChain(300, { branch: editingBranch(1, (text) => text.replace(")", "")) }),
            [["no viable alternative at input 'if(y==1{'", 6], [`extraneous input 'else' expecting ${topLevel}`, 9]]],
        ["')' missing in the first of 300 braceless branches",
            elseIfChain(300, { braces: false, branch: editingBranch(0, (text) => text.replace(")", "")) }),
            [["no viable alternative at input 'if(y==0x'", 3], ["no viable alternative at input 'if(y==0x'", 4],
                [`extraneous input 'else' expecting ${topLevel}`, 5]]],
    ];
    for (const [what, source, expected] of cases) {
        assert.deepEqual(compile(source).errors.map((e) => [e.message, e.line]), expected, what);
    }
});
