// Lexes and parses a script, collecting syntax errors as {message, line}
// entries with the lines the editor marks. A clean script takes one pass of
// the quick parser, whose if and return rules predict cheaply. A faulty
// one gets the messages of the reporting parser (the rules in two
// alternatives, see tamvikCReporting.g4), which reads from the top-level
// statement holding a fault until it stands clean again; the quick parser
// reads the stretches between, where the reporting parser would find nothing.
import { BailErrorStrategy, CharStreams, CommonTokenStream, ErrorListener, NoViableAltException, ParseTreeListener } from "antlr4";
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
    return predictingIn(parser, tamvikCParser.RULE_ifStatement,
        (input) => (input.LA(1) === tamvikCParser.ELSESTATEMENT ? 1 : 2));
}

// Replaces the prediction of the one decision of a rule; `choose` gives the
// alternative, or null to leave the choice to adaptive prediction.
function predictingIn(parser, rule, choose) {
    const simulator = parser._interp;
    const decision = simulator.atn.decisionToState.findIndex((state) => state.ruleIndex === rule);
    const predict = simulator.adaptivePredict.bind(simulator);
    simulator.adaptivePredict = (input, at, context) => {
        const chosen = at === decision ? choose(input) : null;
        return chosen ?? predict(input, at, context);
    };
    return parser;
}

// Ends a quick parse at its first syntax error: the reporting parser gives
// the messages.
class QuickParseFailed extends Error {
    constructor(program, offending) {
        super("syntax error");
        this.program = program;
        this.offending = offending;
    }
}

class StopAtFirstError extends BailErrorStrategy {
    recover(recognizer, e) {
        let program = recognizer._ctx;
        while (program?.parentCtx) program = program.parentCtx;
        throw new QuickParseFailed(program, e.offendingToken ?? recognizer.getCurrentToken());
    }
}

const quickParser = (tokens) => {
    const parser = predictingElseByNextToken(new tamvikCParser(tokens));
    parser._errHandler = new StopAtFirstError();
    parser.removeErrorListeners();
    return parser;
};

// An if whose else could go to one of two ifs: one without an else whose
// then part ends in one with an else (through loop bodies and then or else
// parts, not through braces). The reporting parser weighs both readings and
// looks past the statement.
function hasDanglingElse(ifStatement) {
    let withoutElse = false;
    for (let node = ifStatement; node;) {
        const parts = node.statement();
        if (parts.length === 1) withoutElse = true;
        else if (withoutElse) return true;
        node = tailIf(parts.at(-1));
    }
    return false;
}

// The if a statement ends with, through loop bodies; null when it ends otherwise.
function tailIf(statement) {
    const loop = statement.whileStatement()?.whileThenStatement() ?? statement.forStatement()?.forThenStatement();
    return loop ? tailIf(loop.statement()) : statement.ifStatement();
}

// The reporting parser's choice between an if with and without else is a
// full-context prediction over the whole then part, slow wherever ifs nest.
// Where the quick parser reads the if statement without a fault and no
// else could go to another if, the else it takes or leaves is that choice;
// otherwise the prediction runs, and its failure is the message.
function predictingCleanIfsQuickly(parser, tokens) {
    const probe = quickParser(tokens);
    const [withoutElse, withElse] = [1, 2];
    return predictingIn(parser, tamvikCReportingParser.RULE_ifStatement, (input) => {
        const at = input.index;
        probe.reset();
        input.seek(at);
        try {
            const read = probe.ifStatement();
            if (hasDanglingElse(read)) return null;
            return read.ELSESTATEMENT() ? withElse : withoutElse;
        } catch (failure) {
            if (failure instanceof QuickParseFailed) return null;
            throw failure;
        } finally {
            input.seek(at);
        }
    });
}

// Thrown by the reporting parser where the quick parser can take over.
class HandBack extends Error {
    constructor(at) {
        super("clean again");
        this.at = at;
    }
}

// The reporting parser hands the rest back at the end of the first top-level
// statement past the fault (so every hand-back moves on) that leaves it out
// of error recovery with a statement, a declaration or the end of input
// next: there it stands as a parser that has read nothing yet would, so the
// rest reads the same.
class HandBackWhenClean extends ParseTreeListener {
    constructor(parser, fault) {
        super();
        this.parser = parser;
        this.fault = fault;
        this.starts = parser.atn.nextTokens(parser.atn.ruleToStartState[tamvikCReportingParser.RULE_program]);
    }

