// The code side of the compiler's walk: expressions, assignments, calls,
// control flow, user functions and tasks, emitted in source order.
import { DeviceConstants as K } from "../src/constants.js";
import {
    DeclarationVisitor, VALUE_BITS, bitToken, isToken, lineOf, nameOf,
} from "./declarations.js";
import { knownCondition } from "./constantValue.js";
import { runsOffEnd } from "./flow.js";
import { access, bitAccess, literalValue, opcode, simple, withOperand } from "./instructions.js";
import { compilerMessages as M } from "./messages.js";
import * as refuse from "./soundness.js";
import { tamvikCParser as P } from "./syntax.js";
import { ScriptFunction } from "./vocabulary.js";

const OPERATORS = {
    "||": "LOGICAL_OR", "&&": "LOGICAL_AND", "|": "OR", "^": "XOR", "&": "AND",
    "==": "EQ", "!=": "NE", "<": "LT", ">": "GT", "<=": "LE", ">=": "GE",
    "+": "ADD", "-": "SUB", "*": "MUL", "/": "DIV", "%": "MOD",
};
// Compound assignments whose operator takes the variable as its left operand.
const VARIABLE_FIRST = new Set(["-", "/", "%"]);
// Builtins that let other tasks run while they wait and leave no value.
const YIELDING = new Set(["delay", "delay_loop", "wait"]);
// Builtins whose arguments are the addresses of telemetry or attribute variables.
const ADDRESS_ARGUMENTS = new Set(["log", "report", "log_on_change", "report_on_change"]);
const COUNTED_ARGUMENTS = new Set(["log", "report"]);
const DIGITS = /^\d+$/;
const BIT_FIELD_LIMIT = 16;

const loadConstant = (value, text) => literalValue(value, false, text);
const operatorBeforeAssign = (ctx) =>
    ctx.children[ctx.children.findIndex((child) => isToken(child, P.ASSIGN)) - 1].getText();
const stepOf = (ctx) => (ctx.children.some((child) => child.getText() === "++") ? "ADD" : "SUB");

function callArguments(ctx) {
    const args = [];
    for (let params = ctx.functionParams(); params?.paramExpression; params = params.functionParams?.()) {
        args.push(params.paramExpression());
    }
    return args;
}

function wholeArrayError(variable) {
    if (variable.rows > 1) return M.varIs2DArray({ name: variable.name });
    return variable.length > 1 ? M.varIsArray({ name: variable.name }) : null;
}

export class ScriptCompiler extends DeclarationVisitor {
    reset() {
        super.reset();
        this.tasks = [];
        this.currentTask = -1;
        this.mainCallees = new Set();
        this.funcDec = null;
        this.compilingLogReport = false;
    }

    endDeclarations() {
        this.finishedDeclarations = true;
    }

    // ---- Expressions: each visit returns its code.

    binary(ctx) {
        return [...this.visit(ctx.getChild(0)), ...this.visit(ctx.getChild(2)), simple(OPERATORS[ctx.getChild(1).getText()])];
    }

    visitUNARY_NOT_EXPRESSION(ctx) {
        return [...this.visit(ctx.op_unary()), simple("NOT")];
    }

    visitUNARY_NEG_EXPRESSION(ctx) {
        return [...this.visit(ctx.op_unary()), simple("COM")];
    }

    visitUNARY_MINUS_EXPRESSION(ctx) {
        return [...loadConstant(0), ...this.visit(ctx.op_unary()), simple("SUB")];
    }

    literal(ctx) {
        return this.compileLiteral(ctx.getText(), lineOf(ctx));
    }

    // An index reduced modulo the dimension n, unless it is written as a
    // plain number, which must then lie below bound.
    index(ctx, n, line) {
        const saved = this.compilingLogReport;
        this.compilingLogReport = false;
        const code = this.visit(ctx);
        this.compilingLogReport = saved;
        const text = ctx.getText();
        if (!DIGITS.test(text)) return [...code, ...loadConstant(n), simple("MOD")];
        if (Number(text) >= n) this.addError(M.wrongArrayIndex(), line);
        return code;
    }

