// The human-readable listing of a compiled program: offset, bytes, text.
const hex = (byte) => byte.toString(16).toUpperCase().padStart(2, "0");

export function listingLines(instructions, asmLength) {
    let offset = 0;
    const lines = instructions.map((instruction) => {
        const line = String(offset).padEnd(6)
            + instruction.toBytes().map(hex).join(" ").padEnd(15)
            + instruction.text;
        offset += instruction.length;
        return line;
    });
    lines.push(`Instruction count = ${asmLength}`);
    return lines;
}

export const bytesToHex = (bytes) => Array.from(bytes, hex).join(" ");