    exitEveryRule(context) {
        const { parser } = this;
        if (context.parentCtx?.parentCtx !== null) return;
        const next = parser.getCurrentToken();
        if (next.tokenIndex <= this.fault || parser._errHandler.inErrorRecoveryMode(parser)) return;
        if (this.starts.contains(next.type)) throw new HandBack(next.tokenIndex);
    }
}

function listening(recognizer, collector) {
    recognizer.removeErrorListeners();
    recognizer.addErrorListener(collector);
    return recognizer;
}

const UNLEXABLE = new Error("unlexable character");

class StopAtUnlexable extends ErrorListener {
    syntaxError() {
        throw UNLEXABLE;
    }
}

// Lexes the whole script; null when a character matches no token, whose
// message must come when the parser reaches it.
function lexed(source) {
    const lexer = new tamvikCLexer(CharStreams.fromString(source));
    lexer.removeErrorListeners();
    lexer.addErrorListener(new StopAtUnlexable());
    const tokens = new CommonTokenStream(lexer);
    try {
        tokens.fill();
        return tokens;
    } catch (failure) {
        if (failure === UNLEXABLE) return null;
        throw failure;
    }
}

// Quick parse from a token where a parser that has read nothing stands as
// one that has read everything before it: the start, or a hand-back.
function quickFrom(tokens, at) {
    const parser = quickParser(tokens);
    tokens.seek(at);
    try {
        return { tree: parser.program() };
    } catch (failure) {
        if (!(failure instanceof QuickParseFailed)) throw failure;
        // The reporting parser starts with the last top-level statement begun:
        // the one holding the fault, or the one the fault follows.
        const last = failure.program.children?.at(-1);
        return { fault: failure.offending.tokenIndex, from: last?.start.tokenIndex ?? at };
    }
}

// The reporting parser reads from the statement holding the fault; gives
// where the quick parser takes over again, or null at the end of input.
function reportFrom(tokens, { from, fault }, collector) {
    const parser = predictingCleanIfsQuickly(listening(new tamvikCReportingParser(tokens), collector), tokens);
    parser.addParseListener(new HandBackWhenClean(parser, fault));
    tokens.seek(from);
    try {
        parser.program();
        return null;
    } catch (failure) {
        if (failure instanceof HandBack) return failure.at;
        throw failure;
    }
}

function collecting(read, collector) {
    try {
        return { tree: read(), errors: collector.errors };
    } catch (failure) {
        if (!(failure instanceof ErrorsLeftOut)) throw failure;
        const note = { message: M.moreErrorsLeftOut({ shown: MAX_SYNTAX_ERRORS }), line: failure.line };
        return { tree: null, errors: [...collector.errors, note] };
    }
}

// The quick parser reads the clean stretches, the reporting parser each
// stretch from the top-level statement holding a fault until it is clean
// again.
function parseFaults(tokens, firstFault) {
    const collector = new SyntaxErrorCollector(tokens);
    return collecting(() => {
        for (let quick = firstFault; !quick.tree;) {
            const resume = reportFrom(tokens, quick, collector);
            if (resume === null) break;
            quick = quickFrom(tokens, resume);
        }
        return null;
    }, collector);
}

function parseWhole(parser, tokens, collector) {
    return collecting(() => {
        // Seeking lexes the first token, which may take the lexer past many errors.
        tokens.seek(0);
        return parser.program();
    }, collector);
}

// A script with a character no token matches is read by the reporting parser
// alone, so the lexer's messages fall among the parser's where they arise.
function parseWithLexerErrors(source) {
    const lexer = new tamvikCLexer(CharStreams.fromString(source));
    const tokens = new CommonTokenStream(lexer);
    const collector = new SyntaxErrorCollector(tokens);
    listening(lexer, collector);
    return parseWhole(listening(new tamvikCReportingParser(tokens), collector), tokens, collector);
}

export function parseScript(source) {
    const tokens = lexed(source);
    if (tokens === null) return parseWithLexerErrors(source);
    const quick = quickFrom(tokens, 0);
    if (quick.tree) return { tree: quick.tree, errors: [] };
    const reported = parseFaults(tokens, quick);
    if (reported.errors.length > 0) return reported;
    // Both parsers take the same language, so the reporting one finds errors
    // too; should it not, the script still does not compile.
    const collector = new SyntaxErrorCollector(tokens);
    return parseWhole(listening(predictingElseByNextToken(new tamvikCParser(tokens)), collector), tokens, collector);
}
