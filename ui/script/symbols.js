// The compiler's symbol tables: constants, functions, globals and aliases
// packed into the device's variable block, the locals of the function being
// compiled, and the named and calendar records the declarations produce.
// The add operations give {error} with the first failed check, or {variable}.
import { DeviceConstants as K } from "../src/constants.js";
import { compilerMessages as M } from "./messages.js";
import { aliasOfBitAlias, aliasOfLocal, bitNotEncodable, localMemory, namedTooLarge } from "./soundness.js";
import {
    MAX_VARIABLE_NAME_LENGTH, ScriptVariable, TYPE_CLASS_MASK, TYPE_VALUE_MASK,
    builtinConstants, builtinFunctions, reservedWords, systemVariables,
} from "./vocabulary.js";

const registersOf = (varType) => (ScriptVariable.is32Bits(varType) ? 2 : 1);

// The longest telemetry, attribute or shared name: the device appends the
// element's index to the names of array elements.
function classNameLimit(length, twoDimensional) {
    if (twoDimensional) return MAX_VARIABLE_NAME_LENGTH - 1;
    if (length <= 1) return MAX_VARIABLE_NAME_LENGTH;
    if (length <= 10) return MAX_VARIABLE_NAME_LENGTH - 1;
    return length <= 100 ? MAX_VARIABLE_NAME_LENGTH - 2 : MAX_VARIABLE_NAME_LENGTH - 3;
}

// The record carries element count, rows and columns in one byte each.
const MAX_NAMED_ELEMENTS = 0xff;

export class SymbolTable {
    constructor() {
        this.constants = [...builtinConstants];
        this.functions = builtinFunctions.map((builtin) => builtin.copy());
        this.generalVariables = [];
        this.namedVars = [];
        this.namedVarLines = [];
        this.calendarVars = [];
        this.localVariables = [];
        this.localSlotCounter = 1;
        this.inFuncDec = false;
        this.refusedGlobals = new Set();
        this.refusedLocals = new Set();
    }

    // Names whose declaration was refused for a fault of its own: their uses
    // are not reported again as undeclared.
    refuseName(name) {
        (this.inFuncDec ? this.refusedLocals : this.refusedGlobals).add(name);
    }

    wasRefused(name) {
        return (this.inFuncDec && this.refusedLocals.has(name)) || this.refusedGlobals.has(name);
    }

    getConstant(name) {
        return this.constants.find((constant) => constant.name === name);
    }

    getFunction(name) {
        return this.functions.find((fn) => fn.name === name);
    }

    getVariable(name) {
        const byName = (variable) => variable.name === name;
        return (this.inFuncDec ? this.localVariables.find(byName) : undefined)
            ?? systemVariables.find(byName)
            ?? this.generalVariables.find(byName);
    }

    isNameReserved(name) {
        const reserved = reservedWords.includes(name)
            || this.functions.some((fn) => !fn.isUserDefined && fn.name === name)
            || this.constants.some((constant) => constant.name === name)
            || systemVariables.some((variable) => variable.name === name);
        return reserved ? M.nameReserved({ name }) : null;
    }

    getFirstFreeAddress() {
        return this.generalVariables.filter((variable) => !variable.isAlias)
            .reduce((free, v) => Math.max(free, v.address + v.length * v.sizeInRegisters), 0);
    }

    startFunction() {
        this.inFuncDec = true;
        this.localVariables = [];
        this.refusedLocals = new Set();
        this.localSlotCounter = 1;
    }

    endFunction() {
        this.inFuncDec = false;
        this.localVariables = [];
    }

    addVariable(name, varType, length, line) {
        return this.#addGlobal(name, varType, 1, length, false, line);
    }

    addVariableRows(name, varType, rows, columns, line) {
        return this.#addGlobal(name, varType, rows, columns, true, line);
    }

