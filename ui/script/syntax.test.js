import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, mkdirSync, readdirSync, readFileSync, rmSync, symlinkSync, copyFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { Worker } from "node:worker_threads";
import { CharStreams, CommonTokenStream } from "antlr4";
import { nestedIfElse, slowShapes } from "./corpus/shapes.mjs";
import tamvikCLexer from "./generated/tamvikCLexer.js";
import tamvikCReportingParser from "./generated/tamvikCReportingParser.js";
import { compile } from "./compiler.js";
import { parseScript, SyntaxErrorCollector } from "./syntax.js";

const here = dirname(fileURLToPath(import.meta.url));

// The whole numbers from first to last.
const range = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => first + i);

// What may start a top-level declaration or statement.
const topLevel = "{<EOF>, '++', '--', 'int', 'uint', 'long', 'ulong', 'float', 'const', 'alias', 'static', 'telemetry', " +
    "'attribute', 'shared', 'calendar', 'if', 'while', 'for', 'task', 'function', 'return', 'slave', '{', VARID}";

function lex(source) {
    const lexer = new tamvikCLexer(CharStreams.fromString(source));
    lexer.removeErrorListeners();
    return lexer.getAllTokens().map((t) => tamvikCLexer.symbolicNames[t.type] ?? tamvikCLexer.literalNames[t.type]);
}

const label = (node) => node.constructor.name.replace(/Context$/, "");

// Renders a tree with pass-through nodes collapsed, so only the nodes that
// combine something show up: LABEL(child child ...).
function shape(node) {
    if (!node.children) return node.getText();
    if (node.children.length === 1) return shape(node.children[0]);
    return `${label(node)}(${node.children.map(shape).join(" ")})`;
}

function parseClean(source) {
    const { tree, errors } = parseScript(source);
    assert.deepEqual(errors, [], source);
    return tree;
}

// The right-hand side of the first statement "x = ...;".
const rightSide = (source) => shape(parseClean(source).statement(0).assignment().expression1());

test("lexer picks the longest match, then the earliest rule", () => {
    const cases = [
        ["int if slave", ["INT", "IFSTATEMENT", "SLAVE"]],
        ["integer iff slaves", ["VARID", "VARID", "VARID"]],
        ["12", ["DECLITERAL"]],
        ["1a2b 1e3 0A1B2C3D4E5F", ["MACLITERAL", "MACLITERAL", "MACLITERAL"]],
        ["ab12 abcdef AABBCCDDEEFF", ["VARID", "VARID", "VARID"]],
        ["0x1F 0X1ffffffff", ["HEXLITERAL", "HEXLITERAL"]],
        ["0x", ["DECLITERAL", "VARID"]],
        ["1.5", ["FLOATLITERAL"]],
        ["10.0.0.1", ["IPLITERAL"]],
        ["1.2.3", ["FLOATLITERAL", "'.'", "DECLITERAL"]],
        ["1.", ["DECLITERAL", "'.'"]],
        ["x.3", ["VARID", "'.'", "DECLITERAL"]],
        [".5", ["'.'", "DECLITERAL"]],
        ["+= -=", ["'+'", "ASSIGN", "MINUS", "ASSIGN"]],
        ["a<=b", ["VARID", "'<='", "VARID"]],
        ["a< =b", ["VARID", "'<'", "ASSIGN", "VARID"]],
        ["|||", ["'||'", "'|'"]],
        ["a // rest ; of line\r\nb /* x\n y */ c", ["VARID", "VARID", "VARID"]],
        ["a /* open", ["VARID", "'/'", "'*'", "VARID"]],
    ];
    for (const [source, expected] of cases) assert.deepEqual(lex(source), expected, source);
});

test("only line feeds start a line", () => {
    const lexer = new tamvikCLexer(CharStreams.fromString("a\r\nb\rc\n\nd"));
    assert.deepEqual(lexer.getAllTokens().map((t) => t.line), [1, 2, 2, 4]);
});

