// How deeply a source nests, found by one pass over its characters before
// the parser sees it. The parser and the compiler's walk recurse once per
// level, and the parser's look-ahead over nested 'if's grows faster than
// their number, so a source nested past the limit is refused unparsed.

export const MAX_NESTING = 100;

const OPENERS = new Set(["(", "[", "{"]);
const STATEMENT_HEADS = new Map([["if", "if"], ["while", "loop"], ["for", "loop"]]);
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

// The line of the first token nested deeper than the limit, or null. Each
// open bracket is a level, and so is each 'if', 'while' and 'for' until its
// statement ends; an 'if' followed by 'else' lasts until the else-part ends,
// so a chain of 'else if' nests one level per link, as its parse does.
export function firstTooDeep(source, limit = MAX_NESTING) {
    const open = [];
    // Ends the statements that end at this token; an 'else' next belongs to
    // the nearest 'if' still without one, which stays open.
    const endStatement = (next) => {
        for (let top = open.at(-1); top && !OPENERS.has(top); top = open.at(-1)) {
            if (top === "if" && next === "else") return;
            open.pop();
        }
    };
    const closeBracket = () => {
        while (open.length > 0 && !OPENERS.has(open.pop()));
    };
    const stream = tokens(source);
    let token = stream.next().value;
    while (token) {
        const following = stream.next().value;
        const { text } = token;
        if (OPENERS.has(text) || STATEMENT_HEADS.has(text)) {
            open.push(STATEMENT_HEADS.get(text) ?? text);
            if (open.length > limit) return token.line;
        } else if (text === ")" || text === "]") {
            closeBracket();
        } else if (text === "}") {
            closeBracket();
            endStatement(following?.text);
        } else if (text === ";" && following?.text !== ";" && open.at(-1) !== "(" && open.at(-1) !== "[") {
            // A statement may end in several ';': the last one ends it.
            endStatement(following?.text);
        } else if (text === "else" && open.at(-1) === "if") {
            open[open.length - 1] = "if-else";
        }
        token = following;
    }
    return null;
}
