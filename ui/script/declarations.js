// The declaration side of the compiler's walk: constants, globals and locals
// with their initial values, arrays, aliases, slaves and their queries. It
// also holds the state and helpers that the code side shares.
import { DeviceConstants as K } from "../src/constants.js";
import { access, literalValue } from "./instructions.js";
import { compilerMessages as M } from "./messages.js";
import { buildQuery, parseSlave } from "./slaves.js";
import { arraySizeZero, flattenedTwoIndex } from "./soundness.js";
import { SymbolTable } from "./symbols.js";
import { tamvikCParser as P, tamvikCVisitor } from "./syntax.js";
import { LiteralType, ScriptConstant, ScriptVariable, classifyLiteral } from "./vocabulary.js";

export const lineOf = (ctx) => ctx.start.line;
export const isToken = (node, type) => node.symbol?.type === type;
// The first identifier of a node: the variable an assignment or access names.
export const nameOf = (ctx) => ctx.getToken(P.VARID, 0).getText();
// The token after '.' in a bit access or a one-bit alias.
export const bitToken = (ctx) => ctx.children[ctx.children.findIndex((child) => child.getText() === ".") + 1];

const dimensionTokens = (arrayCtx) =>
    arrayCtx.children.filter((child) => isToken(child, P.DECLITERAL) || isToken(child, P.VARID));

const NUMERIC_LITERAL = /^-?(?:0[xX][0-9a-fA-F]+|\d+(?:\.\d+)?)$/;

export const VALUE_BITS = { int: K.TYPE_INT, uint: K.TYPE_UINT, long: K.TYPE_LONG, ulong: K.TYPE_ULONG, float: K.TYPE_FLOAT };
const CLASS_BITS = {
    telemetry: K.TYPE_TELEMETRY, attribute: K.TYPE_ATTRIBUTE, shared: K.TYPE_SHARED, calendar: K.TYPE_CALENDAR,
};

export class DeclarationVisitor extends tamvikCVisitor {
    reset() {
        this.symbols = new SymbolTable();
        this.errors = [];
        this.warnings = [];
        this.slaves = [];
        this.queries = [];
        this.slaveIface = "";
        this.finishedDeclarations = false;
        this.arrayRows = 1;
        this.arrayColumns = 1;
        this.arrayPosition = 1;
        this.instructions = [];
        this.asmLength = 0;
    }

    // Statements and declarations emit their code; expressions return it.
    visitChildren(ctx) {
        const code = [];
        for (const child of ctx.children ?? []) code.push(...(child.accept(this) ?? []));
        return code;
    }

    visitTerminal() {
        return [];
    }

    addError(message, line) {
        this.errors.push({ message, line });
    }

    // A name that is no variable, reported unless its declaration was
    // refused already.
    undeclared(name, line) {
        if (!this.symbols.wasRefused(name)) this.addError(M.varNotExist({ name }), line);
    }

    emit(instruction) {
        this.instructions.push(instruction);
        this.asmLength += instruction.length;
        return instruction;
    }

    emitAll(code) {
        code.forEach((instruction) => this.emit(instruction));
    }

    checkDeclFinished(line) {
        if (this.finishedDeclarations) this.addError(M.declarationsFinished(), line);
        return this.finishedDeclarations;
    }

    // Globals, not locals, end with the declaration phase.
    globalDeclarationRefused(line) {
        return !this.symbols.inFuncDec && this.checkDeclFinished(line);
    }

    // The variable an add operation declared, or null with its error recorded.
    declared(outcome, line) {
        if (outcome.error) this.addError(outcome.error, line);
        return outcome.variable ?? null;
    }

    compileLiteral(text, line) {
        const { type, value } = classifyLiteral(text);
        if (type === LiteralType.invalid) {
            this.addError(M.invalidNumber({ text }), line);
            return [];
        }
        return literalValue(value, type === LiteralType.float);
    }

    // A decimal literal token, or a constant's name standing for its value.
    numberToken(token, line) {
        if (isToken(token, P.DECLITERAL)) return Number(token.getText());
        const constant = this.symbols.getConstant(token.getText());
        if (constant) return constant.value;
        this.addError(M.constNotDeclared({ name: token.getText() }), line);
        return null;
    }

    collectType(ctx) {
        let varType = ctx.storage() ? K.TYPE_STATIC : 0;
        if (ctx.class_()) varType |= CLASS_BITS[ctx.class_().getText()];
        return varType | VALUE_BITS[ctx.type().getText()];
    }