test("operators bind by precedence and associate to the left", () => {
    const cases = [
        ["x = a || b && c | d ^ e & f == g < h + i * j;",
            "OR_EXPRESSION(a || AND_EXPRESSION(b && BINOR_EXPRESSION(c | BINEXOR_EXPRESSION(d ^ BINAND_EXPRESSION(e & " +
            "EQ_EXPRESSION(f == COMPARE_LT_EXPRESSION(g < ADD_EXPRESSION(h + MULT_EXPRESSION(i * j)))))))))"],
        ["x = a - b + c;", "ADD_EXPRESSION(SUB_EXPRESSION(a - b) + c)"],
        ["x = a == b != c;", "NEQ_EXPRESSION(EQ_EXPRESSION(a == b) != c)"],
        ["x = a >= b < c;", "COMPARE_LT_EXPRESSION(COMPARE_GTE_EXPRESSION(a >= b) < c)"],
        ["x = a % b * c;", "MULT_EXPRESSION(MOD_EXPRESSION(a % b) * c)"],
        ["x = !~-a * b;", "MULT_EXPRESSION(UNARY_NOT_EXPRESSION(! UNARY_NEG_EXPRESSION(~ UNARY_MINUS_EXPRESSION(- a))) * b)"],
        ["x = (a + b) * c;", "MULT_EXPRESSION(VALUE_EXPRESSION_EXPRESSION(( ADD_EXPRESSION(a + b) )) * c)"],
        ["x = -5;", "UNARY_MINUS_EXPRESSION(- 5)"],
        ["x = y.3 + 1.5;", "ADD_EXPRESSION(VALUE_EXPRESSION_VARBIT(y . 3) + 1.5)"],
        ["x = v[r, c].b;", "VALUE_EXPRESSION_ARRAYBIT2D(v [ r , c ] . b)"],
        ["x = f(a, -1) + y++;", "ADD_EXPRESSION(FUNCTION(f ( FUNCTION_PARAM_LIST(a , UNARY_MINUS_EXPRESSION(- 1)) )) + VAR_POST_INCREMENT(y ++))"],
    ];
    for (const [source, expected] of cases) assert.equal(rightSide(source), expected, source);
});

test("a negative literal only where a number is declared", () => {
    const declaration = parseClean("int x = -5;").declStatement(0);
    assert.equal(label(declaration), "VARINIT_NUMBER");
    assert.equal(shape(declaration.number()), "NEGATIVE_NUMBER_EXPRESSION(- 5)");
    assert.equal(shape(parseClean("const N = -0x10;").declStatement(0).number()), "NEGATIVE_NUMBER_EXPRESSION(- 0x10)");
});

test("else belongs to the nearest if without one", () => {
    const outer = parseClean("if (a) if (b) x = 1; else x = 2;").statement(0).ifStatement();
    assert.equal(outer.statement().length, 1);
    const inner = outer.statement(0).ifStatement();
    assert.equal(inner.statement(1).getText(), "x=2;");

    const both = parseClean("if (a) if (b) x = 1; else x = 2; else x = 3;").statement(0).ifStatement();
    assert.equal(both.statement(1).getText(), "x=3;");
    assert.equal(both.statement(0).ifStatement().statement(1).getText(), "x=2;");
});

test("a faulty if or return is reported from where its statement starts", () => {
    const operand = "mismatched input ';' expecting {'!', '~', '++', '--', '-', '(', DECLITERAL, FLOATLITERAL, HEXLITERAL, VARID}";
    const cases = [
        ["int x;\nif (x)\n  x = ;", [
            ["no viable alternative at input 'if(x)x=;'", 2], ["no viable alternative at input 'if(x)x=;'", 3], [operand, 3]]],
        ["if (a) { x = 1; } else y z;", [["no viable alternative at input 'yz'", 1]]],
        ["function f() { return x +; }", [["no viable alternative at input 'returnx+;'", 1], [operand, 1],
            ["extraneous input '}' expecting {<EOF>, '++', '--', 'int', 'uint', 'long', 'ulong', 'float', 'const', " +
            "'alias', 'static', 'telemetry', 'attribute', 'shared', 'calendar', 'if', 'while', 'for', 'task', 'function', " +
            "'return', 'slave', '{', VARID}", 1]]],
        ["if (a) x = 1; else", [["mismatched input '<EOF>' expecting {'++', '--', 'if', 'while', 'for', 'task', " +
            "'return', '{', VARID}", 1]]],
    ];
    for (const [source, expected] of cases) {
        assert.deepEqual(parseScript(source).errors.map((e) => [e.message, e.line]), expected, source);
    }
});

