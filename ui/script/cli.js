// Compiles a script file and prints its bytecode in hexadecimal, its listing
// and its errors or warnings: node ui/script/cli.js FILE
import { readFile } from "node:fs/promises";
import { compile } from "./compiler.js";
import { bytesToHex } from "./listing.js";

const diagnostic = (kind) => ({ message, line }) => `${kind} (línea ${line}): ${message}`;

async function main([file]) {
    if (!file) {
        console.error("uso: node ui/script/cli.js ARCHIVO");
        return 2;
    }
    let source;
    try {
        source = await readFile(file, "utf8");
    } catch (failure) {
        console.error(`${file}: ${failure.message}`);
        return 2;
    }
    const result = compile(source);
    if (result.success) {
        console.log(bytesToHex(result.bytecode));
        console.log();
        console.log(result.listing.join("\n"));
    }
    result.warnings.map(diagnostic("aviso")).forEach((line) => console.log(line));
    result.errors.map(diagnostic("error")).forEach((line) => console.error(line));
    return result.success ? 0 : 1;
}

process.exitCode = await main(process.argv.slice(2));
