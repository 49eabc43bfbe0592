import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { compile } from "./compiler.js";

const hex = (bytes) => Buffer.from(bytes).toString("hex").toUpperCase();
const compact = (text) => text.replace(/\s+/g, "").toUpperCase();

function compiled(source) {
    const result = compile(source);
    assert.deepEqual(result.errors, [], `errors compiling:\n${source}`);
    return result;
}

const errorsOf = (source) => compile(source).errors;
const repeat = (count, make) => Array.from({ length: count }, (_, i) => make(i)).join("\n");

describe("bytecode", () => {
    const cases = [
        ["empty source", "", "51"],
        ["store a literal", "int x; x = 5;", "00 00 05 A0 00 00 51"],
        ["unary minus", "int x; x = -5;", "00 00 00 00 00 05 36 A0 00 00 51"],
        ["negative initialiser", "int y = -5;", "01 FF FB 03 FF FF C0 00 00 51"],
        ["float telemetry initialiser", "telemetry float t = 1.5;", "02 00 00 03 3F C0 C0 00 41 51"],
        ["32-bit literal", "long x; x = 70000;", "00 11 70 03 00 01 A0 00 20 51"],
        ["literal with bit 31", "ulong x; x = 0x80000000;", "01 00 00 03 80 00 A0 00 30 51"],
        ["float zero", "float x; x = 0.0;", "02 00 00 A0 00 40 51"],
        ["system variable", "int x; x = hours;", "88 24 00 A0 00 00 51"],
        ["literal index is not reduced", "int x; x = ain[2];", "00 00 02 98 00 00 A0 00 00 51"],
        ["index reduced modulo the length", "int i; int x; x = ain[i];",
            "80 00 00 00 00 08 39 98 00 00 A0 01 00 51"],
        ["bit store", "int x; x.3 = 1;", "00 00 01 21 00 30 00 51"],
        ["bit 20 of a long is bit 4 of its second register", "long a; long b; int x; x = b.20;",
            "20 20 40 03 A0 04 00 51"],
        ["compound subtraction loads the variable first", "int x; x -= 3;", "80 00 00 00 00 03 36 A0 00 00 51"],
        ["compound addition loads the value first", "int x; x += 3;", "00 00 03 80 00 00 35 A0 00 00 51"],
        ["delay in the main program", "delay(100);", "00 00 64 52 00 53 51"],
        ["delay in a task", "task { delay(100); }", "54 00 00 0E 00 55 00 00 64 52 00 14 53 56 51"],
        ["log passes addresses and the count",
            "telemetry int a; attribute int b; log(a, b);", "00 00 01 00 00 00 00 00 02 52 0A 53 51"],
        ["while loop", "int i; while (i < 10) { i++; }",
            "80 00 00 00 00 0A 45 12 00 17 80 00 00 00 00 01 35 A0 00 00 10 00 00 51"],
        ["for loop", "int i; int s; for (i = 0; i < 3; i++) s += i;",
            "00 00 00 A0 00 00 80 00 00 00 00 03 45 12 00 27 80 00 00 80 01 00 35 A0 01 00"
            + " 80 00 00 00 00 01 35 A0 00 00 10 00 06 51"],
        ["if with else", "int a; if (a == 1) a = 2; else a = 3;",
            "80 00 00 00 00 01 42 12 00 13 00 00 02 A0 00 00 10 00 19 00 00 03 A0 00 00 51"],
        ["function with locals and a 32-bit parameter",
            "int r; function add(int a, long b) { long c; c = a + b; return c; } r = add(1, 2);",
            "10 00 1A 57 00 06 F2 01 00 F2 02 20 F0 01 00 F0 02 20 35 F2 04 20 F0 04 20 58"
            + " 00 00 02 00 00 01 13 00 03 A0 00 00 51"],
        ["a void function gets its closing return and its call no POP", "function f() { delay(1); } f();",
            "10 00 0F 57 00 01 55 00 00 01 52 00 14 53 58 13 00 03 51"],
        ["element bit store with a reduced index", "int a[4]; int i; a[i].2 = 1;",
            "00 00 01 80 04 00 00 00 04 39 23 00 20 00 51"],
        ["element of a two-dimensional array", "int m[2, 3]; m[1, 2] = 7;",
            "00 00 07 00 00 02 00 00 01 00 00 03 37 35 B0 00 00 51"],
        ["compound update of a two-dimensional element", "int m[2, 3]; int r; m[r, 0] += 5;",
            "00 00 00 80 06 00 00 00 02 39 00 00 03 37 35 04 90 00 00 00 00 05 35 05 B0 00 00 51"],
        ["element increment", "int a[3]; a[2]--;", "00 00 02 04 90 00 00 00 00 01 36 05 B0 00 00 51"],
        ["array initialiser", "long v[2] = {1, -1};", "00 00 01 C0 00 20 01 FF FF 03 FF FF C0 02 20 51"],
        ["log of a 32-bit telemetry element", "telemetry long t[3]; int i; log(t[i]);",
            "80 06 00 00 00 03 39 00 00 02 37 00 00 00 35 00 00 01 52 0A 53 51"],
        ["alias of a two-dimensional element", "int m[2, 3]; alias e as m[1, 2]; e = 1;", "00 00 01 A0 05 00 51"],
        ["one-bit alias read", "int x; int y; alias b as x.5; y = b;", "20 00 50 00 A0 01 00 51"],
        ["constant as a value and as a dimension", "const N = 3; int a[N]; a[0] = N;",
            "00 00 03 00 00 00 B0 00 00 51"],
        ["global at address 1500", "int pad[1500]; int x; x = x;", "85 DC 00 A5 DC 00 51"],
        ["capped builtins number their instances",
            "float f; f = flow(1, 2, 3); f = flow(1, 2, 3);",
            "00 00 03 00 00 02 00 00 01 00 00 00 52 0F A0 00 40"
            + " 00 00 03 00 00 02 00 00 01 00 00 01 52 0F A0 00 40 51"],
    ];
    for (const [name, source, expected] of cases) {
        it(name, () => assert.equal(hex(compiled(source).bytecode), compact(expected)));
    }

    it("compiles the same source to the same bytes every time", () => {
        const source = "float f; f = flow(1, 2, 3); task { delay(5); }";
        const first = hex(compiled(source).bytecode);
        compiled("float g; g = flow(0, 0, 0); g = flow(0, 0, 0);");
        assert.equal(hex(compiled(source).bytecode), first);
    });
});

