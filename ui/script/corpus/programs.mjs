// Script programs made from a fixed seed: valid-looking ones that use every
// construct of the language (nested if/else, loops, tasks, functions with
// returns, slaves, aliases, bits, arrays), and faulty ones made by mutating
// programs at the token level. The same seed always gives the same programs.

export function random(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6D2B79F5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const below = (n) => Math.floor(next() * n);
    return { next, below, pick: (list) => list[below(list.length)], chance: (p) => next() < p };
}

const TYPES = ["int", "uint", "long", "ulong", "float"];
const CLASSES = ["", "", "", "telemetry ", "attribute ", "shared ", "static "];
const COMPARE = ["<", ">", "<=", ">=", "==", "!="];
const ARITHMETIC = ["+", "-", "*", "/", "%", "&", "|", "^"];
const COMPOUND = ["+", "-", "*", "/", "%", "|", "&", "^"];
const BUILTIN_VALUES = ["abs(%)", "sqrt(%)", "get_input(%)", "check_timeout(%)", "pow(%, 2)", "get_output(1)"];
const BUILTIN_STATEMENTS = ["delay(%);", "set_output(1, %);", "set_green_led(LED_ON);", "debug(%);", "set_red_led(LED_BLINK_FAST);"];

// A script writer over a set of declared names; depth bounds the nesting.
class Writer {
    constructor(rng) {
        this.rng = rng;
        this.scalars = [];
        this.arrays = [];
        this.matrices = [];
        this.logged = [];
        this.functions = [];
        this.lines = [];
        this.indent = 0;
    }

    line(text) {
        this.lines.push(`${"    ".repeat(this.indent)}${text}`);
    }

    block(head, body, tail = "}") {
        this.line(`${head} {`);
        this.indent++;
        body();
        this.indent--;
        this.line(tail);
    }

    declare(count) {
        const { rng } = this;
        for (let i = 0; i < count; i++) {
            const type = rng.pick(TYPES);
            const cls = rng.pick(CLASSES);
            const kind = rng.below(8);
            if (kind === 0) {
                const name = `a${this.arrays.length}`;
                this.arrays.push({ name, length: 2 + rng.below(6) });
                this.line(`${cls}${type} ${name}[${this.arrays.at(-1).length}];`);
            } else if (kind === 1) {
                const name = `m${this.matrices.length}`;
                this.matrices.push({ name, rows: 2 + rng.below(3), columns: 2 + rng.below(3) });
                const m = this.matrices.at(-1);
                this.line(`${cls}${type} ${name}[${m.rows}, ${m.columns}];`);
            } else if (kind === 2) {
                const name = `k${i}`;
                this.line(`const ${name} = ${rng.chance(0.3) ? "-" : ""}${rng.below(100)};`);
            } else {
                const name = `v${this.scalars.length}`;
                this.scalars.push(name);
                if (cls === "telemetry " || cls === "attribute ") this.logged.push(name);
                const init = rng.chance(0.3) ? ` = ${rng.chance(0.2) ? "-" : ""}${type === "float" ? "1.5" : rng.below(500)}` : "";
                this.line(`${cls}${type} ${name}${init};`);
            }
        }
        if (this.scalars.length === 0) {
            this.scalars.push("v0");
            this.line("int v0;");
        }
    }

    value(depth) {
        const { rng } = this;
        const kind = rng.below(depth > 1 ? 5 : 10);
        if (kind <= 1 || depth > 2) return rng.chance(0.5) ? rng.pick(this.scalars) : String(rng.below(1000));
        if (kind === 2 && this.arrays.length) {
            const a = rng.pick(this.arrays);
            return `${a.name}[${rng.chance(0.5) ? rng.below(a.length) : rng.pick(this.scalars)}]`;
        }
        if (kind === 3 && this.matrices.length) {
            const m = rng.pick(this.matrices);
            return `${m.name}[${rng.below(m.rows)}, ${rng.pick(this.scalars)}]`;
        }
        if (kind === 4) return `(${this.expression(depth + 1)})`;
        if (kind === 5) return `${rng.pick(this.scalars)}.${rng.below(16)}`;
        if (kind === 6) return rng.pick(BUILTIN_VALUES).replace("%", this.expression(depth + 1));
        if (kind === 7 && this.functions.length) {
            const fn = rng.pick(this.functions.filter((f) => f.returns).concat(this.functions[0]));
            return `${fn.name}(${Array.from({ length: fn.params }, () => this.value(depth + 1)).join(", ")})`;
        }
        if (kind === 8) return `${rng.pick(["!", "~", "-"])}${this.value(depth + 1)}`;
        return rng.chance(0.5) ? `${rng.below(100)}.${rng.below(100)}` : `0x${rng.below(65536).toString(16)}`;
    }

