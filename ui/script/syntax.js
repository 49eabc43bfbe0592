// Lexes and parses a script, collecting syntax errors as {message, line}
// entries with the lines the editor marks. A clean script takes one pass of
// the parser whose if and return rules predict cheaply; a faulty one is
// parsed again by the reporting parser, whose messages are those of the
// rules in two alternatives (see tamvikCReporting.g4).
import { BailErrorStrategy, CharStreams, CommonTokenStream, ErrorListener, NoViableAltException } from "antlr4";
import tamvikCLexer from "./generated/tamvikCLexer.js";
import tamvikCParser from "./generated/tamvikCParser.js";
import tamvikCReportingParser from "./generated/tamvikCReportingParser.js";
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

// The decision whether an 'else' follows an if's then part. The else belongs
// to the nearest if, so the next token decides it; adaptive prediction
// reaches the same choice only through a full-context prediction per else.
function predictingElseByNextToken(parser) {
    const simulator = parser._interp;
    const elseDecision = simulator.atn.decisionToState.findIndex((state) => state.ruleIndex === tamvikCParser.RULE_ifStatement);
    const predict = simulator.adaptivePredict.bind(simulator);
    simulator.adaptivePredict = (input, decision, context) => {
        if (decision !== elseDecision) return predict(input, decision, context);
        return input.LA(1) === tamvikCParser.ELSESTATEMENT ? 1 : 2;
    };
    return parser;
}

// The first syntax error ends the quick parse: the reporting parser gives
// the messages.
const FAULTY = new Error("syntax error");

class StopAtFirstError extends BailErrorStrategy {
    recover() {
        throw FAULTY;
    }
}

function parseWith(makeParser, source) {
    const lexer = new tamvikCLexer(CharStreams.fromString(source));
    const tokens = new CommonTokenStream(lexer);
    const parser = makeParser(tokens);
    const collector = new SyntaxErrorCollector(tokens);
    for (const recognizer of [lexer, parser]) {
        recognizer.removeErrorListeners();
        recognizer.addErrorListener(collector);
    }
    try {
        return { tree: parser.program(), errors: collector.errors };
    } catch (failure) {
        if (failure === FAULTY) return { tree: null, errors: null };
        if (!(failure instanceof ErrorsLeftOut)) throw failure;
        const note = { message: M.moreErrorsLeftOut({ shown: MAX_SYNTAX_ERRORS }), line: failure.line };
        return { tree: null, errors: [...collector.errors, note] };
    }
}

const quickParser = (tokens) => {
    const parser = predictingElseByNextToken(new tamvikCParser(tokens));
    parser._errHandler = new StopAtFirstError();
    return parser;
};

export function parseScript(source) {
    const quick = parseWith(quickParser, source);
    if (quick.errors?.length === 0) return quick;
    // Both parsers take the same language, so the reporting one finds errors
    // too; should it not, the script still does not compile.
    const reported = parseWith((tokens) => new tamvikCReportingParser(tokens), source);
    if (reported.errors.length > 0) return reported;
    return parseWith((tokens) => predictingElseByNextToken(new tamvikCParser(tokens)), source);
}