describe("listing and statistics", () => {
    it("lists offset, bytes and text, then the byte count", () => {
        assert.deepEqual(compiled("int x; x = 5;").listing, [
            "0     00 00 05       LDL 5",
            "3     A0 00 00       ST x(0)",
            "6     51             END",
            "Instruction count = 7",
        ]);
    });

    it("shows an empty program with zero percentages", () => {
        const result = compiled("");
        assert.deepEqual(result.listing, ["0     51             END", "Instruction count = 1"]);
        assert.deepEqual(result.stats, { asmBytes: 1, asmPercent: 0, variablesPercent: 0 });
    });

    it("rounds the percentages half up", () => {
        // 39 ulongs take 78 of 2000 registers: 3.9 %; 10 of 2000 would be 0.5 %.
        assert.equal(compiled(repeat(39, (i) => `ulong v${i};`)).stats.variablesPercent, 4);
        assert.equal(compiled("int a[10];").stats.variablesPercent, 1);
        assert.equal(compiled("int a[9];").stats.variablesPercent, 0);
    });

    it("names the functions, jumps and tasks it patches", () => {
        const lines = compiled("int r; function f() { return 1; } r = f(); task { r = 2; }").listing;
        assert.deepEqual(lines.slice(0, 4), [
            "0     10 00 0A       JMP [func_end f] 10",
            "3     57 00 01       ALLOC 1 [f]",
            "6     00 00 01       LDL 1",
            "9     58             RETURNF [f]",
        ]);
        assert.ok(lines.includes("10    13 00 03       CALL f(3)"));
        assert.ok(lines.includes("16    54 00 00 1C 01 TASK 0 [end=28] [pool=1]"));
        assert.ok(lines.includes("27    56             TASK 0 END"));
    });

    it("gives each task a local pool after the main program's and the earlier tasks'", () => {
        const result = compiled([
            "function g() { int a; a = 1; }",
            "function f() { int a, b; g(); }",
            "f();",
            "task { g(); }",
            "task { delay(1); }",
        ].join("\n"));
        const pools = result.listing.filter((line) => line.includes("[pool=")).map((line) => /pool=(\d+)/.exec(line)[1]);
        assert.deepEqual(pools, ["5", "7"]);
    });

    // Walking every path of such a chain takes seconds from about 35 functions on.
    it("works out the pool of a long chain of functions that each call two others at once", () => {
        const functions = ["int r;", "function f0() { r = f0(); return 1; }", "function f1() { f0(); return 1; }"];
        for (let i = 2; i < 38; i++) functions.push(`function f${i}() { f${i - 1}(); f${i - 2}(); return 1; }`);
        const started = performance.now();
        const { listing } = compiled(`${functions.join("\n")}\nf37();\ntask { }`);
        assert.ok(performance.now() - started < 3000);
        assert.match(listing.find((line) => line.includes("TASK 0 [")), /\[pool=38\]$/);
    });
});

describe("result tables", () => {
    it("lays out the result's fields in their order, on success and on failure", () => {
        const fields = ["success", "bytecode", "sourceCompressed", "errors", "warnings", "minFirmwareVersion", "named",
            "calendar", "slaves", "queries", "aliases", "variables", "stats", "listing"];
        const result = compiled("int x; alias a as x; x = 1;");
        assert.deepEqual(Object.keys(result), fields);
        assert.deepEqual(Object.keys(compile("x = 1;")), fields);
        assert.deepEqual(Object.keys(result.stats), ["asmBytes", "asmPercent", "variablesPercent"]);
        assert.deepEqual(Object.keys(result.aliases[0]),
            ["address", "varType", "bit", "name", "system", "inputRegister", "modbusAddress"]);
        assert.deepEqual(Object.keys(result.variables[0]), ["name", "varType", "address", "length", "rows", "columns", "readOnly"]);
    });

    it("gives globals the device register 1000 + address", () => {
        const { aliases } = compiled("long x; int y; alias ax as x; alias ay as y;");
        assert.deepEqual(aliases.map(({ modbusAddress }) => modbusAddress), [1000, 1002]);
    });

    it("packs globals from address 0, the names of one list last first", () => {
        const { variables } = compiled("int a, b; long x; int y;");
        assert.deepEqual(variables.map(({ name, address }) => [name, address]), [["b", 0], ["a", 1], ["x", 2], ["y", 4]]);
    });

    it("describes aliases of system variables", () => {
        const { aliases } = compiled("alias t as ain[3];");
        assert.deepEqual(aliases, [{
            address: 3, varType: 0, bit: -1, name: "t", system: true, inputRegister: true, modbusAddress: 0,
        }]);
    });

    it("builds slave and query records and makes read queries read-only", () => {
        const result = compiled([
            "slave(modbus_rs485_ext1, 5, 10, BIG_ENDIAN) {",
            "  int level = query(holding_registers, 100, r);",
            "  float temps[2] = query(input_registers, 200);",
            "}",
            "slave(modbus_tcp_modem, 192.168.1.50, 5020, 7, 10, big_endian) { int v = query(coils, 0, w); }",
            "slave(ble, 0A1B2C3D4E5F, 0) { float t = query(efento, temperature); }",
            "slave(sdi12_ext1, a, 30) { float s = query(sdi12, 2); }",
        ].join("\n"));
        assert.deepEqual(result.slaves, [
            { iface: 3, slaveId: 5, period: 10, encoding: 1, ip: [0, 0, 0, 0, 0, 0], port: 502 },
            { iface: 2, slaveId: 7, period: 10, encoding: 1, ip: [192, 168, 1, 50, 0, 0], port: 5020 },
            { iface: 5, slaveId: 1, period: 0, encoding: 0, ip: [0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F], port: 502 },
            { iface: 6, slaveId: 97, period: 30, encoding: 0, ip: [0, 0, 0, 0, 0, 0], port: 502 },
        ]);
        assert.deepEqual(result.queries, [
            { slaveIndex: 0, block: 3, offset: 100, length: 1, varType: 0x04, address: 0 },
            { slaveIndex: 0, block: 2, offset: 200, length: 4, varType: 0x44, address: 1 },
            { slaveIndex: 1, block: 0, offset: 0, length: 1, varType: 0x08, address: 5 },
            { slaveIndex: 2, block: 4, offset: 1, length: 2, varType: 0x44, address: 6 },
            { slaveIndex: 3, block: 0, offset: 2, length: 2, varType: 0x44, address: 8 },
        ]);
        assert.deepEqual(result.variables.map(({ name, readOnly }) => [name, readOnly]),
            [["level", true], ["temps", true], ["v", false], ["t", true], ["s", true]]);
    });

    it("keeps the declared type in named records and gives calendar records no default", () => {
        const result = compiled([
            "slave(modbus_rs485_ext2, 1, 5, little_endian) { telemetry int q = query(inputs, 3); }",
            "calendar int c = 5;",
            "shared float m[2, 3];",
        ].join("\n"));
        assert.deepEqual(result.named, [
            { address: 0, varType: 1, length: 1, rows: 1, columns: 1, name: "q" },
            { address: 2, varType: 0x43, length: 6, rows: 2, columns: 3, name: "m" },
        ]);
        assert.deepEqual(result.calendar, [{ address: 1, varType: 12, length: 1, defaultValue: 0, name: "c" }]);
        assert.equal(hex(result.bytecode), compact("00 00 05 C0 01 0C 51"));
    });
});

