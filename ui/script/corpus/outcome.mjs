// What the corpus records of one compilation: everything the compiler
// returns, with the byte arrays written in hexadecimal.
import { compile } from "../compiler.js";
import { bytesToHex } from "../listing.js";

export function outcome(source) {
    const result = compile(source);
    // Through JSON, so a fresh outcome compares equal to a recorded one.
    return JSON.parse(JSON.stringify({
        ...result,
        bytecode: bytesToHex(result.bytecode),
        sourceCompressed: bytesToHex(result.sourceCompressed),
    }));
}