    expression(depth = 0) {
        const { rng } = this;
        let text = this.value(depth);
        const terms = rng.below(3);
        for (let i = 0; i < terms; i++) text += ` ${rng.pick(ARITHMETIC)} ${this.value(depth + 1)}`;
        return text;
    }

    condition() {
        const { rng } = this;
        let text = `${this.expression(1)} ${rng.pick(COMPARE)} ${this.value(1)}`;
        if (rng.chance(0.25)) text += ` ${rng.pick(["&&", "||"])} ${rng.pick(this.scalars)} ${rng.pick(COMPARE)} ${rng.below(10)}`;
        return text;
    }

    assignment() {
        const { rng } = this;
        const v = rng.pick(this.scalars);
        switch (rng.below(9)) {
            case 0: return `${v} ${rng.pick(COMPOUND)}= ${this.expression()};`;
            case 1: return rng.chance(0.5) ? `${v}++;` : `--${v};`;
            case 2: return `${v}.${rng.below(16)} = ${rng.below(2)};`;
            case 3: if (this.arrays.length) {
                const a = rng.pick(this.arrays);
                return `${a.name}[${rng.pick(this.scalars)}] ${rng.chance(0.3) ? "+" : ""}= ${this.expression()};`;
            } // falls through
            case 4: if (this.matrices.length) {
                const m = rng.pick(this.matrices);
                return `${m.name}[${rng.below(m.rows)}, ${rng.below(m.columns)}] = ${this.expression()};`;
            } // falls through
            case 5: if (this.logged.length) return `log(${rng.pick(this.logged)});`;
            // falls through
            case 6: return rng.pick(BUILTIN_STATEMENTS).replace("%", this.value(1));
            default: return `${v} = ${this.expression()};`;
        }
    }

    statement(depth, inFunction) {
        const { rng } = this;
        const kind = depth > 2 ? 0 : rng.below(12);
        if (kind <= 4) return this.line(this.assignment());
        if (kind <= 7) return this.ifStatement(depth, inFunction);
        if (kind === 8) return this.block(`while (${this.condition()})`, () => this.statements(depth + 1, inFunction));
        if (kind === 9) {
            const i = rng.pick(this.scalars);
            return this.block(`for (${i} = 0; ${i} < ${rng.below(20)}; ${i}++)`, () => this.statements(depth + 1, inFunction));
        }
        if (kind === 10 && inFunction) return this.line(rng.chance(0.7) ? `return ${this.expression()};` : "return;");
        return this.block("", () => this.statements(depth + 1, inFunction));
    }

    // Plain, braced, nested and dangling forms of if and else.
    ifStatement(depth, inFunction) {
        const { rng } = this;
        const head = `if (${this.condition()})`;
        const shape = rng.below(6);
        if (shape === 0) return this.line(`${head} ${this.assignment()}`);
        if (shape === 1) {
            this.line(`${head} ${this.assignment()}`);
            return this.line(`else ${this.assignment()}`);
        }
        if (shape === 2) {
            this.line(`${head}`);
            this.indent++;
            this.line(`if (${this.condition()}) ${this.assignment()}`);
            this.indent--;
            return this.line(`else ${inFunction && rng.chance(0.5) ? `return ${this.value(1)};` : this.assignment()}`);
        }
        if (shape === 3) return this.block(head, () => this.statements(depth + 1, inFunction));
        this.block(head, () => this.statements(depth + 1, inFunction), "}");
        if (shape === 4) {
            this.lines[this.lines.length - 1] += " else";
            this.indent++;
            this.ifStatement(depth + 1, inFunction);
            this.indent--;
            return undefined;
        }
        return this.block("else", () => this.statements(depth + 1, inFunction));
    }