describe("named keys", () => {
    it("warns once per colliding pair and still compiles", () => {
        const result = compile("telemetry int a1;\ntelemetry int a[2];\ntelemetry int a1x;");
        assert.equal(result.success, true);
        assert.deepEqual(result.warnings, [{
            message: "'a1' y 'a[1]' generan el mismo nombre 'a1' en el equipo. Con ese nombre se identifican en "
                + "telemetría y atributos (y, si son static, se guardan en flash), así que una puede pisar o leer "
                + "el valor de la otra. Conviene renombrar una de las dos.",
            line: 2,
        }]);
    });

    it("reports only the first colliding element of a pair", () => {
        const { warnings } = compile("telemetry int b1[2];\nattribute int b[12];");
        assert.equal(warnings.length, 1);
        assert.match(warnings[0].message, /^'b1\[0\]' y 'b\[10\]' generan el mismo nombre 'b10' /);
        assert.equal(warnings[0].line, 2);
    });

    const firmware = [
        ["static scalar with a 16-character name", "static int abcdefghijklmnop;", 5003],
        ["static scalar with a 15-character name", "static int abcdefghijklmno;", 0],
        ["static array whose element keys grow past 15 characters", "static int abcdefghijklmn[12];", 5003],
        ["telemetry array with long keys", "telemetry int abcdefghijklmno[11];", 0],
    ];
    for (const [name, source, version] of firmware) {
        it(`requires firmware ${version}: ${name}`, () => assert.equal(compiled(source).minFirmwareVersion, version));
    }
});

describe("declaration and code errors", () => {
    const cases = [
        ["declaration after a statement", "int x; x = 1;\nint y;",
            [["No se pueden declarar variables después de las sentencias", 2]]],
        ["const after a statement is accepted", "int x; x = 1;\nconst K = 2;", []],
        ["array of one without initialiser is accepted", "int a[1];", []],
        ["modbus TCP as the first slave is accepted",
            "slave(modbus_tcp_lan, 10.0.0.1, 502, 1, 10, little_endian) { int v = query(coils, 0, r); }", []],
        ["calendar without initialiser", "calendar int c;", [["Las variables calendario deben inicializarse", 1]]],
        ["calendar array", "calendar int c[2] = {1, 2};", [["Las variables calendario no pueden ser arrays", 1]]],
        ["initialised array of one", "int a[1] = {5};", [["El tamaño del array debe ser mayor a 1", 1]]],
        ["initialiser count", "int a[3] = {1, 2};",
            [["Tamaño del array no coincide con los valores de inicialización", 1]]],
        ["reserved names", "int delay;\nint LED_ON;\nint ain;", [
            ["'delay' es un nombre reservado", 1], ["'LED_ON' es un nombre reservado", 2],
            ["'ain' es un nombre reservado", 3]]],
        ["same name", "int a;\nfloat a;", [["Ya existe una variable con el nombre 'a'", 2]]],
        ["unknown dimension", "int a[N];", [["Constante 'N' no declarada", 1]]],
        ["bit out of range in an alias", "int x;\nalias b as x.16;", [["Bit '16' fuera de rango", 2]]],
        ["alias index out of range", "int v[5];\nalias e as v[5];", [["Índice de array fuera de rango", 2]]],
        ["modbus TCP as ninth slave",
            `${repeat(8, (i) => `slave(sdi12_ext1, a, 1) { float s${i} = query(sdi12, 0); }`)}\n`
            + "slave(modbus_tcp_lan, 10.0.0.1, 502, 1, 10, little_endian) { int v = query(coils, 0, r); }",
            [["Los esclavos modbus TCP no pueden tener índice mayor o igual que 8. El índice actual es 8", 9]]],
        ["polling period 0", "slave(modbus_rs485_ext1, 1, 0, little_endian) { int v = query(coils, 0, r); }",
            [["El período de polling no puede ser 0", 1]]],
        ["invalid IP", "slave(modbus_tcp_lan, 192.168.1.300, 502, 1, 10, little_endian) { int v = query(coils, 0, r); }",
            [["Dirección IP inválida", 1]]],
        ["access mode", "slave(modbus_rs485_ext1, 1, 10, little_endian) { int v = query(coils, 0, rw); }",
            [["Modo de acceso inválido (usar r o w)", 1]]],
        ["efento type", "slave(ble, 0A1B2C3D4E5F, 0) { uint t = query(efento, temperature); }",
            [["Esta medición Efento requiere float", 1]]],
        ["query for another kind of slave", "slave(modbus_rs485_ext1, 1, 10, little_endian) { float f = query(fuellevel); }",
            [["Tipo de query inválido para esclavo Modbus", 1]]],
        ["unknown interface", "slave(can_bus, 1, 10) { int v = query(coils, 0, r); }",
            [["Interfaz de esclavo desconocida", 1]]],
        ["interface named like an inherited property", "slave(constructor, 1, 10) { int v = query(coils, 0, r); }\n"
            + "slave(__proto__, 1, 10) { int w = query(coils, 0, r); }",
            [["Interfaz de esclavo desconocida", 1], ["Interfaz de esclavo desconocida", 2]]],
        ["efento measure named like an inherited property",
            "slave(ble, 0A1B2C3D4E5F, 0) { float t = query(efento, constructor); }", [["Medición Efento inválida", 1]]],
        ["query block named like an inherited property",
            "slave(sdi12_ext1, a, 30) { float s = query(toString, 1); }",
            [["Tipo de query inválido para este tipo de esclavo", 1]]],
        ["assignment to a read query", "slave(modbus_rs485_ext1, 1, 10, little_endian) { int v = query(inputs, 0); }\nv = 1;",
            [["Variable 'v' es de solo lectura", 2]]],
        ["increment of a system input", "ain[0]++;", [["Variable 'ain' es de solo lectura", 1]]],
        ["assignment to a system input", "ain[0] = 1;", [["Variable 'ain' es de solo lectura", 1]]],
        ["assignment to a constant", "const K = 1;\nK = 2;", [["No se puede modificar la constante 'K'", 2]]],
        ["whole array as a value", "int a[2]; int m[2, 2]; int x;\nx = a;\nx = m;",
            [["'a' es un array; se requiere índice", 2], ["'m' es un array 2D; se requieren 2 índices", 3]]],
        ["bit store out of range", "int x;\nx.16 = 1;", [["Bit '16' fuera de rango", 2]]],
        ["unknown variable and function", "x = 1;\ny();", [["Variable 'x' no declarada", 1], ["Función 'y' no declarada", 2]]],
        ["parameter count", "set_output(1);",
            [["Función 'set_output': se esperaban 2 parámetros, se recibieron 1", 1]]],
        ["log of a plain variable", "int a;\nlog(a);",
            [["'a' no es telemetría ni atributo; no se puede usar en log/report", 2]]],
        ["return outside a function", "return;", [["No se puede usar return fuera de una función", 1]]],
        ["call before the declaration", "f();\nfunction f() { }", [["Función 'f' no declarada", 1]]],
        ["ninth flow", `float f;\n${repeat(9, () => "f = flow(1, 2, 3);")}`,
            [["Función 'flow': demasiadas llamadas (máximo 8)", 10]]],
        ["syntax errors alone", "int x;\nx = 1\ny = 2;\nz = 3;", [["mismatched input 'y' expecting ';'", 2]]],
    ];
    for (const [name, source, expected] of cases) {
        it(name, () => assert.deepEqual(errorsOf(source).map(({ message, line }) => [message, line]), expected));
    }

    it("gives the failure result its empty fields and keeps the warnings", () => {
        const result = compile("telemetry int a1;\ntelemetry int a[2];\nx = 1;");
        assert.equal(result.success, false);
        assert.equal(result.bytecode.length, 0);
        assert.equal(result.warnings.length, 1);
        assert.deepEqual([result.named, result.variables, result.listing], [[], [], []]);
        assert.deepEqual(result.stats, { asmBytes: 0, asmPercent: 0, variablesPercent: 0 });
    });
});

