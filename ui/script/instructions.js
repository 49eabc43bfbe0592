// Bytecode instructions of the device's stack machine: their encoding, their
// lengths and the builders the code generator uses. Operands are big-endian.
import { DeviceConstants } from "../src/constants.js";

export const opcode = (mnemonic) => DeviceConstants[`ASM_${mnemonic}`];

const SIXTEEN_BIT_OPERAND = new Set(
    ["LDL", "LDLS", "LDLF", "LDH", "JMP", "JMPC", "JMPCN", "CALL", "ALLOC"].map(opcode));
const SYSTEM_FLAG = 0x08;

export function getLength(op) {
    if (op & 0x80) return 3;
    if (op >= 0x20 && op <= 0x2f) return 4;
    if (SIXTEEN_BIT_OPERAND.has(op)) return 3;
    if (op === opcode("TASK")) return 5;
    if (op === opcode("CALLS")) return 2;
    return 1;
}

export class ScriptInstruction {
    constructor(op, text) {
        this.byte0 = op;
        this.byte1 = 0;
        this.byte2 = 0;
        this.byte3 = 0;
        this.byte4 = 0;
        this.text = text;
        this.length = getLength(op);
        // Of a conditional jump: true or false when its condition is decided
        // before the program runs, else null. Only the flow check reads it.
        this.knownCondition = null;
    }

    patchConstant(value, text) {
        this.byte1 = (value >> 8) & 0xff;
        this.byte2 = value & 0xff;
        this.text = text;
    }

    patchJump(target, text) {
        this.patchConstant(target, text);
    }

    patchByte(address, system, varType, text) {
        this.byte0 |= (system ? SYSTEM_FLAG : 0) | ((address >> 8) & 0x07);
        this.byte1 = address & 0xff;
        this.byte2 = varType & 0xff;
        this.text = text;
    }

    patchBit(address, system, bit, varType, text) {
        this.byte1 = varType & 0xff;
        this.byte2 = ((bit << 4) & 0xf0) | (system ? SYSTEM_FLAG : 0) | ((address >> 8) & 0x07);
        this.byte3 = address & 0xff;
        this.text = text;
    }

    patchByteParam(value, text) {
        this.byte1 = value & 0xff;
        this.text = text;
    }

    patchTaskHeader(end, pool, text) {
        this.byte2 = (end >> 8) & 0xff;
        this.byte3 = end & 0xff;
        this.byte4 = pool & 0xff;
        this.text = text;
    }

    toBytes() {
        return [this.byte0, this.byte1, this.byte2, this.byte3, this.byte4].slice(0, this.length);
    }
}

export const simple = (mnemonic, text = mnemonic) => new ScriptInstruction(opcode(mnemonic), text);

export function withOperand(mnemonic, value, text) {
    const instruction = simple(mnemonic);
    instruction.patchConstant(value, text);
    return instruction;
}

// A 32-bit pattern as LDL/LDLS/LDLF with its low half, then LDH with the high
// half when that is not zero.
export function literalValue(value, isFloat, text) {
    const low = value & 0xffff;
    const high = (value >>> 16) & 0xffff;
    const first = isFloat ? "LDLF" : (value & 0x80000000) ? "LDLS" : "LDL";
    const code = [withOperand(first, low, text ?? `${first} ${low}`)];
    if (high !== 0) code.push(withOperand("LDH", high, `LDH ${high}`));
    return code;
}

const LOCAL_FORM = {
    LD: "LD_LOCAL", LDI: "LDI_LOCAL", ST: "ST_LOCAL", STI: "STI_LOCAL", ST_IFNDEF: "ST_IFNDEF_LOCAL",
    LDBIT: "LDBIT_LOCAL", STBIT: "STBIT_LOCAL", LDBITI: "LDBITI_LOCAL", STBITI: "STBITI_LOCAL",
};

const formFor = (mnemonic, variable) => (variable.isLocal ? LOCAL_FORM[mnemonic] : mnemonic);

// LD, LDI, ST, STI or ST_IFNDEF of a variable, at its address or at one of its elements.
export function access(mnemonic, variable, address = variable.address) {
    const form = formFor(mnemonic, variable);
    const instruction = simple(form);
    instruction.patchByte(address, variable.system, variable.varType, `${form} ${variable.name}(${address})`);
    return instruction;
}

// LDBIT, STBIT, LDBITI or STBITI of one bit of the register at address.
export function bitAccess(mnemonic, variable, address, bit) {
    const form = formFor(mnemonic, variable);
    const instruction = simple(form);
    instruction.patchBit(address, variable.system, bit, variable.varType,
        `${form} ${variable.name}(${address}).${bit}`);
    return instruction;
}
