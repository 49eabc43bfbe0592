// The keys under which the device reports named variables, one per element:
// two records that produce the same key would overwrite each other's values,
// and long static keys need a newer firmware to be kept in flash.
import { compilerMessages } from "./messages.js";
import { LONG_STATIC_KEY_MIN_FIRMWARE, MAX_STATIC_KEY_LENGTH, ScriptVariable } from "./vocabulary.js";

const isScalar = (record) => record.length === 1 && record.rows <= 1;
const upperHex = (n) => n.toString(16).toUpperCase();

export function namedElementKey(record, element) {
    if (isScalar(record)) return record.name;
    if (record.rows > 1) {
        const row = Math.floor(element / record.columns);
        return record.name + upperHex(row) + upperHex(element % record.columns);
    }
    return record.name + element;
}

export function namedElementLabel(record, element) {
    if (isScalar(record)) return `'${record.name}'`;
    if (record.rows > 1) {
        const row = Math.floor(element / record.columns);
        return `'${record.name}[${row}][${element % record.columns}]'`;
    }
    return `'${record.name}[${element}]'`;
}

// Returns the minimum firmware version (0 when any will do) and the collision
// warnings, one per pair of records, on the later record's line.
export function checkNamedKeys(records, lines) {
    let minFirmwareVersion = 0;
    const warnings = [];
    const firstUse = new Map();
    const reportedPairs = new Set();
    records.forEach((record, index) => {
        const isStatic = ScriptVariable.isStatic(record.varType);
        for (let element = 0; element < record.length; element++) {
            const key = namedElementKey(record, element);
            if (isStatic && key.length > MAX_STATIC_KEY_LENGTH) minFirmwareVersion = LONG_STATIC_KEY_MIN_FIRMWARE;
            const earlier = firstUse.get(key);
            if (!earlier) {
                firstUse.set(key, { index, element });
                continue;
            }
            const pair = `${earlier.index}:${index}`;
            if (reportedPairs.has(pair)) continue;
            reportedPairs.add(pair);
            warnings.push({
                message: compilerMessages.namedKeyCollision({
                    first: namedElementLabel(records[earlier.index], earlier.element),
                    second: namedElementLabel(record, element),
                    key,
                }),
                line: lines[index] ?? -1,
            });
        }
    });
    return { minFirmwareVersion, warnings };
}
