// Control flow over a stretch of emitted code: whether execution can run off
// its end, as the body of a function that returns a value must not.
import { opcode } from "./instructions.js";

const JMP = opcode("JMP");
const JMPCN = opcode("JMPCN");
const RETURNF = opcode("RETURNF");
const TASK = opcode("TASK");

const operand16 = (instruction) => (instruction.byte1 << 8) | instruction.byte2;
const taskEnd = (instruction) => (instruction.byte2 << 8) | instruction.byte3;

// A condition known before the program runs takes one way only.
function conditionalSuccessors(instruction, next) {
    const target = operand16(instruction);
    if (instruction.knownCondition === true) return [next];
    return instruction.knownCondition === false ? [target] : [next, target];
}

function successors(instruction, next) {
    switch (instruction.byte0) {
        case RETURNF: return [];
        case JMP: return [operand16(instruction)];
        case JMPCN: return conditionalSuccessors(instruction, next);
        case TASK: return [next, taskEnd(instruction)];
        default: return [next];
    }
}

// instructions[first..] start at byte offset start; true when some path from
// there reaches the offset just past the last of them.
export function runsOffEnd(instructions, first, start) {
    const atOffset = new Map();
    let offset = start;
    for (let i = first; i < instructions.length; i++) {
        atOffset.set(offset, instructions[i]);
        offset += instructions[i].length;
    }
    const end = offset;
    const seen = new Set();
    const pending = [start];
    while (pending.length > 0) {
        const at = pending.pop();
        if (at === end) return true;
        const instruction = atOffset.get(at);
        if (!instruction || seen.has(at)) continue;
        seen.add(at);
        pending.push(...successors(instruction, at + instruction.length));
    }
    return false;
}
