// Fields of the device's `script` module: the fixed-size binary records of
// slaves, queries, named and calendar variables, the packed source and the
// base64 text in which all of them travel. Records are little-endian.

const NAME_BYTES = 17;

// Each layout lists [field, offset, kind] of one record; kinds are the byte
// width of an unsigned number, or "ip" (six bytes) and "name" (UTF-8 text).
const SLAVE_RECORD = {
    size: 12,
    layout: [["iface", 0, 1], ["slaveId", 1, 1], ["period", 2, 1], ["encoding", 3, 1],
        ["ip", 4, "ip"], ["port", 10, 2]],
};
const QUERY_RECORD = {
    size: 8,
    layout: [["slaveIndex", 0, 1], ["block", 1, 1], ["offset", 2, 2], ["length", 4, 1],
        ["varType", 5, 1], ["address", 6, 2]],
};
const NAMED_RECORD = {
    size: 24,
    layout: [["address", 0, 2], ["varType", 2, 1], ["length", 3, 1], ["rows", 4, 1],
        ["columns", 5, 1], ["name", 6, "name"]],
};
const CALENDAR_RECORD = {
    size: 26,
    layout: [["address", 0, 2], ["varType", 2, 1], ["length", 3, 1], ["defaultValue", 4, 4],
        ["name", 8, "name"]],
};

// Anything that is not a finite number is written as 0.
function numeric(value) {
    return typeof value === "number" && Number.isFinite(value) ? value : 0;
}

const writers = {
    1: (view, offset, value) => view.setUint8(offset, numeric(value) & 0xff),
    2: (view, offset, value) => view.setUint16(offset, numeric(value) & 0xffff, true),
    4: (view, offset, value) => view.setUint32(offset, numeric(value) >>> 0, true),
    ip: (view, offset, value) => {
        for (let i = 0; i < 6; i++) view.setUint8(offset + i, numeric(value?.[i]) & 0xff);
    },
    name: (view, offset, value) => {
        const bytes = new TextEncoder().encode(String(value ?? "")).subarray(0, NAME_BYTES);
        bytes.forEach((byte, i) => view.setUint8(offset + i, byte));
    },
};

function encodeRecord({ size, layout }, record) {
    const bytes = new Uint8Array(size);
    const view = new DataView(bytes.buffer);
    for (const [field, offset, kind] of layout) writers[kind](view, offset, record[field]);
    return bytesToBase64(bytes);
}

export const encodeSlaveRecord = (record) => encodeRecord(SLAVE_RECORD, record);
export const encodeQueryRecord = (record) => encodeRecord(QUERY_RECORD, record);
export const encodeNamedRecord = (record) => encodeRecord(NAMED_RECORD, record);
export const encodeCalendarRecord = (record) => encodeRecord(CALENDAR_RECORD, record);

export function bytesToBase64(bytes) {
    let binary = "";
    for (const byte of bytes) binary += String.fromCharCode(byte);
    return btoa(binary);
}

function base64ToBytes(text) {
    try {
        return Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    } catch {
        return null;
    }
}

async function pipeBytes(bytes, transform) {
    const stream = new Blob([bytes]).stream().pipeThrough(transform);
    return new Uint8Array(await new Response(stream).arrayBuffer());
}

// A 16-bit little-endian length word, then one gzip member of the UTF-8 source.
export async function packSourceCode(source) {
    const gzip = await pipeBytes(new TextEncoder().encode(source), new CompressionStream("gzip"));
    const packed = new Uint8Array(2 + gzip.length);
    packed[0] = gzip.length & 0xff;
    packed[1] = (gzip.length >> 8) & 0xff;
    packed.set(gzip, 2);
    return packed;
}

// The source behind a packed `code` field, or null when there is none to read.
// The length word is not trusted: everything after it is gunzipped.
export async function unpackSourceCode(text) {
    if (!text) return null;
    const bytes = base64ToBytes(text);
    if (!bytes || bytes.length < 4) return null;
    let plain;
    try {
        plain = await pipeBytes(bytes.subarray(2), new DecompressionStream("gzip"));
    } catch {
        return null;
    }
    const source = new TextDecoder().decode(plain);
    return source.trim() === "" ? null : source;
}

export function decodeCalendarRecord(text) {
    const bytes = base64ToBytes(text ?? "");
    if (!bytes || bytes.length < CALENDAR_RECORD.size || bytes[3] === 0) return null;
    const nameStart = 8;
    const nameBytes = bytes.subarray(nameStart, CALENDAR_RECORD.size);
    const end = nameBytes.indexOf(0);
    return {
        address: bytes[0] | (bytes[1] << 8),
        varType: bytes[2],
        name: new TextDecoder().decode(end < 0 ? nameBytes : nameBytes.subarray(0, end)),
    };
}

export async function serializeScriptFields(source, result) {
    const compressed = await packSourceCode(source);
    return {
        compressed,
        fields: {
            asm: bytesToBase64(result.bytecode),
            code: bytesToBase64(compressed),
            slaves: result.slaves.map(encodeSlaveRecord),
            queries: result.queries.map(encodeQueryRecord),
            named: result.named.map(encodeNamedRecord),
            calendar: result.calendar.map(encodeCalendarRecord),
        },
    };
}