describe("limits", () => {
    it("fills the variable memory exactly and refuses one register more", () => {
        const full = repeat(1000, (i) => `ulong v${i};`);
        assert.equal(compiled(full).stats.variablesPercent, 100);
        assert.deepEqual(errorsOf(`${full}\nint extra;`), [{ message: "Memoria de variables insuficiente", line: 1001 }]);
    });

    it("refuses the 51st named and the 21st calendar variable", () => {
        assert.deepEqual(errorsOf(repeat(51, (i) => `telemetry int t${i};`)),
            [{ message: "Demasiadas variables nombradas (máximo 50)", line: 51 }]);
        assert.deepEqual(errorsOf(repeat(21, (i) => `calendar int c${i} = 1;`)),
            [{ message: "Demasiadas variables calendario (máximo 20)", line: 21 }]);
    });

    const tooLong = "El nombre de las variables de tipo telemetry, attribute y shared tienen un largo máximo de 17 "
        + "caracteres. En el caso que sean arrays, es 1 o 2 caracteres menor dependiendo del tamaño del array.";
    const names = [
        ["scalar", "", 17],
        ["array of 10", "[10]", 16],
        ["array of 11", "[11]", 15],
        ["array of 100", "[100]", 15],
        ["array of 101", "[101]", 14],
        ["two-dimensional array", "[20, 10]", 16],
    ];
    for (const [shape, dimensions, longest] of names) {
        it(`accepts telemetry names of ${longest} characters and no more: ${shape}`, () => {
            assert.deepEqual(errorsOf(`telemetry int ${"n".repeat(longest)}${dimensions};`), []);
            assert.deepEqual(errorsOf(`telemetry int ${"n".repeat(longest + 1)}${dimensions};`), [{ message: tooLong, line: 1 }]);
        });
    }

    it("refuses static and calendar names longer than 17 characters", () => {
        assert.deepEqual(errorsOf(`static int ${"s".repeat(17)};\nstatic int ${"s".repeat(18)};`), [{
            message: "El nombre de las variables de tipo static tienen un largo máximo de 17 caracteres.", line: 2,
        }]);
        assert.deepEqual(errorsOf(`calendar int ${"c".repeat(18)} = 1;`), [{
            message: "El nombre de las variables de tipo calendar tienen un largo máximo de 17 caracteres.", line: 1,
        }]);
    });

    it("allows 16 tasks and refuses 17 at line -1", () => {
        assert.equal(compile(repeat(16, () => "task { }")).success, true);
        assert.deepEqual(errorsOf(repeat(17, () => "task { }")), [{ message: "Demasiadas tareas (máximo 16)", line: -1 }]);
    });

    // "x = 1;" takes 6 bytes and "x = !1;" 7; END adds one.
    it("accepts a program of exactly 8000 bytes and refuses 8001 at line -1", () => {
        const program = (sixes, sevens) => `int x;\n${repeat(sixes, () => "x = 1;")}\n${repeat(sevens, () => "x = !1;")}`;
        assert.equal(compiled(program(1332, 1)).stats.asmBytes, 8000);
        assert.equal(compiled(program(1332, 1)).stats.asmPercent, 100);
        assert.deepEqual(errorsOf(program(1331, 3)), [{ message: "Memoria de programa insuficiente", line: -1 }]);
    });
});

