// The script compiler's entry: source text in, the device's bytecode and the
// tables that go with it out, or the list of errors.
import { DeviceConstants as K } from "../src/constants.js";
import { ScriptCompiler } from "./codegen.js";
import { simple } from "./instructions.js";
import { listingLines } from "./listing.js";
import { compilerMessages as M } from "./messages.js";
import { checkNamedKeys } from "./namedKeys.js";
import { firstTooDeep } from "./nesting.js";
import { parseScript } from "./syntax.js";

const percentOf = (used, capacity) => Math.round((used * 100) / capacity);
const internalError = (failure) => M.internalError({ error: failure?.message ?? String(failure) });

function failResult(errors, warnings) {
    return {
        success: false,
        bytecode: new Uint8Array(0),
        sourceCompressed: new Uint8Array(0),
        errors,
        warnings,
        minFirmwareVersion: 0,
        named: [],
        calendar: [],
        slaves: [],
        queries: [],
        aliases: [],
        variables: [],
        stats: { asmBytes: 0, asmPercent: 0, variablesPercent: 0 },
        listing: [],
    };
}

function successResult(compiler, minFirmwareVersion) {
    const { symbols, instructions, asmLength } = compiler;
    const globals = symbols.generalVariables;
    return {
        success: true,
        bytecode: Uint8Array.from(instructions.flatMap((instruction) => instruction.toBytes())),
        sourceCompressed: new Uint8Array(0),
        errors: [],
        warnings: compiler.warnings,
        minFirmwareVersion,
        named: symbols.namedVars,
        calendar: symbols.calendarVars,
        slaves: compiler.slaves,
        queries: compiler.queries,
        aliases: globals.filter((v) => v.isAlias).map((v) => ({
            address: v.address, varType: v.varType, bit: v.bit, name: v.name, system: v.system,
            inputRegister: v.inputRegister, modbusAddress: v.modbusAddress,
        })),
        variables: globals.filter((v) => !v.isAlias).map((v) => ({
            name: v.name, varType: v.varType, address: v.address, length: v.length, rows: v.rows, columns: v.columns,
            readOnly: v.isReadOnly,
        })),
        stats: {
            asmBytes: asmLength,
            asmPercent: percentOf(asmLength, K.SIZE_SCRIPT),
            variablesPercent: percentOf(symbols.getFirstFreeAddress(), K.SIZE_VARIABLES),
        },
        listing: listingLines(instructions, asmLength),
    };
}

function compileTree(tree) {
    const compiler = new ScriptCompiler();
    compiler.reset();
    try {
        compiler.visit(tree);
    } catch (failure) {
        compiler.addError(internalError(failure), -1);
    }
    const { minFirmwareVersion, warnings } = checkNamedKeys(compiler.symbols.namedVars, compiler.symbols.namedVarLines);
    compiler.warnings.push(...warnings);
    if (compiler.errors.length > 0) return failResult(compiler.errors, compiler.warnings);

    compiler.emit(simple("END"));
    const poolError = compiler.patchTaskPools();
    let programError = poolError;
    if (compiler.asmLength > K.SIZE_SCRIPT) programError = M.insufficientAsmMem();
    else if (compiler.tasks.length > K.MAX_TASKS) programError = M.tooManyTasks({ max: K.MAX_TASKS });
    if (programError) return failResult([{ message: programError, line: -1 }], compiler.warnings);
    return successResult(compiler, minFirmwareVersion);
}

function compileSource(source) {
    const tooDeep = firstTooDeep(source);
    if (tooDeep !== null) return failResult([tooDeep], []);
    const { tree, errors } = parseScript(source);
    if (errors.length > 0) return failResult(errors, []);
    return compileTree(tree);
}

// Whatever the source holds, the caller gets a result, never an exception.
export function compile(source) {
    try {
        return compileSource(String(source ?? ""));
    } catch (failure) {
        return failResult([{ message: internalError(failure), line: -1 }], []);
    }
}