    // The element index of v[row, column]: column + row × columns.
    element(variable, rowCtx, columnCtx, line) {
        return [
            ...this.index(columnCtx, variable.columns, line),
            ...this.index(rowCtx, variable.rows, line),
            ...loadConstant(variable.columns),
            simple("MUL"),
            simple("ADD"),
        ];
    }

    // The variable a value form names, or null with varNotExist recorded.
    variableNamed(ctx) {
        const variable = this.symbols.getVariable(nameOf(ctx));
        if (!variable) this.undeclared(nameOf(ctx), lineOf(ctx));
        return variable ?? null;
    }

    loggable(variable, line) {
        if (variable.isTelemetry || variable.isAttribute) return true;
        this.addError(M.wrongLogParam({ name: variable.name }), line);
        return false;
    }

    // The register address of an element of a log or report argument.
    elementAddress(variable, indexCode, text) {
        const scale = variable.sizeInRegisters === 2 ? [...loadConstant(2), simple("MUL")] : [];
        return [...indexCode, ...scale, ...loadConstant(variable.address, text), simple("ADD")];
    }

    visitVALUE_EXPRESSION_VAR(ctx) {
        const name = nameOf(ctx);
        const line = lineOf(ctx);
        const constant = this.symbols.getConstant(name);
        if (constant) return this.compileLiteral(constant.text, line);
        const variable = this.variableNamed(ctx);
        if (!variable) return [];
        const arrayError = wholeArrayError(variable);
        if (arrayError) {
            this.addError(arrayError, line);
            return [];
        }
        if (this.compilingLogReport) {
            return this.loggable(variable, line) ? loadConstant(variable.address, `LDL &${name}`) : [];
        }
        if (variable.bit !== -1) return [bitAccess("LDBIT", variable, variable.address, variable.bit)];
        return [access("LD", variable)];
    }

    // The element index of v[i] or v[r, c]; through an alias, i reaches as far
    // as the array it stands for, reduced the same way whether literal or not,
    // and r and c address the rows and columns of the whole array it stands
    // for. A one-bit alias has no elements to index, and an array stored as
    // one row whatever was written has no rows.
    elementIndex(ctx, variable, twoDimensional) {
        const line = lineOf(ctx);
        const array = variable.wholeArray ?? variable;
        const error = (variable.bit !== -1 && refuse.bitOfBitAlias(variable.name))
            || (twoDimensional && array.flattenedColumns && refuse.flattenedTwoIndex(array.name, array.flattenedColumns));
        if (error) {
            this.addError(error, line);
            return [];
        }
        return twoDimensional
            ? this.element(array, ctx.expression1(), ctx.expression2(), line)
            : this.index(ctx.expression1(), variable.reach, line);
    }

    loadElement(ctx, twoDimensional) {
        const variable = this.variableNamed(ctx);
        if (!variable) return [];
        if (!this.compilingLogReport) return [...this.elementIndex(ctx, variable, twoDimensional), access("LDI", variable)];
        if (!this.loggable(variable, lineOf(ctx))) return [];
        const text = twoDimensional ? `LDL &${variable.name}[expr1,expr2]` : `LDL &${variable.name}`;
        return this.elementAddress(variable, this.elementIndex(ctx, variable, twoDimensional), text);
    }

    visitVALUE_EXPRESSION_VARBIT(ctx) {
        const line = lineOf(ctx);
        const variable = this.variableNamed(ctx);
        const bit = variable && this.numberToken(bitToken(ctx), line);
        if (bit === null || !variable) return [];
        if (variable.bit !== -1) {
            this.addError(refuse.bitOfBitAlias(variable.name), line);
            return [];
        }
        if (bit >= variable.sizeInBits) {
            this.addError(M.wrongBit({ bit }), line);
            return [];
        }
        return [bitAccess("LDBIT", variable, variable.address + Math.floor(bit / 16), bit % 16)];
    }