// A function that returns a value must not reach its end, where its caller
// would take a value never pushed; a condition of integers and constants that
// every reading of the device agrees on is always or never taken, and code
// after an endless loop is never reached.
// [name, body of f(int a) beside a global g, bytes, or null for "compiles",
// or the refusal's line].
describe("function bodies whose end can or cannot be reached", () => {
    const source = (body) => `int g;\nfunction f(int a) {\n  ${body}\n}`;
    const fallsThrough = "La función 'f' puede llegar al final sin pasar por un return; agregá un return al final";
    const stepUntilFour = "{ if (a > 3) return 1; a = a + 1; }";
    const cases = [
        ["while (1)", `while (1) ${stepUntilFour}`, null],
        ["while (2)", `while (2) ${stepUntilFour}`, null],
        ["a hexadecimal condition", `while (0x1) ${stepUntilFour}`, null],
        ["a condition in two parentheses", `while ((1)) ${stepUntilFour}`, null],
        ["a negated condition", `while (-1) ${stepUntilFour}`, null],
        ["not zero", `while (!0) ${stepUntilFour}`, null],
        ["a comparison of numbers", `while (1 == 1) ${stepUntilFour}`, null],
        ["arithmetic and logic over numbers",
            `while ((3 - 2) * 4 > 2 && !(8 % 4 != 0) && 6 / 3 == 2 && -2147483647 - 1 != 0) ${stepUntilFour}`, null],
        ["a built-in constant", `while (LED_ON) ${stepUntilFour}`, null],
        // Past the signed range a number's value is not sure, but one whose 32
        // bits are not all zero is not zero on any reading, nor is its negation.
        ["a negation past the signed range", `while (-(-2147483647 - 1)) ${stepUntilFour}`, null],
        ["a number past the signed range", `while (0x80000000) ${stepUntilFour}`, null],
        ["a number past 32 bits", `while (4294967297) ${stepUntilFour}`, null],
        ["the least number, negated as written", `while (-2147483648) ${stepUntilFour}`, null],
        ["a for loop without an end", "for (a = 0; 1; a++) { if (a > 3) return 1; }", null],
        ["a loop that only returns", "while (1) return a;",
            "10 00 17 57 00 02 F2 01 00 00 00 01 12 00 16 F0 01 00 58 10 00 09 58 51"],
        ["an early return before an endless loop", "return 1; while (1) { a = a + 1; }", null],
        ["nested endless loops", `while (1) { while (1) ${stepUntilFour} }`, null],
        ["an endless loop in each branch", `if (a) { while (1) ${stepUntilFour} } else { while (1) return 2; }`, null],
        ["an if always taken that returns", "if (1) return a;",
            "10 00 13 57 00 02 F2 01 00 00 00 01 12 00 13 F0 01 00 58 51"],
        ["an if that may not return", "if (a) return 1;", 3],
        ["an if that may not return, then a statement", "if (a) return 1; a = 2;", 3],
        ["a loop that may end", `while (a) ${stepUntilFour}`, 3],
        ["a loop never entered", "while (0) return 1;", 3],
        ["a loop on zero as a sum", `while (1 - 1) ${stepUntilFour}`, 3],
        ["a loop on a variable", `while (g) ${stepUntilFour}`, 3],
        ["a loop on a call", `while (abs(1)) ${stepUntilFour}`, 3],
        // Signed or unsigned, float or integer, wrapped or not, rounded which
        // way: the device's reading is not sure.
        ["a comparison with a negative number", `while (-1 > 0) ${stepUntilFour}`, 3],
        ["a float condition", `while (0.5) ${stepUntilFour}`, 3],
        ["a float under arithmetic", `while (0.5 + 0.5) ${stepUntilFour}`, 3],
        ["a float under logic", `while (1 || 0.5) ${stepUntilFour}`, 3],
        ["a float negated", `while (!0.0) ${stepUntilFour}`, 3],
        ["a sum past the signed range", `while (2147483647 + 1) ${stepUntilFour}`, 3],
        ["a product past the signed range", `while (65536 * 32768) ${stepUntilFour}`, 3],
        ["a number past 32 bits that are all zero", `while (4294967296) ${stepUntilFour}`, 3],
        ["a negation past the signed range compared", `while (-2147483648 == -2147483647 - 1) ${stepUntilFour}`, 3],
        ["a division that is not exact", `while (3 / 2) ${stepUntilFour}`, 3],
        ["a remainder of a division that is not exact", `while (7 % 2) ${stepUntilFour}`, 3],
        ["a division by zero", `while (1 / 0) ${stepUntilFour}`, 3],
    ];
    for (const [name, body, expected] of cases) {
        it(name, () => {
            if (expected === null) compiled(source(body));
            else if (typeof expected === "string") assert.equal(hex(compiled(source(body)).bytecode), compact(expected));
            else assert.deepEqual(errorsOf(source(body)), [{ message: fallsThrough, line: expected }]);
        });
    }

    it("reads a number the same written in the condition and through a constant", () => {
        const numbers = [
            ["-2147483648", null], ["-0x80000000", null], ["2147483648", null], ["0x80000000", null],
            ["4294967297", null], ["-5", null], ["4294967296", 3], ["0", 3], ["-0", 3],
        ];
        for (const [number, expected] of numbers) {
            const written = source(`while (${number}) ${stepUntilFour}`);
            const named = `const M = ${number};\n${source(`while (M) ${stepUntilFour}`)}`;
            const outcome = (line) => (expected === null ? [] : [{ message: fallsThrough, line }]);
            assert.deepEqual(errorsOf(written), outcome(expected), number);
            assert.deepEqual(errorsOf(named), outcome(expected + 1), `const M = ${number}`);
        }
    });

    it("takes a constant the program declares", () => {
        compiled(`const UNO = 1;\n${source(`while (UNO) ${stepUntilFour}`)}`);
        assert.deepEqual(errorsOf(`const CERO = 0;\n${source(`while (CERO) ${stepUntilFour}`)}`),
            [{ message: fallsThrough, line: 4 }]);
    });

    it("does not take a float constant, which the device may read as true or false", () => {
        assert.deepEqual(errorsOf("const Z = -0.0; function f(int a) { if (Z) return 1; }"), [{ message: fallsThrough, line: 1 }]);
        assert.deepEqual(errorsOf(`const H = 0.5;\n${source(`while (H) ${stepUntilFour}`)}`),
            [{ message: fallsThrough, line: 4 }]);
    });

    // A jump to the end of the body must land on a return, not on the code
    // after the function.
    it("closes a body without a value whose last return is conditional", () => {
        assert.deepEqual(compiled(source("g = a; if (a > 3) return;")).listing.slice(-5), [
            "22    12 00 1A       JMPCN 26",
            "25    58             RETURNF",
            "26    58             RETURNF [f]",
            "27    51             END",
            "Instruction count = 28",
        ]);
        assert.equal(hex(compiled(source("g = a; return;")).bytecode), compact("10 00 10 57 00 02 F2 01 00 F0 01 00 A0 00 00 58 51"));
    });
});