test("a faulty script reads the same around its faults as when read whole", () => {
    const inBlock = "{'++', '--', 'if', 'while', 'for', 'task', 'return', '{', '}', VARID}";
    const operand = "{'!', '~', '++', '--', '-', '(', DECLITERAL, FLOATLITERAL, HEXLITERAL, VARID}";
    const cases = [
        // Two faults with clean statements around them keep the lines of the whole script.
        ["int x;\ntask {\n  x = 1;\n}\nx = ;\ny = 2;\nif (x) {\n  y = 3\n}\n", [
            [`extraneous input ';' expecting ${operand}`, 5], ["mismatched input '=' expecting ';'", 6],
            ["mismatched input '}' expecting ';'", 8]]],
        // An unclosed brace swallows the rest of the script.
        ["task {\n  { x = 1;\n}\nfunction f() {\n  return 1;\n}\nx = 2;\n", [[`extraneous input 'function' expecting ${inBlock}`, 4]]],
        ["int x;\nx = 1; if (x >\nx = 2;\n", [["no viable alternative at input 'if(x>x='", 2], ["no viable alternative at input 'if(x>x='", 3]]],
        // Still recovering after a statement: the next error is the parser's own.
        ["(c) \n", [[`extraneous input '(' expecting ${topLevel}`, 1], ["no viable alternative at input 'c)'", 1]]],
        // A statement followed by what cannot start one.
        ["x int v; 1;", [["no viable alternative at input 'xint'", 1], [`extraneous input '1' expecting ${topLevel}`, 1]]],
        // An else either if could take, ahead of a fault: the if is undecided.
        ["task { if (a1) if (b2) y = 2;\nelse for (i = 0; i < 3; i++) x = 1;", [
            ["no viable alternative at input 'if(a1)if(b2)y=2;elsefor(i=0;i<3;i++)x=1;'", 1],
            ["no viable alternative at input 'if(a1)if(b2)y=2;elsefor(i=0;i<3;i++)x=1;'", 2], [`extraneous input '<EOF>' expecting ${inBlock}`, 2]]],
    ];
    for (const [source, expected] of cases) {
        assert.deepEqual(parseScript(source).errors.map((e) => [e.message, e.line]), expected, JSON.stringify(source));
    }
});

test("statements and declarations take their labelled forms", () => {
    const assignments = [
        ["a += 1;", "ASSIGNMENT_COMPOUND_VAR"],
        ["a + = 1;", "ASSIGNMENT_COMPOUND_VAR"],
        ["v[1, 2] |= 3;", "ASSIGNMENT_COMPOUND_ARRAY2D"],
        ["v[i].3 = 1;", "ASSIGNMENT_ARRAYBIT"],
        ["--v[i];;", "ASSIGNMENT_INCREMENT"],
    ];
    for (const [source, expected] of assignments) {
        assert.equal(label(parseClean(source).statement(0).assignment()), expected, source);
    }
    assert.equal(parseClean("a + = 1;").getText(), "a+=1;<EOF>");

    const declarations = parseClean([
        "const N = 4;",
        "static telemetry float t, u;",
        "int v[2, N] = {1, -2, 0x3, 1.5, 10.0.0.1, 0A1B2C3D4E5F};",
        "alias q as v[1, 2].3;",
        "function f(int a, float b) { int c; c = a; return c; }",
    ].join("\n")).declStatement().map(label);
    assert.deepEqual(declarations, ["CONSTDEC_NUMBER", "VARDEC", "VARINIT_ARRAY", "VARDEC_ALIAS_BIT", "FUNCDEC"]);
});