    #addGlobal(name, varType, rows, columns, twoDimensional, line) {
        const reserved = this.isNameReserved(name);
        if (reserved) return { error: reserved };
        if (this.generalVariables.some((variable) => variable.name === name)) {
            return { error: M.varSameNameExists({ name }) };
        }
        const length = rows * columns;
        const address = this.getFirstFreeAddress();
        if (address + length * registersOf(varType) > K.SIZE_VARIABLES) return { error: M.insufficientVarMem() };
        const variable = new ScriptVariable({
            name, varType, address, modbusAddress: K.HR_VARIABLES + address, length, rows, columns,
        });
        if (variable.isNamed) {
            const error = this.#namedError(variable, twoDimensional);
            if (error) return { error };
            this.namedVars.push({ address, varType, length, rows, columns, name });
            this.namedVarLines.push(line ?? -1);
        }
        if (!twoDimensional && variable.isCalendar) {
            if (name.length > MAX_VARIABLE_NAME_LENGTH) return { error: M.calendarVariableTooLong() };
            if (this.calendarVars.length >= K.MAX_CALENDAR_VARIABLES) {
                return { error: M.tooManyCalVars({ max: K.MAX_CALENDAR_VARIABLES }) };
            }
            this.calendarVars.push({ address, varType, length: 1, defaultValue: 0, name });
        }
        this.generalVariables.push(variable);
        return { variable };
    }

    #namedError(variable, twoDimensional) {
        const { name, varType, length } = variable;
        if ((varType & TYPE_CLASS_MASK) !== 0 && name.length > classNameLimit(length, twoDimensional)) {
            return M.telemetryVariableTooLong();
        }
        if (variable.isStatic && name.length > MAX_VARIABLE_NAME_LENGTH) return M.staticVariableTooLong();
        if (this.namedVars.length >= K.MAX_NAMED_VARIABLES) return M.tooManyNamedVars({ max: K.MAX_NAMED_VARIABLES });
        return length > MAX_NAMED_ELEMENTS ? namedTooLarge(name, MAX_NAMED_ELEMENTS) : null;
    }

    addLocalVariable(name, varType, length = 1) {
        return this.addLocalVariableRows(name, varType, 1, length);
    }

    addLocalVariableRows(name, varType, rows, columns) {
        const reserved = this.isNameReserved(name);
        if (reserved) return { error: reserved };
        if (this.localVariables.some((variable) => variable.name === name)) {
            return { error: M.varSameNameExists({ name }) };
        }
        const valueType = varType & TYPE_VALUE_MASK;
        const length = rows * columns;
        const address = this.localSlotCounter;
        // Slot numbers share their opcode byte with the local access forms.
        if (address + length * registersOf(valueType) > K.MAX_LOCAL_VARIABLES) return { error: localMemory() };
        const variable = new ScriptVariable({ name, varType: valueType, address, length, rows, columns, isLocal: true });
        this.localSlotCounter += length * variable.sizeInRegisters;
        this.localVariables.push(variable);
        return { variable };
    }

    // index and bit are -1 when the declaration names none.
    addAlias(name, targetName, index, bit) {
        const reserved = this.isNameReserved(name);
        if (reserved) return { error: reserved };
        if (this.generalVariables.some((variable) => variable.name === name)) {
            return { error: M.varSameNameExists({ name }) };
        }
        const target = this.getVariable(targetName);
        if (!target) return { error: M.varNotExist({ name: targetName }) };
        if (target.isLocal) return { error: aliasOfLocal(targetName) };
        if (target.bit !== -1) return { error: aliasOfBitAlias(targetName) };
        if (bit !== -1 && bit >= target.sizeInBits) return { error: M.wrongBit({ bit }) };
        if (bit >= 16) return { error: bitNotEncodable(bit) };
        if (index !== -1 && index >= target.length) return { error: M.wrongArrayIndex() };
        const variable = new ScriptVariable({
            name,
            varType: target.varType,
            system: target.system,
            address: index === -1 ? target.address : target.address + index * target.sizeInRegisters,
            modbusAddress: target.modbusAddress,
            bit,
            inputRegister: target.inputRegister,
            isAlias: true,
            reach: bit === -1 ? target.reach - Math.max(index, 0) : 1,
            wholeArray: index === -1 && bit === -1 ? target.wholeArray ?? target : null,
        });
        this.generalVariables.push(variable);
        return { variable };
    }
}