describe("programs refused because their code would misbehave on the device", () => {
    const cases = [
        ["a return without a value in a function that returns one", "function f(int c) {\n  if (c) return;\n  return 1;\n}",
            "La función 'f' devuelve un valor en otros return; este return también debe devolver uno", 2],
        ["delay inside an expression", "int y;\ny = delay(5) + 1;",
            "La función 'delay' no devuelve un valor; no se puede usar dentro de una expresión", 2],
        ["wait as an argument", "debug(wait(1, 10));",
            "La función 'wait' no devuelve un valor; no se puede usar dentro de una expresión", 1],
        ["increment used as a value", "int x; int y;\ny = x++;",
            "El incremento de 'x' no devuelve un valor; escribilo como sentencia aparte", 2],
        ["literal index past the end", "int a[5];\na[5] = 1;", "Índice de array fuera de rango", 2],
        ["literal column past the end", "int m[2, 3]; int x;\nx = m[0, 3];", "Índice de array fuera de rango", 2],
        ["literal index read past the end", "int a[2]; int x;\nx = a[2];", "Índice de array fuera de rango", 2],
        ["store through a one-bit alias", "int x;\nalias b as x.3;\nb = 1;",
            "'b' es un alias de un bit: asignarle un valor escribiría el registro entero; asigná el bit en la variable original", 3],
        ["increment through a one-bit alias", "int x;\nalias b as x.3;\nb++;",
            "'b' es un alias de un bit: asignarle un valor escribiría el registro entero; asigná el bit en la variable original", 3],
        ["alias of a one-bit alias", "int x;\nalias b as x.3;\nalias c as b;",
            "'b' es un alias de un bit; declará el alias sobre la variable original", 3],
        ["alias of a two-dimensional array with one index", "int m[2, 3];\nalias e as m[1];",
            "'m' es un array 2D; se requieren 2 índices", 2],
        ["alias of a local", "function f(int p) {\n  alias q as p;\n}",
            "'p' es una variable local: un alias suyo apuntaría a la memoria de las variables globales", 2],
        ["bit 16 of a long in a one-bit alias", "long x;\nalias b as x.20;",
            "Bit '20' fuera de rango: en arrays y alias de bit solo se pueden usar los bits 0 a 15", 2],
        ["bit 16 of a long array element", "long a[2]; int y;\ny = a[0].20;",
            "Bit '20' fuera de rango: en arrays y alias de bit solo se pueden usar los bits 0 a 15", 2],
        ["bit past an int array element", "int a[2];\na[1].16 = 1;", "Bit '16' fuera de rango", 2],
        ["polling period past one byte", "slave(modbus_rs485_ext1, 1, 300, little_endian) { int v = query(coils, 0, r); }",
            "Valor '300' fuera de rango (0 a 255)", 1],
        ["slave id that is no number", "slave(morva_rs485_ext1, ID, 10) { float v = query(fuellevel); }",
            "Valor inválido 'ID'", 1],
        ["port past 16 bits", "slave(modbus_tcp_lan, 10.0.0.1, 70000, 1, 10, little_endian) { int v = query(coils, 0, r); }",
            "Valor '70000' fuera de rango (0 a 65535)", 1],
        ["hexadecimal register offset", "slave(modbus_rs485_ext1, 1, 10, little_endian) { int v = query(coils, 0x10, r); }",
            "Valor inválido '0x10'", 1],
        ["query longer than its length byte", "slave(modbus_rs485_ext1, 1, 10, little_endian) { long v[128] = query(holding_registers, 0, r); }",
            "La query ocupa 256 registros (máximo 255)", 1],
        ["named array with more elements than its record holds", "telemetry int big[256];",
            "La variable 'big' tiene más de 255 elementos (máximo para variables nombradas)", 1],
        ["a name among the initial values", "int a[2] = {LED_ON, 2};", "Valor inválido 'LED_ON'", 1],
        ["locals past the slot space", "function f() {\n  long a[128];\n}", "Memoria de variables locales insuficiente", 2],
        ["nested function", "function f() {\n  function g() { }\n}", "No se puede declarar la función 'g' dentro de otra función", 2],
    ];
    for (const [name, source, message, line] of cases) {
        it(name, () => assert.deepEqual(errorsOf(source), [{ message, line }]));
    }

    it("refuses task pools past the local slot space at line -1", () => {
        const source = "function f() { long a[120]; }\nf();\ntask { f(); }\ntask { f(); }";
        assert.deepEqual(errorsOf(source), [{ message: "Memoria de variables locales insuficiente", line: -1 }]);
    });

    const sound = [
        ["both branches return", "function f(int c) { if (c) return 1; else return 2; }"],
        ["a loop whose body returns", "function f(int c) { while (c) { return; } }"],
        ["the last element and last bit", "int a[5]; long l[2]; a[4].15 = 1; l[1].15 = 1;"],
        ["an alias of the top bit a bit field holds", "long x; alias b as x.15;"],
        ["byte-sized slave fields", "slave(modbus_rs485_ext1, 255, 255, little_endian) { int v[255] = query(coils, 65535, r); }"],
        ["a named array of 255 elements", "telemetry int big[255];"],
        ["initial values of every numeric form", "float a[4] = {-1, 2.5, 0x1F, -0.5};"],
        ["locals filling the slot space", "function f() { int a[255]; }"],
    ];
    for (const [name, source] of sound) {
        it(`still compiles ${name}`, () => compiled(source));
    }
});