    // The bit of an indexed bit access: the bit field carries 0 to 15 only.
    elementBit(variable, ctx) {
        const line = lineOf(ctx);
        const bit = this.numberToken(bitToken(ctx), line);
        if (bit === null) return null;
        if (bit >= variable.sizeInBits) this.addError(M.wrongBit({ bit }), line);
        else if (bit >= BIT_FIELD_LIMIT) this.addError(refuse.bitNotEncodable(bit), line);
        else return bit;
        return null;
    }

    loadElementBit(ctx, twoDimensional) {
        const variable = this.variableNamed(ctx);
        const bit = variable && this.elementBit(variable, ctx);
        if (bit === null || !variable) return [];
        return [...this.elementIndex(ctx, variable, twoDimensional), bitAccess("LDBITI", variable, variable.address, bit)];
    }

    visitVALUE_EXPRESSION_FUNCTION(ctx) {
        const call = ctx.function_();
        const name = call.VARID().getText();
        const fn = this.symbols.getFunction(name);
        const leaves = fn && this.leavesValue(fn);
        if (leaves === false) {
            this.addError(refuse.noValueInExpression(name), lineOf(ctx));
            return [];
        }
        const code = this.visit(call);
        if (leaves === null && code.length > 0) this.funcDec.ownCalls.push({ asValue: true, line: lineOf(ctx) });
        return code;
    }

    // Whether a call of fn leaves a value; null for a call of the function
    // being declared, which is only known once its body ends.
    leavesValue(fn) {
        if (!fn.isUserDefined) return !YIELDING.has(fn.name);
        return fn === this.funcDec?.fn ? null : fn.userFuncHasReturn;
    }

    visitVALUE_EXPRESSION_INCREMENT(ctx) {
        this.addError(refuse.incrementAsValue(nameOf(ctx.increment())), lineOf(ctx));
        return [];
    }

    // ---- Calls

    visitFUNCTION(ctx) {
        this.endDeclarations();
        const name = ctx.VARID().getText();
        const line = lineOf(ctx);
        const fn = this.symbols.getFunction(name);
        if (!fn) {
            this.addError(M.funcNotExist({ name }), line);
            return [];
        }
        const saved = this.compilingLogReport;
        this.compilingLogReport = !fn.isUserDefined && ADDRESS_ARGUMENTS.has(name);
        const args = callArguments(ctx).map((arg) => this.visit(arg));
        this.compilingLogReport = saved;
        if (fn.parameterCount !== -1 && args.length !== fn.parameterCount) {
            this.addError(M.wrongParamCount({ name, expected: fn.parameterCount, got: args.length }), line);
            return [];
        }
        const pushed = args.reverse().flat();
        if (!fn.isUserDefined) return this.builtinCall(fn, pushed, args.length, line);
        this.recordCallee(name);
        return [...pushed, withOperand("CALL", fn.userFuncAddress, `CALL ${name}(${fn.userFuncAddress})`)];
    }

    recordCallee(name) {
        if (this.funcDec) this.funcDec.fn.callees.add(name);
        else if (this.currentTask >= 0) this.tasks[this.currentTask].callees.add(name);
        else this.mainCallees.add(name);
    }

    builtinCall(fn, pushed, count, line) {
        const inside = this.currentTask >= 0 || this.symbols.inFuncDec;
        const yields = YIELDING.has(fn.name);
        const code = [];
        if (yields && inside) code.push(simple("TASK_MARK"));
        code.push(...pushed);
        if (COUNTED_ARGUMENTS.has(fn.name)) code.push(...loadConstant(count));
        if (fn.maxIndexCount !== -1) {
            if (fn.callIndexCount >= fn.maxIndexCount) {
                this.addError(M.tooManyCalls({ name: fn.name, max: fn.maxIndexCount }), line);
                return [];
            }
            code.push(...loadConstant(fn.callIndexCount++));
        }
        const calls = simple("CALLS");
        calls.patchByteParam(fn.functionIndex, `CALLS ${fn.name}`);
        code.push(calls);
        if (yields) {
            if (inside) code.push(simple("TASK_YIELD"));
            code.push(simple("POP"));
        }
        return code;
    }