    statements(depth, inFunction) {
        const count = 1 + this.rng.below(3);
        for (let i = 0; i < count; i++) this.statement(depth, inFunction);
    }

    functionDeclaration() {
        const { rng } = this;
        const name = `f${this.functions.length}`;
        const params = rng.below(3);
        const returns = rng.chance(0.7);
        const list = Array.from({ length: params }, (_, i) => `${rng.pick(TYPES)} p${i}`).join(", ");
        this.block(`function ${name}(${list})`, () => {
            if (rng.chance(0.5)) this.line(`${rng.pick(TYPES)} local${rng.below(9)};`);
            this.statements(1, true);
            if (returns) this.line(`return ${this.expression()};`);
        });
        this.functions.push({ name, params, returns });
    }

    slave() {
        const { rng } = this;
        const name = `q${this.lines.length}`;
        if (rng.chance(0.5)) {
            this.block(`slave(modbus_rs485_ext1, ${1 + rng.below(9)}, 10, little_endian)`, () => {
                this.line(`uint ${name} = query(holding_registers, ${rng.below(100)}, rw);`);
                this.line(`int ${name}b[2] = query(input_registers, ${rng.below(100)});`);
            });
        } else {
            this.block(`slave(modbus_tcp_lan, 10.0.0.${rng.below(250)}, 502, 1, 5, big_endian)`, () => {
                this.line(`float ${name} = query(holding_registers, ${rng.below(100)}, r);`);
            });
        }
        this.scalars.push(name);
    }

    program(length) {
        const { rng } = this;
        this.declare(2 + rng.below(8));
        if (rng.chance(0.3)) this.slave();
        if (rng.chance(0.3)) this.line(`alias al as ${rng.pick(this.scalars)}${rng.chance(0.5) ? `.${rng.below(8)}` : ""};`);
        const parts = length ?? 1 + rng.below(6);
        for (let i = 0; i < parts; i++) {
            const kind = rng.below(5);
            if (kind === 0) this.functionDeclaration();
            else if (kind === 1) this.block("task", () => this.statements(1, false));
            else this.statement(0, false);
        }
        return this.lines.join(rng.chance(0.1) ? "\r\n" : "\n");
    }
}

// A program of `parts` functions, tasks and statements (one to six when not given).
export function generatedProgram(rng, parts) {
    return new Writer(rng).program(parts);
}

// The slips a script writer makes while typing, each applied to one line
// ending in ';' so that every other line stays as it was.
export const FAULTS = {
    "missing ';'": (line) => line.replace(/;(\r?)$/, "$1"),
    "unclosed '{'": (line) => line.replace(/^(\s*)/, "$1{ "),
    "half-typed 'if (x >'": (line) => line.replace(/\r?$/, " if (x >$&"),
};

// Characters no token matches, as a Spanish-speaking writer types them.
export const LEXER_FAULTS = {
    "accented name": (line) => line.replace(/\b([A-Za-z_]\w*)/, "$1ño"),
    "stray '@'": (line) => line.replace(/;(\r?)$/, " @;$1"),
    "'#define'": (line) => `#define N 3\n${line}`,
    "'$'": (line) => line.replace(/\b([A-Za-z_]\w*)/, "$$$1"),
    "'?'": (line) => line.replace(/;(\r?)$/, " ? 1 : 0;$1"),
    "unterminated '\"'": (line) => line.replace(/;(\r?)$/, ' "hola;$1'),
};

// Where in a script a fault goes, as a share of its lines.
export const FAULT_PLACES = { early: 0.1, middle: 0.5, late: 0.9 };