test("slave parameters keep MAC literals and lose their spacing in the node text", () => {
    const mac = parseClean("slave(ble, 0A1B2C3D4E5F, 60) { float t = query(efento, temperature); }").declStatement(0);
    assert.equal(label(mac), "SLAVEDEC");
    assert.equal(mac.paramList().paramList().constParam().MACLITERAL().getText(), "0A1B2C3D4E5F");
    const named = parseClean("slave(ble, AABBCCDDEEFF, 60) { float t = query(efento, temperature); }").declStatement(0);
    assert.equal(named.paramList().paramList().constParam().VARID().getText(), "AABBCCDDEEFF");

    const rtu = parseClean("slave(modbus_rs485_ext1, 1, 10, little_endian) { int r[2] = query(holding, 0); }").declStatement(0);
    assert.equal(rtu.paramList().getText(), "modbus_rs485_ext1,1,10,little_endian");
    assert.equal(label(rtu.queryDecl(0)), "QUERYDEC_ARRAY");
});

test("syntax errors carry the lines the editor marks", () => {
    const undecided = (gap) => `${"\n".repeat(9)}int${"\n".repeat(gap)}x +;\ny = 1;`;
    const noViable = "no viable alternative at input 'intx+'";
    const cases = [
        ["", []],
        ["  // only a comment\n/* and a block */\n", []],
        ["x = 1\ny = 2;", [["mismatched input 'y' expecting ';'", 1]]],
        ["x = (1\n;", [["missing ')' at ';'", 1]]],
        ["task {\nx = 1;\n", [["extraneous input '<EOF>' expecting {'++', '--', 'if', 'while', 'for', 'task', 'return', '{', '}', VARID}", 3]]],
        [undecided(2), [...range(10, 12).map((l) => [noViable, l]), ["mismatched input ';' expecting '='", 12]]],
        [undecided(29), [...range(10, 39).map((l) => [noViable, l]), ["mismatched input ';' expecting '='", 39]]],
        [undecided(30), [[noViable, 10], ["mismatched input ';' expecting '='", 40]]],
        ["x = 1;\n#\ny = 2;", [["token recognition error at: '#'", 2]]],
        ["x = 1;\r\n\u00e9\fy = 2;", [["token recognition error at: '\u00e9'", 2], ["token recognition error at: '\f'", 2]]],
        ["x = 1\r\ny = 2;", [["mismatched input 'y' expecting ';'", 1]]],
        ["a == 1;", [["no viable alternative at input 'a=='", 1]]],
        ["x = a /* b;", [["extraneous input '*' expecting {'!', '~', '++', '--', '-', '(', DECLITERAL, FLOATLITERAL, HEXLITERAL, VARID}", 1]]],
        [";", [["extraneous input ';' expecting {<EOF>, '++', '--', 'int', 'uint', 'long', 'ulong', 'float', 'const', " +
            "'alias', 'static', 'telemetry', 'attribute', 'shared', 'calendar', 'if', 'while', 'for', 'task', 'function', " +
            "'return', 'slave', '{', VARID}", 1]]],
    ];
    for (const [source, expected] of cases) {
        const { errors } = parseScript(source);
        assert.deepEqual(errors.map((e) => [e.message, e.line]), expected, JSON.stringify(source));
    }
});

// The messages of the whole script read by the reporting parser, the lexer
// running on demand: the reading every faster one must match.
function wholeReading(source) {
    const lexer = new tamvikCLexer(CharStreams.fromString(source));
    const tokens = new CommonTokenStream(lexer);
    const parser = new tamvikCReportingParser(tokens);
    const collector = new SyntaxErrorCollector(tokens);
    for (const recognizer of [lexer, parser]) {
        recognizer.removeErrorListeners();
        recognizer.addErrorListener(collector);
    }
    parser.program();
    return collector.errors;
}