    // A call as a statement drops the value it leaves.
    visitFUNCTION_STATEMENT(ctx) {
        const call = ctx.function_();
        const code = this.visit(call);
        const fn = this.symbols.getFunction(call.VARID().getText());
        this.emitAll(code);
        if (code.length === 0) return [];
        const leaves = this.leavesValue(fn);
        if (leaves) this.emit(simple("POP"));
        if (leaves === null) this.funcDec.ownCalls.push({ asValue: false, line: lineOf(ctx) });
        return [];
    }

    // ---- Assignments and increments: each emits its code.

    // The variable an assignment stores into, or null with the error recorded.
    assignTarget(ctx, indexed) {
        const name = nameOf(ctx);
        const line = lineOf(ctx);
        this.endDeclarations();
        const variable = this.symbols.getVariable(name);
        const constant = this.symbols.getConstant(name);
        if (!variable && !constant) {
            this.undeclared(name, line);
            return null;
        }
        let error = null;
        if (constant) error = M.cantModifyConst({ name });
        else if (!indexed && wholeArrayError(variable)) error = wholeArrayError(variable);
        else error = this.storeError(variable);
        if (!error) return variable;
        this.addError(error, line);
        return null;
    }

    storeError(variable) {
        if (variable.isReadOnly) return M.readOnly({ name: variable.name });
        return variable.bit !== -1 ? refuse.bitAliasStore(variable.name) : null;
    }

    // [index], CP, LDI, value, operator, FLIP, STI: updates one element in place.
    updateElement(variable, indexCode, valueCode, operator) {
        return [
            ...indexCode, simple("CP"), access("LDI", variable), ...valueCode, simple(operator), simple("FLIP"),
            access("STI", variable),
        ];
    }

    visitASSIGNMENT_VAR(ctx) {
        const variable = this.assignTarget(ctx, false);
        if (variable) this.emitAll([...this.visit(ctx.expression1()), access("ST", variable)]);
        return [];
    }

    visitASSIGNMENT_COMPOUND_VAR(ctx) {
        const variable = this.assignTarget(ctx, false);
        if (!variable) return [];
        const operator = operatorBeforeAssign(ctx);
        const value = this.visit(ctx.expression1());
        const load = access("LD", variable);
        const operands = VARIABLE_FIRST.has(operator) ? [load, ...value] : [...value, load];
        this.emitAll([...operands, simple(OPERATORS[operator]), access("ST", variable)]);
        return [];
    }

    visitASSIGNMENT_VARBIT(ctx) {
        const line = lineOf(ctx);
        const variable = this.assignTarget(ctx, false);
        const bit = variable && this.numberToken(bitToken(ctx), line);
        if (bit === null || !variable) return [];
        if (bit >= variable.sizeInBits) {
            this.addError(M.wrongBit({ bit }), line);
            return [];
        }
        this.emitAll([
            ...this.visit(ctx.expression1()),
            bitAccess("STBIT", variable, variable.address + Math.floor(bit / 16), bit % 16),
        ]);
        return [];
    }

    // The value of an element assignment: after one index or after two.
    assignedValue(ctx, twoDimensional) {
        return this.visit(twoDimensional ? ctx.expression3() : ctx.expression2());
    }

    storeElement(ctx, twoDimensional) {
        const variable = this.assignTarget(ctx, true);
        if (!variable) return [];
        const value = this.assignedValue(ctx, twoDimensional);
        this.emitAll([...value, ...this.elementIndex(ctx, variable, twoDimensional), access("STI", variable)]);
        return [];
    }

    updateElementWith(ctx, twoDimensional) {
        const variable = this.assignTarget(ctx, true);
        if (!variable) return [];
        const indexCode = this.elementIndex(ctx, variable, twoDimensional);
        this.emitAll(this.updateElement(variable, indexCode, this.assignedValue(ctx, twoDimensional),
            OPERATORS[operatorBeforeAssign(ctx)]));
        return [];
    }