// Each refused program next to the sound one closest to it, which keeps its
// exact bytes: [name, source, bytes or [[message, line], ...]].
describe("refusing what would misbehave and nothing sound", () => {
    const twoIndexOfOneRow = (name, columns) => `'${name}' se declaró con valores iniciales o como query y se guarda `
        + `como una sola fila; accedé a sus elementos con un índice: ${name}[fila * ${columns} + columna]`;
    const bitOfBitAlias = "'f' es un alias de un bit; usalo sin índice ni bit, o tomá el bit en la variable original";
    const noValue = (name) => `La función '${name}' no devuelve un valor; no se puede usar dentro de una expresión`;
    const modbusQuery2D = "slave(modbus_rs485_ext1, 1, 10, little_endian) { int q[2,3] = query(holding_registers, 0, r); }";
    const cases = [
        // A literal index through an alias of a whole array reaches that array.
        ["literal store through an alias of an array", "int x; int v[4]; alias t as v; t[2] = 5;", "00 00 05 00 00 02 B0 01 00 51"],
        ["literal read through an alias of an array", "int x; int v[4]; alias t as v; x = t[3];", "00 00 03 90 01 00 A0 00 00 51"],
        ["literal read through an alias of a system array", "int x; alias entradas as ain; x = entradas[3];",
            "00 00 03 98 00 00 A0 00 00 51"],
        ["a variable index through an alias is reduced over the aliased array", "int x; int i; int v[4]; alias t as v; x = t[i];",
            "80 01 00 00 00 04 39 90 02 00 A0 00 00 51"],
        ["a variable index through an alias of an element is reduced to the array's end",
            "int x; int i; int v[4]; alias e as v[1]; x = e[i];", "80 01 00 00 00 03 39 90 03 00 A0 00 00 51"],
        ["literal index past the aliased array", "int v[4]; alias t as v;\nt[4] = 5;", [["Índice de array fuera de rango", 2]]],
        ["literal index from an alias of an element to the array's end", "int x; int v[4]; alias e as v[1]; x = e[2];",
            "00 00 02 90 02 00 A0 00 00 51"],
        ["literal index from an alias of an element past the array's end", "int x; int v[4]; alias e as v[1];\nx = e[3];",
            [["Índice de array fuera de rango", 2]]],
        // Two indices through an alias of a whole array address that array's rows and columns.
        ["two indices through an alias of a two-dimensional array", "int x; int i; int j; int m[3,4]; alias t as m; x = t[i, j];",
            "80 02 00 00 00 04 39 80 01 00 00 00 03 39 00 00 04 37 35 90 03 00 A0 00 00 51"],
        ["two indices through an alias of that alias", "int i; int j; int m[3,4]; alias t as m; alias u as t; u[i, j] = 5;",
            "00 00 05 80 01 00 00 00 04 39 80 00 00 00 00 03 39 00 00 04 37 35 B0 02 00 51"],
        ["two indices through an alias of an initialised two-dimensional array",
            "int i; int m[2,2] = {1,2,3,4}; alias t as m;\nt[i,1] = 5;", [[twoIndexOfOneRow("m", 2), 2]]],

        // Only the pools of tasks that call functions must fit.
        ["a task that calls nothing after the main program's calls filled the pool",
            "int x; function f(int a){int b[254]; return a;} x = f(1); task { x = 2; }",
            "10 00 0D 57 01 00 F2 01 00 F0 01 00 58 00 00 01 13 00 03 A0 00 00 54 00 00 22 00 00 00 02 A0 00 00 56 51"],
        ["a task that calls a function after the pool is full",
            "int x; function f(int a){int b[254]; return a;} x = f(1); task { x = f(2); }",
            [["Memoria de variables locales insuficiente", -1]]],

        // The value of a call used in an expression must be there.
        ["a function without a return value used as a value", "int x;\nfunction t(int a){ x = a; }\nx = t(1);", [[noValue("t"), 3]]],
        ["a function with a return value used as a value", "int x; function t(int a){ return a; } x = t(1);",
            "10 00 0D 57 00 02 F2 01 00 F0 01 00 58 00 00 01 13 00 03 A0 00 00 51"],
        ["a function that returns a value on every path",
            "int x; function f(int c) { if (c) return 1; x = 2; return 0; } x = f(1);",
            "10 00 1D 57 00 02 F2 01 00 F0 01 00 12 00 13 00 00 01 58 00 00 02 A0 00 00 00 00 00 58 00 00 01 13 00 03 A0 00 00 51"],
        ["a function that returns no value on every path", "function f(int c) { if (c) return; delay(1); } f(0);",
            "10 00 19 57 00 02 F2 01 00 F0 01 00 12 00 10 58 55 00 00 01 52 00 14 53 58 00 00 00 13 00 03 51"],
        ["a function's own call used as a value of a function without one", "int x; function g(int n){\nx = g(n); }",
            [[noValue("g"), 2]]],

        // A function's own call as a statement got no POP: it must leave nothing.
        ["a recursive call as a statement of a function that returns a value",
            "function f(int n){\n if (n > 0) f(n - 1);\n return n; }",
            [["La llamada a 'f' deja en la pila el valor que devuelve; asigná el resultado a una variable "
                + "(por ejemplo, x = f(...);)", 2]]],
        ["a recursive call whose result is assigned", "int r; function f(int n){ if (n > 0) r = f(n - 1); return n; }",
            "10 00 24 57 00 02 F2 01 00 F0 01 00 00 00 00 40 12 00 20 F0 01 00 00 00 01 36 13 00 03 A0 00 00 F0 01 00 58 51"],
        ["a recursive call as a statement of a function without a return value",
            "int x; function g(int n){ if (n > 0) g(n - 1); x = n; }",
            "10 00 24 57 00 02 F2 01 00 F0 01 00 00 00 00 40 12 00 1D F0 01 00 00 00 01 36 13 00 03 F0 01 00 A0 00 00 58 51"],

        // Initialised and query arrays are one row whatever dimensions were written.
        ["two indices of an initialised two-dimensional array", "int i; int m[2,2] = {1,2,3,4};\nm[i,1] = 5;",
            [[twoIndexOfOneRow("m", 2), 2]]],
        ["two literal indices of an initialised two-dimensional array", "int m[2,2] = {1,2,3,4};\nm[1,1] = 5;",
            [[twoIndexOfOneRow("m", 2), 2]]],
        ["an alias with two indices of an initialised two-dimensional array", "int m[2,2] = {1,2,3,4};\nalias a as m[1,1];",
            [[twoIndexOfOneRow("m", 2), 2]]],
        ["two indices of a local initialised two-dimensional array",
            "function f(int i) {\n  int m[2,2] = {1,2,3,4};\n  return m[i,1]; }", [[twoIndexOfOneRow("m", 2), 3]]],
        ["two indices of a two-dimensional query", `int x; int i;\n${modbusQuery2D}\nx = q[i, 0];`, [[twoIndexOfOneRow("q", 3), 3]]],
        ["one index of an initialised two-dimensional array", "int m[2,2] = {1,2,3,4}; m[3] = 5;",
            "00 00 01 C0 00 00 00 00 02 C0 01 00 00 00 03 C0 02 00 00 00 04 C0 03 00 00 00 05 00 00 03 B0 00 00 51"],
        ["an alias with one index of an initialised two-dimensional array", "int m[2,2] = {1,2,3,4}; alias a as m[3]; a = 5;",
            "00 00 01 C0 00 00 00 00 02 C0 01 00 00 00 03 C0 02 00 00 00 04 C0 03 00 00 00 05 A0 03 00 51"],
        ["one index of a two-dimensional query", `int x; int i; ${modbusQuery2D} x = q[i];`, "80 01 00 00 00 06 39 90 02 04 A0 00 00 51"],
        ["two literal indices of a two-dimensional array", "int m[2,2]; m[1,1] = 5;",
            "00 00 05 00 00 01 00 00 01 00 00 02 37 35 B0 00 00 51"],
        ["two indices of a two-dimensional array", "int i; int m[2,2]; m[i,1] = 5;",
            "00 00 05 00 00 01 80 00 00 00 00 02 39 00 00 02 37 35 B0 01 00 51"],

        // An index into no elements would be reduced modulo 0.
        ["an array of no elements", "int i;\nint v[0];", [["El tamaño del array debe ser mayor a 0", 2]]],
        ["a two-dimensional array of no elements", "int m[2, 0];", [["El tamaño del array debe ser mayor a 0", 1]]],
        ["a local array of no elements", "function f() {\n  int v[0]; }", [["El tamaño del array debe ser mayor a 0", 2]]],
        // Its uses are not reported again as undeclared; other names still are.
        ["an array of no elements, then its uses", "int i;\nint v[0];\nalias t as v;\nv[1] = 2;\ni = v[i] + t;\nv[0]++;\nt += 2;\nw = 1;",
            [["El tamaño del array debe ser mayor a 0", 2], ["Variable 'w' no declarada", 8]]],
        ["a local array of no elements, then its uses in and after its function",
            "function f(int i) {\n  int v[0];\n  v[i] = 1;\n  return v[0]; }\nv[0] = 1;",
            [["El tamaño del array debe ser mayor a 0", 2], ["Variable 'v' no declarada", 5]]],
        ["an initialised array of no elements, then its uses",
            "int i;\nint v[0] = {1, 2};\nalias t as v;\nv[1] = 2;\ni = v[i] + t;\nv[0]++;\nw = 1;",
            [["Tamaño del array no coincide con los valores de inicialización", 2], ["Variable 'w' no declarada", 7]]],
        ["an initialised local array of no elements, then its uses",
            "function f(int i) {\n  int v[0] = {1};\n  v[i] = 1;\n  return v[0]; }",
            [["Tamaño del array no coincide con los valores de inicialización", 2]]],
        ["an initialised array of one, then its uses", "int a[1] = {5};\na[0] = 1;",
            [["El tamaño del array debe ser mayor a 1", 1]]],
        ["an array of one element", "int i; int v[1]; i = v[i];", "80 00 00 00 00 01 39 90 01 00 A0 00 00 51"],

        // Bit reads are checked as bit writes are.
        ["a bit read past an int", "int x; int z;\nz = x.17;", [["Bit '17' fuera de rango", 2]]],
        ["another bit of a one-bit alias", "int x; int z; alias f as x.2;\nz = f.3;", [[bitOfBitAlias, 2]]],
        ["bit 0 of a one-bit alias", "int x; int z; alias f as x.2;\nz = f.0;", [[bitOfBitAlias, 2]]],
        ["an element of a one-bit alias", "int x; int z; alias f as x.2;\nz = f[0];", [[bitOfBitAlias, 2]]],
        ["the top bit of an int", "int x; int z; z = x.15;", "20 00 F0 00 A0 01 00 51"],
        ["bit 17 of a long, in its second register", "long l; int z; z = l.17;", "20 20 10 01 A0 02 00 51"],
        ["a one-bit alias read whole", "int x; int z; alias f as x.2; z = f;", "20 00 20 00 A0 01 00 51"],
    ];
    for (const [name, source, expected] of cases) {
        it(name, () => {
            if (typeof expected === "string") assert.equal(hex(compiled(source).bytecode), compact(expected));
            else assert.deepEqual(errorsOf(source).map(({ message, line }) => [message, line]), expected);
        });
    }
});

