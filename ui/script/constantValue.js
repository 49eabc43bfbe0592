// Whether a condition is decided before the program runs: an expression of
// integers and constants only, decided where every reading the device may
// make agrees. Where one is not certain (any float, a value past the signed
// 32-bit range, a comparison or division of values that may be negative, a
// division that is not exact) the answer is "not known", as it is for
// anything that names a variable or calls a function; but a value past the
// range whose 32 bits are not all zero, and its negation, are not zero on
// any reading, so a condition of one alone is still taken.
import { tamvikCParser as P } from "./syntax.js";
import { LiteralType, classifyLiteral } from "./vocabulary.js";

// A value is a whole number the device holds exactly, NOT_ZERO for one it
// holds as a number past the signed 32-bit range that is not zero however
// it reads, or null: "not known". A float is never known (the device's
// float readings are uncertain), nor is a value past the range (wrapping is
// not certain either).
const MIN = -(2 ** 31);
const MAX = 2 ** 31 - 1;
const NOT_ZERO = Symbol("not zero");
const inRange = (n) => (n >= MIN && n <= MAX ? n : null);
// A number past the range: not zero where it is not zero in 32 bits, since
// wrapped or not, signed or not, it then reads as some number other than 0.
const pastRange = (n, bits) => (inRange(n) !== null ? n : bits !== 0 ? NOT_ZERO : null);
const truth = (yes) => (yes ? 1 : 0);

// Operators that may meet a sign need both operands at or above zero, where
// signed and unsigned agree; a division also needs an exact quotient, where
// every rounding agrees.
const nonNegative = (apply) => (a, b) => (a >= 0 && b >= 0 ? apply(a, b) : null);
const exact = (apply) => nonNegative((a, b) => (b !== 0 && a % b === 0 ? apply(a, b) : null));

const UNARY = {
    "!": (a) => truth(a === 0),
    "~": (a) => (a === NOT_ZERO ? null : ~a),
    "-": (a) => (a === NOT_ZERO ? a : pastRange(-a, -a | 0)),
};

const BINARY = {
    "||": (a, b) => truth(a !== 0 || b !== 0),
    "&&": (a, b) => truth(a !== 0 && b !== 0),
    "|": (a, b) => a | b,
    "^": (a, b) => a ^ b,
    "&": (a, b) => a & b,
    "==": (a, b) => truth(a === b),
    "!=": (a, b) => truth(a !== b),
    "<": nonNegative((a, b) => truth(a < b)),
    ">": nonNegative((a, b) => truth(a > b)),
    "<=": nonNegative((a, b) => truth(a <= b)),
    ">=": nonNegative((a, b) => truth(a >= b)),
    "+": (a, b) => inRange(a + b),
    "-": (a, b) => inRange(a - b),
    "*": (a, b) => inRange(a * b),
    "/": exact((a, b) => a / b),
    "%": exact((a, b) => a % b),
};

const INTEGERS = new Set([P.DECLITERAL, P.HEXLITERAL]);

// An integer literal, or a name that constantNamed(name) finds as a constant.
function tokenValue(token, constantNamed) {
    const { type } = token.symbol;
    const text = type === P.VARID ? constantNamed(token.getText())?.text : INTEGERS.has(type) && token.getText();
    if (!text || classifyLiteral(text).type === LiteralType.float) return null;
    const negative = text.startsWith("-");
    const magnitude = Number(BigInt(negative ? text.slice(1) : text));
    return pastRange(negative ? -magnitude : magnitude, classifyLiteral(text).value);
}

function valueOf(node, constantNamed) {
    if (node.symbol) return tokenValue(node, constantNamed);
    const children = node.children ?? [];
    const operand = (i) => valueOf(children[i], constantNamed);
    if (children.length === 1) return operand(0);
    const operator = children[children.length === 2 ? 0 : 1].getText();
    if (children.length === 2 && children[0].symbol && UNARY[operator]) {
        const value = operand(1);
        return value === null ? null : UNARY[operator](value);
    }
    if (children.length === 3 && children[0].getText() === "(") return operand(1);
    if (children.length === 3 && children[1].symbol && BINARY[operator]) {
        const [left, right] = [operand(0), operand(2)];
        const known = (value) => value !== null && value !== NOT_ZERO;
        return known(left) && known(right) ? BINARY[operator](left, right) : null;
    }
    return null;
}

// true or false for a condition decided before the program runs, else null.
export function knownCondition(ctx, constantNamed) {
    const value = valueOf(ctx, constantNamed);
    return value === null ? null : value !== 0;
}