    // "[n]" or "[rows, columns]"; a dimension that cannot be read leaves the
    // dimensions as they were.
    readArray(ctx, line) {
        const dimensions = dimensionTokens(ctx).map((token) => this.numberToken(token, line));
        if (dimensions.includes(null)) return;
        [this.arrayRows, this.arrayColumns] = dimensions.length === 1 ? [1, dimensions[0]] : dimensions;
        this.arrayPosition = this.arrayRows * this.arrayColumns;
    }

    visitCONSTDEC_NUMBER(ctx) {
        const constant = new ScriptConstant(ctx.VARID().getText(), ctx.number().getText());
        this.symbols.constants.push(constant);
        if (constant.type === LiteralType.invalid) this.addError(M.invalidNumber({ text: constant.text }), lineOf(ctx));
        return [];
    }

    visitVARDEC(ctx) {
        const varType = this.collectType(ctx);
        const line = lineOf(ctx);
        const names = [];
        for (let list = ctx.varDeclList(); list; list = list.varDeclList?.()) names.push(list.VARID().getText());
        for (const name of names.reverse()) {
            if (this.symbols.inFuncDec) {
                this.declared(this.symbols.addLocalVariable(name, varType), line);
            } else if (!this.checkDeclFinished(line)) {
                if (ScriptVariable.isCalendar(varType)) this.addError(M.calVarMustInit(), line);
                else this.declared(this.symbols.addVariable(name, varType, 1, line), line);
            }
        }
        return [];
    }

    visitVARDEC_ARRAY(ctx) {
        const varType = this.collectType(ctx);
        const line = lineOf(ctx);
        const name = ctx.VARID().getText();
        if (this.globalDeclarationRefused(line)) return [];
        if (!this.symbols.inFuncDec && ScriptVariable.isCalendar(varType)) {
            this.addError(M.calVarMustInit(), line);
            return [];
        }
        this.readArray(ctx.array(), line);
        const { arrayRows: rows, arrayColumns: columns, symbols } = this;
        // An index into no elements would be reduced modulo 0.
        if (rows * columns === 0) {
            this.addError(arraySizeZero(), line);
            this.symbols.refuseName(name);
            return [];
        }
        let outcome;
        if (symbols.inFuncDec) {
            outcome = rows === 1 ? symbols.addLocalVariable(name, varType, columns)
                : symbols.addLocalVariableRows(name, varType, rows, columns);
        } else {
            outcome = rows === 1 ? symbols.addVariable(name, varType, columns, line)
                : symbols.addVariableRows(name, varType, rows, columns, line);
        }
        this.declared(outcome, line);
        return [];
    }

    declareInitialised(name, varType, length, line) {
        const outcome = this.symbols.inFuncDec
            ? this.symbols.addLocalVariable(name, varType, length)
            : this.symbols.addVariable(name, varType, length, line);
        return this.declared(outcome, line);
    }

    // Initialised and query arrays are stored as one row whatever was written;
    // two-index access to them could not reach the element meant.
    markFlattened(variable) {
        if (variable && this.arrayRows > 1) variable.flattenedColumns = this.arrayColumns;
    }

    // Globals keep the value they had when the program is loaded again.
    initialStore(variable, address) {
        return access(variable.isLocal ? "ST" : "ST_IFNDEF", variable, address);
    }

    visitVARINIT_NUMBER(ctx) {
        const line = lineOf(ctx);
        if (this.globalDeclarationRefused(line)) return [];
        const variable = this.declareInitialised(ctx.VARID().getText(), this.collectType(ctx), 1, line);
        if (variable) {
            this.emitAll([...this.compileLiteral(ctx.number().getText(), line), this.initialStore(variable, variable.address)]);
        }
        return [];
    }

    visitVARINIT_CONST(ctx) {
        const line = lineOf(ctx);
        const constantName = ctx.VARID(1).getText();
        const constant = this.symbols.getConstant(constantName);
        if (!constant) {
            this.addError(M.constNotDeclared({ name: constantName }), line);
            return [];
        }
        if (this.globalDeclarationRefused(line)) return [];
        const variable = this.declareInitialised(ctx.VARID(0).getText(), this.collectType(ctx), 1, line);
        if (variable) this.emitAll([...this.compileLiteral(constant.text, line), this.initialStore(variable, variable.address)]);
        return [];
    }

