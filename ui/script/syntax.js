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
import { PredictionBudget } from "./predictionBudget.js";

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

export class SyntaxErrorCollector extends ErrorListener {
    constructor(tokens) {
        super();
        this.tokens = tokens;
        this.errors = [];
    }

    add(message, line) {
        if (this.errors.length >= MAX_SYNTAX_ERRORS) throw new ErrorsLeftOut(line);
        this.errors.push({ message, line });
    }

    syntaxError(recognizer, offendingSymbol, line, column, msg, e) {
        const message = msg || "Syntax error";
        const add = (at) => this.add(message, at);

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

// The one decision of a rule.
const decisionOf = (parser, rule) => parser._interp.atn.decisionToState.findIndex((state) => state.ruleIndex === rule);

// Replaces the prediction of the one decision of a rule; `choose` gives the
// alternative from the input, the rule's context and the adaptive
// prediction, which it may call.
function predictingIn(parser, rule, choose) {
    const simulator = parser._interp;
    const decision = decisionOf(parser, rule);
    const predict = simulator.adaptivePredict.bind(simulator);
    simulator.adaptivePredict = (input, at, context) => {
        if (at !== decision) return predict(input, at, context);
        return choose(input, context, () => predict(input, at, context));
    };
    return parser;
}

// Ends a quick parse at its first syntax error: the reporting parser gives
// the messages.
class QuickParseFailed extends Error {
    constructor(context, offending) {
        super("syntax error");
        this.context = context;
        this.offending = offending;
    }

    // The rules still open at the fault, innermost first.
    * open() {
        for (let context = this.context; context; context = context.parentCtx) yield context;
    }

    get program() {
        return [...this.open()].at(-1);
    }
}

class StopAtFirstError extends BailErrorStrategy {
    // Reports nothing: its messages go unused, and one quoting the input
    // would count as lexing all of it (see reportingUnlexable).
    reportError() {}

    recover(recognizer, e) {
        throw new QuickParseFailed(recognizer._ctx, e.offendingToken ?? recognizer.getCurrentToken());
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

// Where the statement being read ends a then part (through loop bodies and
// else parts), an 'else' after it may belong to an enclosing if.
const ENDS_WITH_ITS_PART = [
    tamvikCReportingParser.StatementContext, tamvikCReportingParser.IfStatementContext,
    tamvikCReportingParser.ElseStatementContext, tamvikCReportingParser.WhileStatementContext,
    tamvikCReportingParser.WhileThenStatementContext, tamvikCReportingParser.ForStatementContext,
    tamvikCReportingParser.ForThenStatementContext,
];
const THEN_PARTS = [tamvikCReportingParser.ThenStatementWOEContext, tamvikCReportingParser.ThenStatementWEContext];

function elseMayFollow(context) {
    for (let outer = context?.parentCtx; outer; outer = outer.parentCtx) {
        if (THEN_PARTS.some((kind) => outer instanceof kind)) return true;
        if (!ENDS_WITH_ITS_PART.some((kind) => outer instanceof kind)) return false;
    }
    return false;
}

// The reporting parser's choice between an if with and without else is a
// full-context prediction over the whole then part, slow wherever ifs nest.
// Where the quick parser reads the if statement without a fault and no
// else could go to another if, the else it takes or leaves is that choice.
// Where it fails past the if's 'else', after a then part that ends in no if,
// and no enclosing if could take that 'else', the if has one. Otherwise the
// prediction runs within the compile's budget, and its failure is the
// message. One reading decides the ifs inside it too: each if of a long
// chain would read the rest again.
function predictingCleanIfsQuickly(parser, tokens, budget, quickFailure) {
    const probe = quickParser(tokens);
    const within = budget.bounding(parser, decisionOf(parser, tamvikCReportingParser.RULE_ifStatement));
    const [withoutElse, withElse] = [1, 2];
    const known = new Map();
    const quickChoice = new Map();
    const elseBeforeFault = new Set();
    const readIf = (node, exact) => {
        const at = node.start.tokenIndex;
        const alternative = node.ELSESTATEMENT() ? withElse : withoutElse;
        quickChoice.set(at, alternative);
        known.set(at, exact ? alternative : null);
    };
    const readWhole = (read) => {
        for (const pending = [read]; pending.length > 0;) {
            const node = pending.pop();
            if (node instanceof tamvikCParser.IfStatementContext) readIf(node, !hasDanglingElse(node));
            for (const child of node.children ?? []) if (child.children) pending.push(child);
        }
    };
    // The ifs still open at the fault, and those read whole before it within
    // its top-level statement: an if is read once, however many ifs of a
    // faulty nest come after it.
    const readToFault = (failure) => {
        let inner = null;
        for (const open of failure.open()) {
            if (open instanceof tamvikCParser.ProgramContext) break;
            for (const child of open.children ?? []) if (child !== inner && child.children) readWhole(child);
            inner = open;
            if (!(open instanceof tamvikCParser.IfStatementContext)) continue;
            const clearElse = open.ELSESTATEMENT() !== null && tailIf(open.statement(0)) === null;
            readIf(open, clearElse);
            if (clearElse) elseBeforeFault.add(open.start.tokenIndex);
        }
    };
    const read = (at, input) => {
        probe.reset();
        input.seek(at);
        try {
            readWhole(probe.ifStatement());
        } catch (failure) {
            if (!(failure instanceof QuickParseFailed)) throw failure;
            readToFault(failure);
        } finally {
            input.seek(at);
        }
    };
    // The quick parse that found the fault has read its statement already.
    readToFault(quickFailure);
    return predictingIn(parser, tamvikCReportingParser.RULE_ifStatement, (input, context, predict) => {
        const at = input.index;
        if (!known.has(at)) read(at, input);
        const chosen = elseBeforeFault.has(at) && elseMayFollow(context) ? null : known.get(at);
        return chosen ?? within(predict, quickChoice.get(at));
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

// Ends lexing: past this many characters no token matches, the parse stops
// at the collector's bound before it would need the tokens after them.
class LexingLeftOff extends Error {}

// Records each character no token matches with the index of the token that
// follows it: a parser lexing on demand gets that message when its look-ahead
// first reaches that token.
class UnlexableRecorder extends ErrorListener {
    constructor(tokens) {
        super();
        this.tokens = tokens;
        this.faults = [];
    }

    syntaxError(recognizer, offendingSymbol, line, column, msg) {
        if (this.faults.length > MAX_SYNTAX_ERRORS) throw new LexingLeftOff();
        this.faults.push({ before: this.tokens.tokens.length, message: msg, line });
    }
}

// Lexes the whole script, recording the characters no token matches.
function lexed(source) {
    const lexer = new tamvikCLexer(CharStreams.fromString(source));
    const tokens = new CommonTokenStream(lexer);
    const recorder = new UnlexableRecorder(tokens);
    listening(lexer, recorder);
    try {
        tokens.fill();
    } catch (failure) {
        if (!(failure instanceof LexingLeftOff)) throw failure;
    }
    return { tokens, unlexable: recorder.faults };
}

// Hands the lexer's messages to the collector where a parser lexing on
// demand would have them among its own: as its look-ahead reaches the token
// after each, and all of them once a message quotes the input, which lexes
// the rest of it.
function reportingUnlexable(tokens, unlexable, collector) {
    let next = 0;
    const reach = (at) => {
        for (; next < unlexable.length && unlexable[next].before <= at; next++) {
            collector.add(unlexable[next].message, unlexable[next].line);
        }
    };
    const [sync, fill] = [tokens.sync.bind(tokens), tokens.fill.bind(tokens)];
    tokens.sync = (at) => {
        reach(at);
        return sync(at);
    };
    tokens.fill = () => {
        reach(Infinity);
        return fill();
    };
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
        return { fault: failure.offending.tokenIndex, from: last?.start.tokenIndex ?? at, failure };
    }
}

// The reporting parser reads from the statement holding the fault; gives
// where the quick parser takes over again, or null at the end of input.
function reportFrom(tokens, { from, fault, failure }, collector, budget) {
    const reporting = listening(new tamvikCReportingParser(tokens), collector);
    const parser = predictingCleanIfsQuickly(reporting, tokens, budget, failure);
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
// again, all within one prediction budget.
function readFaults(tokens, firstFault, collector) {
    const budget = new PredictionBudget();
    for (let quick = firstFault; !quick.tree;) {
        const resume = reportFrom(tokens, quick, collector, budget);
        if (resume === null) return;
        quick = quickFrom(tokens, resume);
    }
}

export function parseScript(source) {
    const { tokens, unlexable } = lexed(source);
    const collector = new SyntaxErrorCollector(tokens);
    reportingUnlexable(tokens, unlexable, collector);
    const read = collecting(() => {
        const quick = quickFrom(tokens, 0);
        if (!quick.tree) readFaults(tokens, quick, collector);
        return quick.tree ?? null;
    }, collector);
    if (read.tree || read.errors.length > 0) return read;
    // Both parsers take the same language, so the reporting one finds errors
    // too; should it not, the script still does not compile.
    const whole = new SyntaxErrorCollector(tokens);
    const parser = listening(predictingElseByNextToken(new tamvikCParser(tokens)), whole);
    return collecting(() => {
        tokens.seek(0);
        return parser.program();
    }, whole);
}