    storeElementBit(ctx, twoDimensional) {
        const variable = this.assignTarget(ctx, true);
        const bit = variable && this.elementBit(variable, ctx);
        if (bit === null || !variable) return [];
        const value = this.assignedValue(ctx, twoDimensional);
        this.emitAll([...value, ...this.elementIndex(ctx, variable, twoDimensional),
            bitAccess("STBITI", variable, variable.address, bit)]);
        return [];
    }

    visitASSIGNMENT_INCREMENT(ctx) {
        this.endDeclarations();
        this.emitAll(this.visit(ctx.increment()));
        return [];
    }

    // The variable an increment updates, or null with the error recorded.
    incrementTarget(ctx) {
        const variable = this.variableNamed(ctx);
        const error = variable && this.storeError(variable);
        if (error) this.addError(error, lineOf(ctx));
        return error ? null : variable;
    }

    incrementVariable(ctx) {
        const variable = this.incrementTarget(ctx);
        if (!variable) return [];
        return [access("LD", variable), ...loadConstant(1), simple(stepOf(ctx)), access("ST", variable)];
    }

    incrementElement(ctx, twoDimensional) {
        const variable = this.incrementTarget(ctx);
        if (!variable) return [];
        return this.updateElement(variable, this.elementIndex(ctx, variable, twoDimensional), loadConstant(1), stepOf(ctx));
    }

    // ---- Control flow

    jumpHere(jump, mnemonic) {
        jump.patchJump(this.asmLength, `${mnemonic} ${this.asmLength}`);
    }

    jumpBack(target) {
        this.emit(withOperand("JMP", target, `JMP ${target}`));
    }

    // condition, JMPCN: the jump's target is patched later. A condition
    // decided before the program runs is noted on the jump for the flow
    // check, which then follows the one way it takes.
    conditionalSkip(condition) {
        this.emitAll(this.visit(condition));
        const skip = this.emit(simple("JMPCN"));
        skip.knownCondition = knownCondition(condition, (name) => this.symbols.getConstant(name));
        return skip;
    }

    // if: condition, JMPCN past the then part, then part; with an else, the
    // then part ends with JMP past the else part.
    visitIfStatement(ctx) {
        this.endDeclarations();
        const skip = this.conditionalSkip(ctx.expression1());
        this.visit(ctx.statement(0));
        const otherwise = ctx.statement(1);
        if (!otherwise) {
            this.jumpHere(skip, "JMPCN");
            return [];
        }
        const toEnd = this.emit(simple("JMP"));
        this.jumpHere(skip, "JMPCN");
        this.visit(otherwise);
        this.jumpHere(toEnd, "JMP");
        return [];
    }

    // top: condition, JMPCN past the loop, body, JMP top.
    loop(condition, body) {
        const top = this.asmLength;
        const exit = this.conditionalSkip(condition);
        body();
        this.jumpBack(top);
        this.jumpHere(exit, "JMPCN");
    }

    visitWhileStatement(ctx) {
        this.endDeclarations();
        this.loop(ctx.whileExpression(), () => this.visit(ctx.whileThenStatement()));
        return [];
    }

    visitForStatement(ctx) {
        this.endDeclarations();
        this.visit(ctx.forAssignment());
        this.loop(ctx.forExpression(), () => {
            this.visit(ctx.forThenStatement());
            this.visit(ctx.forUpdateAssignment());
        });
        return [];
    }

    visitBlockStatement(ctx) {
        this.endDeclarations();
        return this.visitChildren(ctx);
    }

    visitReturnStatement(ctx) {
        this.endDeclarations();
        if (!this.funcDec) {
            this.addError(M.returnOutsideFunction(), lineOf(ctx));
            return [];
        }
        const value = ctx.expression1();
        if (!value) {
            this.emit(simple("RETURNF"));
            this.funcDec.voidReturnLine ??= lineOf(ctx);
            return [];
        }
        this.emitAll([...this.visit(value), simple("RETURNF", `RETURNF [${this.funcDec.fn.name}]`)]);
        this.funcDec.hasReturn = true;
        return [];
    }