test("characters no token matches give the messages of the whole reading, in its order", () => {
    const cases = [
        ["accented letter", "int año;\nx = 1;"],
        ["accented name", "float presión = 1.5;\nif (presión > 2) x = 1\ny = 2;"],
        ["'@'", "x = 1 @;\ny = 2\nz = 3;"],
        ["'#define'", "#define N 3\nint v[N];\nx = v[1] +;"],
        ["'$'", "x = $y;\ntask { y = ; }"],
        ["'?'", "x = a ? 1 : 2;"],
        ["unterminated '\"'", "debug(\"hola);\nx = 1;"],
        // A message quoting the input lexes all of it: every later character comes first.
        ["after a quoted fault", "if (x) if (y) z = ;\nelse w = 1;\n@\nv = 2 $;"],
        ["in a clean nest", `${nestedIfElse(5)}\n@`],
    ];
    for (const [kind, source] of cases) {
        const { errors } = parseScript(source);
        assert.ok(errors.some((e) => e.message.startsWith("token recognition error at: ")), kind);
        assert.deepEqual(errors, wholeReading(source), kind);
    }
});

test("faulty nests and chains of ifs are reported within a runaway bound", () => {
    const noViable = (text) => `no viable alternative at input '${text}'`;
    // A leaf without its ';' before the else of its if, and the two elses
    // that the quick reading then leaves over.
    const elseLeftOver = (line) => [["mismatched input 'else' expecting ';'", line],
        [`extraneous input 'else' expecting ${topLevel}`, line], [`extraneous input 'else' expecting ${topLevel}`, line]];
    const expected = {
        "decision tree of braceless if/else, 8 deep, one '@'": [["token recognition error at: '@'", 4]],
        // Past its budget the prediction of the outer ifs gives way to the
        // quick reading: the message names the fault, not the tree's first if.
        "the same tree, ';' missing in a leaf in its middle": [["mismatched input 'else' expecting ';'", 386]],
        "97 braceless ifs nested, each with an else, plus 'int año;'":
            [["token recognition error at: 'ñ'", 3], [noViable("intao"), 3]],
        "300-branch else-if chain, ')' missing in its last branch": [[noViable("if(y==299{"), 900]],
        "300-branch braceless chain, ';' missing in its last branch":
            [[noViable("if(y==299)x=299"), 601], [noViable("if(y==299)x=299"), 602], ["mismatched input '<EOF>' expecting ';'", 602]],
        // One budget for the whole compile: once the first fault has spent
        // it, each later one gets the quick reading's message at its line.
        "31 lines, a decision tree 6 deep on one line, ';' missing in its 29th leaf": elseLeftOver(17),
        "40 lines, that faulty line 10 times": range(17, 26).flatMap(elseLeftOver),
        "35 lines, that faulty line 5 times": range(17, 21).flatMap(elseLeftOver),
        "5 braceless decision trees 6 deep, each with an extra ')'": range(0, 4).flatMap((tree) => [
            ["extraneous input ')' expecting {'++', '--', 'if', 'while', 'for', 'task', 'return', '{', VARID}", 100 + 190 * tree],
            [`extraneous input 'else' expecting ${topLevel}`, 147 + 190 * tree]]),
        "10 braceless decision trees 5 deep, each with '=' for '>'": range(0, 9).flatMap((tree) => [
            ["mismatched input '=' expecting ')'", 52 + 94 * tree], [`extraneous input 'else' expecting ${topLevel}`, 75 + 94 * tree]]),
        "75 ifs nested in braces, ';' missing innermost": [["mismatched input '}' expecting ';'", 77]],
        "100 ifs nested in braces, ';' missing innermost": [["mismatched input '}' expecting ';'", 102]],
    };
    const shapes = slowShapes();
    assert.deepEqual(shapes.map(([shape]) => shape), Object.keys(expected));
    for (const [shape, , source] of shapes) {
        const start = performance.now();
        const { errors } = parseScript(source);
        assert.ok(performance.now() - start < 10_000, `${shape}: runaway`);
        assert.deepEqual(errors.map((e) => [e.message, e.line]), expected[shape], shape);
    }
});