// The source with one fault on the first line ending in ';' at or after the
// given share of its lines.
export function withFault(source, fault, share) {
    const lines = source.split("\n");
    const from = Math.floor(lines.length * share);
    const at = lines.findIndex((line, i) => i >= from && /;\r?$/.test(line));
    if (at < 0) throw new Error(`no line ending in ';' after line ${from + 1}`);
    lines[at] = (FAULTS[fault] ?? LEXER_FAULTS[fault])(lines[at]);
    return lines.join("\n");
}

// Tokens and the white space between them, so a mutated program keeps its lines.
const PIECES = /\s+|\/\/[^\n]*|\/\*[\s\S]*?\*\/|0[xX][0-9A-Fa-f]+|\d+(?:\.\d+)*|[A-Za-z_]\w*|\+\+|--|\|\||&&|[=!<>]=|[\s\S]/g;
const INSERTED = [";", ";", "else", "else", "if", "if (x)", "(", ")", "{", "}", "return", "return;", "=", "+", "1", "x",
    ",", "[", "]", ".", "int", "task", "while", "#", "==", "-", "else {", "} else", "function", "/*"];

export function mutated(source, rng) {
    const pieces = source.match(PIECES) ?? [];
    const tokens = pieces.map((text, at) => ({ text, at })).filter((p) => !/^\s/.test(p.text));
    const favoured = tokens.filter((t) => /^(if|else|return|\(|\)|\{|\}|;)$/.test(t.text));
    const count = 1 + rng.below(3);
    for (let i = 0; i < count && tokens.length > 0; i++) {
        const target = rng.chance(0.6) && favoured.length ? rng.pick(favoured) : rng.pick(tokens);
        const op = rng.below(5);
        if (op === 0) pieces[target.at] = "";
        else if (op === 1) pieces[target.at] = `${pieces[target.at]} ${pieces[target.at]}`;
        else if (op === 2) pieces[target.at] = `${pieces[target.at]} ${rng.pick(INSERTED)}`;
        else if (op === 3) pieces[target.at] = rng.pick(INSERTED);
        else pieces[target.at] = `${rng.pick(INSERTED)} ${pieces[target.at]}`;
    }
    if (rng.chance(0.1)) return pieces.slice(0, Math.max(1, rng.below(pieces.length))).join("");
    return pieces.join("");
}

// Long generated programs, each with every fault at one place or with two
// faults far apart, so a fault has clean statements on both sides.
function longFaultyPrograms(rng) {
    const programs = [];
    for (const share of Object.values(FAULT_PLACES)) {
        for (const fault of Object.keys(FAULTS)) programs.push(withFault(generatedProgram(rng, 40), fault, share));
    }
    for (const [first, second] of [["missing ';'", "unclosed '{'"], ["half-typed 'if (x >'", "missing ';'"]]) {
        programs.push(withFault(withFault(generatedProgram(rng, 40), first, 0.8), second, 0.2));
    }
    return programs;
}

// Long generated programs with a character no token matches, alone or with
// a typing slip before or after it.
function lexerFaultPrograms(rng) {
    const programs = [];
    for (const share of Object.values(FAULT_PLACES)) {
        for (const fault of Object.keys(LEXER_FAULTS)) programs.push(withFault(generatedProgram(rng, 40), fault, share));
    }
    for (const fault of Object.keys(LEXER_FAULTS)) {
        const slip = rng.pick(Object.keys(FAULTS));
        const [first, second] = rng.chance(0.5) ? [fault, slip] : [slip, fault];
        programs.push(withFault(withFault(generatedProgram(rng, 40), first, 0.7), second, 0.3));
    }
    return programs;
}

// The corpus beside the project's own test programs: generated programs,
// then mutations of both kinds, then long programs with a typing slip, then
// long programs with characters no token matches.
export function corpusPrograms(testPrograms, seed = 14) {
    const rng = random(seed);
    const generated = Array.from({ length: 300 }, () => generatedProgram(rng));
    const bases = [...testPrograms.filter((s) => s.length > 0 && s.length < 4000), ...generated];
    const faulty = Array.from({ length: 600 }, () => mutated(rng.pick(bases), rng));
    return [...testPrograms, ...generated, ...faulty, ...longFaultyPrograms(rng), ...lexerFaultPrograms(rng)];
}