    // ---- User functions and tasks

    visitFUNCDEC(ctx) {
        const name = ctx.VARID().getText();
        if (this.funcDec) {
            this.addError(refuse.nestedFunction(name), lineOf(ctx));
            return [];
        }
        const fn = new ScriptFunction({ name, isUserDefined: true });
        this.symbols.functions.push(fn);
        this.symbols.startFunction();
        this.funcDec = { fn, hasReturn: false, ownCalls: [] };
        const jump = this.emit(simple("JMP", `JMP [func_end ${name}]`));
        fn.userFuncAddress = this.asmLength;
        const params = [];
        for (let list = ctx.funcParamDeclList(); list; list = list.funcParamDeclList?.()) params.push(list.funcParamDecl());
        const locals = params.map((param) => this.declared(
            this.symbols.addLocalVariable(param.VARID().getText(), VALUE_BITS[param.type().getText()]), lineOf(param)));
        fn.parameterCount = fn.userFuncParamCount = params.length;
        const first = this.instructions.length;
        const alloc = this.emit(simple("ALLOC", `ALLOC [placeholder ${name}]`));
        for (const local of locals) if (local) this.emit(access("ST", local));
        const body = ctx.funcBlockStatement();
        this.visit(body);
        this.closeBody(fn, first, body);
        const slots = this.symbols.localSlotCounter;
        alloc.patchConstant(slots, `ALLOC ${slots} [${name}]`);
        fn.localSlotCount = slots;
        fn.userFuncHasReturn = this.funcDec.hasReturn;
        this.checkOwnCalls(fn, this.funcDec.ownCalls);
        jump.patchJump(this.asmLength, `JMP [func_end ${name}] ${this.asmLength}`);
        this.symbols.endFunction();
        this.funcDec = null;
        return [];
    }

    // Every way out of a function that returns a value must return one: a
    // path that can run past the body is reported at its last statement. A
    // body that does not end in a return gets a closing one, and so does one
    // that does when some path runs past that last return.
    closeBody(fn, first, body) {
        const { hasReturn, voidReturnLine } = this.funcDec;
        const closed = this.instructions.at(-1).byte0 === opcode("RETURNF");
        const fallsThrough = runsOffEnd(this.instructions, first, fn.userFuncAddress);
        if (fallsThrough && hasReturn) {
            this.addError(refuse.functionFallsThrough(fn.name), lineOf(body.getChild(body.getChildCount() - 2)));
        }
        if (hasReturn && voidReturnLine !== undefined) this.addError(refuse.returnWithoutValue(fn.name), voidReturnLine);
        if (!closed || fallsThrough) this.emit(simple("RETURNF", `RETURNF [${fn.name}]`));
    }

    // A function's calls of itself were emitted before it was known whether
    // it returns a value: one used as a value needs one, and one used as a
    // statement got no POP, so it must not leave one.
    checkOwnCalls(fn, calls) {
        for (const { asValue, line } of calls) {
            if (asValue && !fn.userFuncHasReturn) this.addError(refuse.noValueInExpression(fn.name), line);
            if (!asValue && fn.userFuncHasReturn) this.addError(refuse.unusedResult(fn.name), line);
        }
    }

    visitTASK_STATEMENT(ctx) {
        this.endDeclarations();
        const number = this.tasks.length;
        const header = this.emit(simple("TASK"));
        header.patchByteParam(number, `TASK ${number}`);
        const task = { header, callees: new Set(), end: 0 };
        this.tasks.push(task);
        this.currentTask = number;
        this.visit(ctx.blockStatement());
        this.emit(simple("TASK_END", `TASK ${number} END`));
        task.end = this.asmLength;
        header.patchTaskHeader(task.end, 0, `TASK ${number} [end=${task.end}] [pool=?]`);
        this.currentTask = -1;
        return [];
    }