describe("any input comes back as a result", () => {
    const tooDeep = (line) => [{
        message: "Anidamiento demasiado profundo: más de 100 niveles de paréntesis, llaves o sentencias unas dentro de otras "
            + "(if, else, while, for)",
        line,
    }];
    const elseIfChain = (links, braces = 0) => `int x;\n${"{".repeat(braces)}if (x == 0) x = 0;\n`
        + `${repeat(links, (i) => `else if (x == ${i + 1}) x = 1;`)}${"}".repeat(braces)}`;
    // 3,000 levels of each kind: the parser alone would take minutes over the
    // nested 'if's and overflow the stack over the others; the scan before it
    // refuses them at the 101st level.
    const deep = [
        ["parentheses", `int x;\nx =\n${"(\n".repeat(3000)}1${")".repeat(3000)};`, 103],
        ["nested if", `int x;\n${"if (x)\n".repeat(3000)}x = 1;`, 102],
        ["nested while", `int x;\n${"while (x)\n".repeat(3000)}x = 1;`, 102],
        ["braces", `int x;\n${"{\n".repeat(3000)}x = 1;\n${"}\n".repeat(3000)}`, 102],
    ];
    for (const [name, source, line] of deep) {
        it(`refuses 3,000 levels of ${name} at the level past the limit`, () => assert.deepEqual(errorsOf(source), tooDeep(line)));
    }

    it("compiles nesting up to the limit", () => {
        assert.equal(compiled(`int x;\n${"if (x)\n".repeat(100)}x = 1;`).stats.asmBytes, 100 * 6 + 7);
        assert.equal(compiled(`int x;\n${"{\n".repeat(100)}x = 1;\n${"}\n".repeat(100)}`).stats.asmBytes, 7);
    });

    // The chain nests in the parse as deep as it is long: each branch is the
    // else-part of the one before.
    it("takes an else-if chain of 300 branches as one level, and refuses a longer one at its 301st branch", () => {
        assert.equal(compiled(elseIfChain(299, 99)).stats.asmBytes, 299 * 19 + 16 + 1);
        assert.deepEqual(errorsOf(elseIfChain(3000)),
            [{ message: "Cadena de 'else if' demasiado larga: más de 300 ramas", line: 302 }]);
    });

    it("reports a syntax error after an else-if chain of 300 branches", () => {
        assert.deepEqual(errorsOf(`${elseIfChain(299)}\nx = ;`), [{
            message: "mismatched input ';' expecting {'!', '~', '++', '--', '-', '(', DECLITERAL, FLOATLITERAL, HEXLITERAL, VARID}",
            line: 302,
        }]);
    });

    it("gives a failure the stack cannot hold as an internal error at line -1, and compiles normally after it", () => {
        const before = hex(compiled("int x; if (x) x = 1; else x = (2);").bytecode);
        assert.deepEqual(errorsOf(`int x;\nx = ${"!".repeat(100000)}1;`),
            [{ message: "Error interno de compilación: Maximum call stack size exceeded", line: -1 }]);
        assert.equal(hex(compiled("int x; if (x) x = 1; else x = (2);").bytecode), before);
    });

    // A megabyte of characters no token matches would give a million entries.
    const leftOut = (line) => ({ message: "Hay más errores que no se muestran: se muestran los primeros 100", line });
    it("lists the first 100 lexer errors of a megabyte of them, then says more were left out", () => {
        const errors = errorsOf("#\n".repeat(500000));
        assert.deepEqual(errors, [
            ...Array.from({ length: 100 }, (_, i) => ({ message: "token recognition error at: '#'", line: i + 1 })),
            leftOut(101),
        ]);
    });

    it("lists the first 100 parser errors, then says more were left out", () => {
        const errors = errorsOf(`int x;\n${"x = ;\n".repeat(1000)}`);
        assert.equal(errors.length, 101);
        assert.deepEqual(errors.at(-1), leftOut(102));
    });
});