// The messages of a compile in a worker of its own, whose parsers have
// cached nothing yet, as the page's first compile after a fresh start.
function compiledFresh(source) {
    const worker = new Worker(`
        const { parentPort, workerData } = require("node:worker_threads");
        import(workerData.compiler).then(({ compile }) => parentPort.postMessage(compile(workerData.source).errors));`,
    { eval: true, workerData: { compiler: new URL("./compiler.js", import.meta.url).href, source } });
    return new Promise((resolve, reject) => {
        worker.once("message", resolve);
        worker.once("error", reject);
    }).finally(() => worker.terminate());
}

test("the same text gets the same messages fresh, after other compiles and again", { timeout: 300_000 }, async () => {
    const faulty = slowShapes().map(([shape, , source]) => [shape, source]);
    const fresh = await Promise.all(faulty.map(([, source]) => compiledFresh(source)));
    const corpus = readFileSync(join(here, "corpus", "expected.jsonl"), "utf8").split("\n").filter(Boolean)
        .map((line) => JSON.parse(line)).filter(({ outcome }) => !outcome.success);
    for (const { source } of corpus) compile(source);
    faulty.forEach(([shape, source], i) => {
        assert.deepEqual(compile(source).errors, fresh[i], `${shape}: after the corpus`);
        assert.deepEqual(compile(source).errors, fresh[i], `${shape}: again`);
    });
});

test("a MAC written with colons fails in the lexer at each colon", () => {
    const { errors } = parseScript("slave(ble, 0A:1B:2C:3D:4E:5F, 60) { float t = query(efento, temperature); }");
    assert.equal(errors.filter((e) => e.message === "token recognition error at: ':'").length, 5);
    assert.ok(errors.some((e) => e.message.startsWith("mismatched input")));
});

test("the generated parser matches the grammar", () => {
    const out = mkdtempSync(join(tmpdir(), "tamvikC-check-"));
    try {
        const run = spawnSync(process.execPath, [join(here, "generate-grammar.mjs"), out], { encoding: "utf8", timeout: 60_000 });
        assert.equal(run.status, 0, run.stderr);
        const generated = join(here, "generated");
        assert.deepEqual(readdirSync(out).sort(), readdirSync(generated).sort());
        for (const file of readdirSync(out)) {
            assert.ok(readFileSync(join(out, file)).equals(readFileSync(join(generated, file))),
                `${file} is stale: run npm run grammar`);
        }
    } finally {
        rmSync(out, { recursive: true, force: true });
    }
});

test("grammar generation fails on a grammar error and keeps the old files", () => {
    const root = mkdtempSync(join(tmpdir(), "tamvikC-bad-"));
    try {
        const scriptDir = join(root, "script");
        mkdirSync(join(scriptDir, "generated"), { recursive: true });
        symlinkSync(join(here, "..", "node_modules"), join(root, "node_modules"));
        copyFileSync(join(here, "generate-grammar.mjs"), join(scriptDir, "generate-grammar.mjs"));
        copyFileSync(join(here, "tamvikCReporting.g4"), join(scriptDir, "tamvikCReporting.g4"));
        writeFileSync(join(scriptDir, "tamvikC.g4"), "grammar tamvikC;\nprogram : A b ;\nA : [a ;\n");
        writeFileSync(join(scriptDir, "generated", "previous.js"), "");
        const run = spawnSync(process.execPath, [join(scriptDir, "generate-grammar.mjs")], { encoding: "utf8", timeout: 60_000 });
        assert.equal(run.status, 1);
        assert.match(run.stderr, /grammar generation failed: 1 error/);
        assert.deepEqual(readdirSync(join(scriptDir, "generated")), ["previous.js"]);
    } finally {
        rmSync(root, { recursive: true, force: true });
    }
});