    // Local slots of the calls of each task follow those of the main program
    // and of the tasks before it; gives an error text when they do not fit.
    patchTaskPools() {
        // A call reaches only a function declared before it or the function
        // itself, so a depth does not depend on the chain that led to it: each
        // is worked out once, or chains of functions calling two others would
        // take exponential time.
        const depths = new Map();
        const depth = (name, chain) => {
            const fn = this.symbols.getFunction(name);
            if (!fn?.isUserDefined || chain.has(name)) return 0;
            if (!depths.has(name)) {
                chain.add(name);
                const deepest = Math.max(0, ...[...fn.callees].map((callee) => depth(callee, chain)));
                chain.delete(name);
                depths.set(name, fn.localSlotCount + deepest);
            }
            return depths.get(name);
        };
        const deepestOf = (callees) => Math.max(0, ...[...callees].map((name) => depth(name, new Set())));
        let pool = deepestOf(this.mainCallees);
        let fits = pool <= K.MAX_LOCAL_VARIABLES;
        this.tasks.forEach((task, number) => {
            const used = deepestOf(task.callees);
            // A task that calls no function touches no slot, wherever its pool starts.
            if (used > 0) fits &&= pool + used <= K.MAX_LOCAL_VARIABLES;
            task.header.patchTaskHeader(task.end, pool, `TASK ${number} [end=${task.end}] [pool=${pool}]`);
            pool += used;
        });
        return fits ? null : refuse.localMemory();
    }
}

const aliasesOf = (prototype, method, labels) => {
    for (const label of labels) prototype[`visit${label}`] = prototype[method];
};
aliasesOf(ScriptCompiler.prototype, "binary", [
    "OR_EXPRESSION", "AND_EXPRESSION", "BINOR_EXPRESSION", "BINEXOR_EXPRESSION", "BINAND_EXPRESSION",
    "EQ_EXPRESSION", "NEQ_EXPRESSION", "COMPARE_LT_EXPRESSION", "COMPARE_GT_EXPRESSION", "COMPARE_LTE_EXPRESSION",
    "COMPARE_GTE_EXPRESSION", "ADD_EXPRESSION", "SUB_EXPRESSION", "MULT_EXPRESSION", "DIV_EXPRESSION",
    "MOD_EXPRESSION",
]);
aliasesOf(ScriptCompiler.prototype, "literal", ["NUMBER_EXPRESSION", "NEGATIVE_NUMBER_EXPRESSION"]);
aliasesOf(ScriptCompiler.prototype, "incrementVariable", ["VAR_POST_INCREMENT", "VAR_PRE_INCREMENT"]);

// Element forms, each with one index or two: [label, method, two indices].
const ELEMENT_FORMS = [
    ["VALUE_EXPRESSION_ARRAY", "loadElement", false], ["VALUE_EXPRESSION_ARRAY2D", "loadElement", true],
    ["VALUE_EXPRESSION_ARRAYBIT", "loadElementBit", false], ["VALUE_EXPRESSION_ARRAYBIT2D", "loadElementBit", true],
    ["ASSIGNMENT_ARRAY", "storeElement", false], ["ASSIGNMENT_ARRAY2D", "storeElement", true],
    ["ASSIGNMENT_COMPOUND_ARRAY", "updateElementWith", false], ["ASSIGNMENT_COMPOUND_ARRAY2D", "updateElementWith", true],
    ["ASSIGNMENT_ARRAYBIT", "storeElementBit", false], ["ASSIGNMENT_ARRAYBIT2D", "storeElementBit", true],
    ["ARRAY_POST_INCREMENT", "incrementElement", false], ["ARRAY_PRE_INCREMENT", "incrementElement", false],
    ["ARRAY2D_POST_INCREMENT", "incrementElement", true], ["ARRAY2D_PRE_INCREMENT", "incrementElement", true],
];
for (const [label, method, twoDimensional] of ELEMENT_FORMS) {
    ScriptCompiler.prototype[`visit${label}`] = function visitElementForm(ctx) {
        return this[method](ctx, twoDimensional);
    };
}
