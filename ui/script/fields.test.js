import assert from "node:assert/strict";
import { randomBytes } from "node:crypto";
import { gunzipSync } from "node:zlib";
import { describe, it } from "node:test";
import { compile } from "./compiler.js";
import {
    bytesToBase64, decodeCalendarRecord, encodeCalendarRecord, encodeNamedRecord, encodeQueryRecord,
    encodeSlaveRecord, packSourceCode, serializeScriptFields, unpackSourceCode,
} from "./fields.js";

const bytesOf = (base64) => Buffer.from(base64, "base64").toString("hex").toUpperCase();
const compact = (text) => text.replace(/\s+/g, "");

describe("records", () => {
    it("encodes the slaves and queries of a compiled script", async () => {
        const source = [
            "slave(modbus_tcp_modem, 192.168.1.50, 5020, 7, 10, big_endian) { long v = query(holding_registers, 300, w); }",
            "slave(modbus_rs485_ext1, 3, 60, little_endian) { int w = query(inputs, 2); }",
        ].join("\n");
        const { fields } = await serializeScriptFields(source, compile(source));
        assert.deepEqual(fields.slaves.map(bytesOf), [
            compact("02 07 0A 01 C0 A8 01 32 00 00 9C 13"),
            compact("03 03 3C 00 00 00 00 00 00 00 F6 01"),
        ]);
        assert.deepEqual(fields.queries.map(bytesOf), [
            compact("00 03 2C 01 02 28 00 00"),
            compact("01 01 02 00 01 04 02 00"),
        ]);
        assert.equal(fields.asm, "UQ==");
        assert.deepEqual([fields.named, fields.calendar], [[], []]);
    });

    it("gives empty tables for a script with no slaves", async () => {
        const { fields } = await serializeScriptFields("int x; x = 5;", compile("int x; x = 5;"));
        assert.deepEqual(fields.slaves, []);
        assert.deepEqual(fields.queries, []);
        assert.equal(bytesOf(fields.asm), "000005A0000051");
    });

    it("writes named variables with their dimensions and a name of at most 17 bytes", () => {
        const record = { address: 0x1234, varType: 0x43, length: 6, rows: 2, columns: 3, name: "n".repeat(17) };
        assert.equal(bytesOf(encodeNamedRecord(record)), `341243060203${"6E".repeat(17)}00`);
        assert.equal(bytesOf(encodeNamedRecord({ ...record, name: "ñ".repeat(9) })), `341243060203${"C3B1".repeat(8)}C300`);
    });

    it("writes what is not a number as 0 and keeps the low bits of what is too large", () => {
        const record = { slaveIndex: "1", block: undefined, offset: 0x12345, length: 300, varType: NaN, address: 1999 };
        assert.equal(bytesOf(encodeQueryRecord(record)), compact("00 00 45 23 2C 00 CF 07"));
        assert.equal(bytesOf(encodeSlaveRecord({ iface: 5 })), compact("05 00 00 00 00 00 00 00 00 00 00 00"));
    });

    it("reads back a calendar record", () => {
        const record = { address: 1500, varType: 0x1C, length: 1, defaultValue: 0, name: "riego_nocturno" };
        assert.deepEqual(decodeCalendarRecord(encodeCalendarRecord(record)), { address: 1500, varType: 0x1C, name: "riego_nocturno" });
        const fullName = encodeCalendarRecord({ ...record, name: "c".repeat(17) });
        assert.equal(Buffer.from(fullName, "base64").length, 26);
        assert.equal(decodeCalendarRecord(fullName).name, "c".repeat(17));
    });

    it("reads no calendar record from short, empty-length or broken text", () => {
        const empty = encodeCalendarRecord({ address: 1, varType: 12, length: 0, name: "c" });
        for (const text of [empty, bytesToBase64(new Uint8Array(25).fill(1)), "%%%", ""]) {
            assert.equal(decodeCalendarRecord(text), null);
        }
    });
});

describe("packed source", () => {
    it("packs a length word and one gzip member, and unpacks it", async () => {
        const source = "// riego\nint x; x = 5; // ñandú\n";
        const packed = await packSourceCode(source);
        const gzip = packed.subarray(2);
        assert.equal(packed[0] | (packed[1] << 8), gzip.length);
        assert.deepEqual([gzip[0], gzip[1]], [0x1f, 0x8b]);
        assert.equal(gunzipSync(gzip).toString("utf8"), source);
        assert.equal(await unpackSourceCode(bytesToBase64(packed)), source);
    });

    it("keeps the low 16 bits of a long member's length and does not trust the word", async () => {
        const source = randomBytes(90000).toString("base64");
        const packed = await packSourceCode(source);
        assert.ok(packed.length - 2 > 0xffff);
        assert.equal(packed[0] | (packed[1] << 8), (packed.length - 2) & 0xffff);
        assert.equal(await unpackSourceCode(bytesToBase64(packed)), source);
    });

    it("returns the fields the compressed source went into", async () => {
        const { compressed, fields } = await serializeScriptFields("int x;", compile("int x;"));
        assert.equal(fields.code, bytesToBase64(compressed));
        assert.equal(await unpackSourceCode(fields.code), "int x;");
    });

    it("unpacks nothing from bad length, bad gzip or blank text", async () => {
        const packed = await packSourceCode("int x;");
        const corrupt = packed.slice();
        corrupt[corrupt.length - 6] ^= 0xff;
        const truncated = packed.subarray(0, packed.length - 4);
        const blank = await packSourceCode(" \n\t ");
        const cases = [
            ["nothing", undefined],
            ["empty text", ""],
            ["text that is not base64", "no es base64!"],
            ["fewer than four bytes", bytesToBase64(packed.subarray(0, 3))],
            ["a corrupt member", bytesToBase64(corrupt)],
            ["a truncated member", bytesToBase64(truncated)],
            ["a member holding only blanks", bytesToBase64(blank)],
        ];
        for (const [name, text] of cases) assert.equal(await unpackSourceCode(text), null, name);
    });

    it("unpacks a source whose length word is wrong", async () => {
        const packed = await packSourceCode("int x;");
        packed[0] = 0xff;
        packed[1] = 0x7f;
        assert.equal(await unpackSourceCode(bytesToBase64(packed)), "int x;");
    });
});
