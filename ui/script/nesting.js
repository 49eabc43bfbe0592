// How deeply a source nests, found by one pass over its characters before
// the parser sees it. The parser and the compiler's walk recurse once per
// level, and the parser's look-ahead over nested 'if's grows faster than
// their number, so a source nested past the limit is refused unparsed. The
// branches of an 'else if' chain nest in the parse too: the reporting
// parser's look-ahead over a faulty chain runs out of stack near 400 of them.
import { compilerMessages as M } from "./messages.js";

const MAX_NESTING = 100;
const MAX_BRANCHES = 300;

const OPENERS = new Set(["(", "[", "{"]);
const STATEMENT_HEADS = new Map([["if", "if"], ["while", "loop"], ["for", "loop"]]);
// Tokens that stand only where a statement does, never inside an expression.
const STATEMENT_LEVEL = new Set(["{", "}", "if", "else", "while", "for"]);
const PUNCTUATION = new Set(["(", ")", "[", "]", "{", "}", ";"]);
// Characters of the other tokens; anything else is no token and is skipped.
const OPERATOR = /[.+*\/%|&^!~<>=,-]/;
const WORD_START = /[A-Za-z_]/;
const WORD = /\w/;
const HEX = /[0-9A-Fa-f]/;

// The tokens that shape nesting, as the lexer splits them: {text, line}, with
// text "" standing for any other token.
function* tokens(source) {
    let line = 1;
    let i = 0;
    const runOf = (pattern) => {
        while (i < source.length && pattern.test(source[i])) i++;
    };
    while (i < source.length) {
        const c = source[i];
        const start = i;
        if (c === "\n") {
            line++;
            i++;
        } else if (c === "/" && source[i + 1] === "/") {
            while (i < source.length && source[i] !== "\n" && source[i] !== "\r") i++;
        } else if (c === "/" && source[i + 1] === "*" && source.indexOf("*/", i + 2) >= 0) {
            const end = source.indexOf("*/", i + 2) + 2;
            for (; i < end; i++) if (source[i] === "\n") line++;
        } else if (WORD_START.test(c)) {
            runOf(WORD);
            yield { text: source.slice(start, i), line };
        } else if (/\d/.test(c)) {
            // A number ends where its digits do: "1if" is 1 then 'if'.
            if (c === "0" && /[xX]/.test(source[i + 1]) && HEX.test(source[i + 2] ?? "")) i += 2;
            runOf(HEX);
            yield { text: "", line };
        } else if (PUNCTUATION.has(c)) {
            i++;
            yield { text: c, line };
        } else {
            i++;
            if (OPERATOR.test(c)) yield { text: "", line };
        }
    }
}

// The first place a source nests deeper than the limits, as {line, message},
// or null. Each open bracket is a level, and so is each 'if', 'while' and
// 'for' until its statement ends (the parentheses of its condition and the
// braces of its body or else-part belong to it); an 'if' followed by 'else'
// lasts until the else-part ends. A bracket left open where a statement
// goes is closed there, so a missing ')' is the parser's fault to report.
// An 'else if' continues the chain of its 'if' at the same level, so a
// chain of branches is one level, with a bound of its own on its branches;
// but inside another 'if' each further branch is a level, since the
// look-ahead over a faulty chain grows steeply with the ifs around it.
export function firstTooDeep(source, { levels = MAX_NESTING, branches = MAX_BRANCHES } = {}) {
    const open = [];
    let depth = 0;
    const push = (kind, weight) => {
        open.push({ kind, weight, branches: 1 });
        depth += weight;
    };
    const pop = () => {
        const entry = open.pop();
        depth -= entry.weight;
        return entry;
    };
    const isBracket = (entry) => OPENERS.has(entry.kind);
    const isIf = (entry) => entry.kind === "if" || entry.kind === "if-else";
    // Ends the statements that end at this token; an 'else' next belongs to
    // the nearest 'if' still without one, which stays open.
    const endStatement = (next) => {
        for (let top = open.at(-1); top && !isBracket(top); top = open.at(-1)) {
            if (top.kind === "if" && next === "else") return;
            pop();
        }
    };
    // Gives the bracket closed.
    const closeBracket = () => {
        while (open.length > 0) {
            const entry = pop();
            if (isBracket(entry)) return entry;
        }
        return null;
    };
    // A bracket still open where a statement goes lacks its closing one: the
    // parser reports that fault, and what follows nests as written. Gives
    // whether the bracket closed was the condition of an if, while or for,
    // whose statement then starts here.
    const closeUnclosed = () => {
        let condition = false;
        while (open.at(-1)?.kind === "(" || open.at(-1)?.kind === "[") condition = pop().weight === 0;
        return condition;
    };
    const tooDeep = (line) => ({ line, message: M.nestedTooDeep({ max: levels }) });
    const stream = tokens(source);
    let previous = "";
    // Whether the previous token closed the condition of an if, while or for.
    let headClosed = false;
    let token = stream.next().value;
    while (token) {
        const following = stream.next().value;
        const { text, line } = token;
        const conditionCut = STATEMENT_LEVEL.has(text) && closeUnclosed();
        const top = open.at(-1);
        // The braces of a statement's body are the statement's level.
        const body = text === "{" && (headClosed || conditionCut || previous === "else");
        headClosed = false;
        if (text === "if" && previous === "else" && top?.kind === "if-else") {
            top.kind = "if";
            if (++top.branches > branches) return { line, message: M.chainTooLong({ max: branches }) };
            if (open.slice(0, -1).some(isIf)) {
                top.weight++;
                if (++depth > levels) return tooDeep(line);
            }
        } else if (OPENERS.has(text) || STATEMENT_HEADS.has(text)) {
            const statementsLevel = body || (text === "(" && STATEMENT_HEADS.has(previous));
            push(STATEMENT_HEADS.get(text) ?? text, statementsLevel ? 0 : 1);
            if (depth > levels) return tooDeep(line);
        } else if (text === ")" || text === "]") {
            const closed = closeBracket();
            headClosed = closed?.kind === "(" && closed.weight === 0;
        } else if (text === "}") {
            closeBracket();
            endStatement(following?.text);
        } else if (text === ";" && following?.text !== ";" && top?.kind !== "(" && top?.kind !== "[") {
            // A statement may end in several ';': the last one ends it.
            endStatement(following?.text);
        } else if (text === "else" && top?.kind === "if") {
            top.kind = "if-else";
        }
        previous = text;
        token = following;
    }
    return null;
}
