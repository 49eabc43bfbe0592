// Lexes and parses a script, collecting syntax errors as {message, line}
// entries with the lines the editor marks.
import { CharStreams, CommonTokenStream, ErrorListener, NoViableAltException } from "antlr4";
import tamvikCLexer from "./generated/tamvikCLexer.js";
import tamvikCParser from "./generated/tamvikCParser.js";
import { compilerMessages as M } from "./messages.js";

export { default as tamvikCVisitor } from "./generated/tamvikCVisitor.js";
export { tamvikCParser };

// A no-viable-alternative error that spans fewer lines than this marks every
// line of its span; a longer one only marks its first line.
const MARKED_SPAN_LIMIT = 30;

const REPORTED_AT_PREVIOUS_TOKEN = /^(missing|mismatched input)/;

// Past this many entries the rest of the input is not read: a megabyte of
// characters no token matches would otherwise give a million entries.
const MAX_SYNTAX_ERRORS = 100;

// Thrown by the collector to stop the lexer and the parser.
class ErrorsLeftOut extends Error {
    constructor(line) {
        super("more syntax errors");
        this.line = line;
    }
}

class SyntaxErrorCollector extends ErrorListener {
    constructor(tokens) {
        super();
        this.tokens = tokens;
        this.errors = [];
    }

    syntaxError(recognizer, offendingSymbol, line, column, msg, e) {
        const message = msg || "Syntax error";
        const add = (at) => {
            if (this.errors.length >= MAX_SYNTAX_ERRORS) throw new ErrorsLeftOut(at);
            this.errors.push({ message, line: at });
        };

        // A statement missing its ';' at the end of a line is reported on its
        // own line, not on the line of the next token.
        if (REPORTED_AT_PREVIOUS_TOKEN.test(message) && offendingSymbol?.tokenIndex > 0) {
            const previousLine = this.tokens.get(offendingSymbol.tokenIndex - 1).line;
            if (previousLine > 0 && previousLine < line) return add(previousLine);
        }
        if (e instanceof NoViableAltException && e.startToken.line > 0) {
            const first = e.startToken.line;
            if (first < line && line - first < MARKED_SPAN_LIMIT) {
                for (let at = first; at <= line; at++) add(at);
                return;
            }
            return add(first);
        }
        add(line);
    }
}

export function parseScript(source) {
    const lexer = new tamvikCLexer(CharStreams.fromString(source));
    const tokens = new CommonTokenStream(lexer);
    const parser = new tamvikCParser(tokens);
    const collector = new SyntaxErrorCollector(tokens);
    for (const recognizer of [lexer, parser]) {
        recognizer.removeErrorListeners();
        recognizer.addErrorListener(collector);
    }
    try {
        return { tree: parser.program(), errors: collector.errors };
    } catch (failure) {
        if (!(failure instanceof ErrorsLeftOut)) throw failure;
        const note = { message: M.moreErrorsLeftOut({ shown: MAX_SYNTAX_ERRORS }), line: failure.line };
        return { tree: null, errors: [...collector.errors, note] };
    }
}