    visitVARINIT_ARRAY(ctx) {
        const varType = this.collectType(ctx);
        const line = lineOf(ctx);
        if (this.globalDeclarationRefused(line)) return [];
        if (!this.symbols.inFuncDec && ScriptVariable.isCalendar(varType)) {
            this.addError(M.calVarCantBeArray(), line);
            return [];
        }
        this.readArray(ctx.array(), line);
        const items = ctx.paramList().getText().split(",");
        const name = ctx.VARID().getText();
        let sizeRefused = null;
        if (this.arrayPosition === 1) sizeRefused = M.arraySizeOne();
        else if (this.arrayPosition !== items.length) sizeRefused = M.wrongArraySize();
        if (sizeRefused) {
            // Its uses were declared as far as the user can tell: one message is enough.
            this.addError(sizeRefused, line);
            this.symbols.refuseName(name);
            return [];
        }
        // A name or an address among the values would be read as a wrong number.
        const unreadable = items.filter((item) => !NUMERIC_LITERAL.test(item));
        if (unreadable.length > 0) {
            unreadable.forEach((text) => this.addError(M.invalidNumber({ text }), line));
            return [];
        }
        const variable = this.declareInitialised(name, varType, items.length, line);
        if (!variable) return [];
        this.markFlattened(variable);
        items.forEach((item, i) => this.emitAll([
            ...this.compileLiteral(item, line),
            this.initialStore(variable, variable.address + i * variable.sizeInRegisters),
        ]));
        return [];
    }

    visitVARDEC_ALIAS(ctx) {
        return this.declareAlias(ctx, null);
    }

    visitVARDEC_ALIAS_BIT(ctx) {
        return this.declareAlias(ctx, bitToken(ctx));
    }

    declareAlias(ctx, bitNode) {
        const line = lineOf(ctx);
        const targetName = ctx.VARID(1).getText();
        if (this.checkDeclFinished(line)) return [];
        const target = this.symbols.getVariable(targetName);
        if (!target) {
            this.undeclared(targetName, line);
            if (this.symbols.wasRefused(targetName)) this.symbols.refuseName(ctx.VARID(0).getText());
            return [];
        }
        let index = -1;
        if (ctx.array()) {
            // One index into a two-dimensional array would not name the element meant.
            if (target.rows > 1 && dimensionTokens(ctx.array()).length === 1) {
                this.addError(M.varIs2DArray({ name: targetName }), line);
                return [];
            }
            if (target.flattenedColumns && dimensionTokens(ctx.array()).length === 2) {
                this.addError(flattenedTwoIndex(targetName, target.flattenedColumns), line);
                return [];
            }
            this.readArray(ctx.array(), line);
            index = target.rows > 1 ? this.arrayRows * target.columns + this.arrayColumns : this.arrayColumns;
            if (index < 0 || index >= target.length) {
                this.addError(M.wrongArrayIndex(), line);
                return [];
            }
        }
        const bit = bitNode ? this.numberToken(bitNode, line) : -1;
        if (bit !== null) this.declared(this.symbols.addAlias(ctx.VARID(0).getText(), targetName, index, bit), line);
        return [];
    }

    visitSLAVEDEC(ctx) {
        const line = lineOf(ctx);
        if (this.checkDeclFinished(line)) return [];
        if (this.slaves.length >= K.MAX_SLAVES) {
            this.addError(M.tooManySlaves({ max: K.MAX_SLAVES }), line);
            return [];
        }
        const items = ctx.paramList().getText().split(",");
        this.slaveIface = items[0].toLowerCase();
        const { slave, error } = parseSlave(items, this.slaves.length);
        if (error) {
            this.addError(error, line);
            return [];
        }
        this.slaves.push(slave);
        for (const query of ctx.queryDecl()) query.accept(this);
        return [];
    }

    visitQUERYDEC(ctx) {
        return this.declareQuery(ctx, false);
    }

    visitQUERYDEC_ARRAY(ctx) {
        return this.declareQuery(ctx, true);
    }

    declareQuery(ctx, isArray) {
        const line = lineOf(ctx);
        if (this.checkDeclFinished(line)) return [];
        const varType = this.collectType(ctx);
        let length = 1;
        if (isArray) {
            this.readArray(ctx.array(), line);
            length = this.arrayPosition;
            if (length < 1) {
                this.addError(M.wrongArraySize(), line);
                return [];
            }
        }
        const variable = this.compileQuery(ctx.VARID().getText(), varType, length, ctx.paramList().getText().split(","), line);
        if (isArray) this.markFlattened(variable);
        return [];
    }

    // The query's variable, declared even when its record is refused; null
    // when the variable itself is refused.
    compileQuery(name, varType, length, items, line) {
        const variable = this.declared(this.symbols.addVariable(name, varType, length, line), line);
        if (!variable) return null;
        if (this.queries.length >= K.MAX_QUERIES) {
            this.addError(M.tooManyQueries({ max: K.MAX_QUERIES }), line);
            return variable;
        }
        const registers = length * variable.sizeInRegisters;
        const { record, access: accessBits, error } = buildQuery(
            this.slaveIface, items, variable, this.slaves.length - 1, registers);
        if (error) {
            this.addError(error, line);
            return variable;
        }
        variable.varType |= accessBits;
        this.queries.push(record);
        return variable;
    }
}
