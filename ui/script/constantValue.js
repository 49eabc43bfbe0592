// Whether a condition is decided before the program runs: an expression of
// numbers and constants only, evaluated as the device would. Where the
// device's reading is not certain (a float under an arithmetic or comparing
// operator, a comparison or division of values that may be negative, a
// division by zero) the answer is "not known", as it is for anything that
// names a variable or calls a function.
import { tamvikCParser as P } from "./syntax.js";
import { LiteralType, classifyLiteral } from "./vocabulary.js";

// A value is its 32-bit pattern and whether it is a float.
const int = (bits) => ({ bits: bits >>> 0, float: false });
const isTrue = (value) => value.bits !== 0;
const truth = (yes) => int(yes ? 1 : 0);
const nonNegative = (value) => (value.bits | 0) >= 0;

// Operators that read integers only; those that may meet a sign also need
// both operands at or above zero, where signed and unsigned agree.
const integers = (apply) => (...values) => (values.some((v) => v.float) ? null : apply(...values.map((v) => v.bits)));
const unsignedOnly = (apply) => integers((...bits) => (bits.every((b) => nonNegative(int(b))) ? apply(...bits) : null));

const UNARY = {
    "!": (v) => truth(!isTrue(v)),
    "~": integers((a) => int(~a)),
    "-": integers((a) => int(-a)),
};

const BINARY = {
    "||": (a, b) => truth(isTrue(a) || isTrue(b)),
    "&&": (a, b) => truth(isTrue(a) && isTrue(b)),
    "|": integers((a, b) => int(a | b)),
    "^": integers((a, b) => int(a ^ b)),
    "&": integers((a, b) => int(a & b)),
    "==": integers((a, b) => truth(a === b)),
    "!=": integers((a, b) => truth(a !== b)),
    "<": unsignedOnly((a, b) => truth(a < b)),
    ">": unsignedOnly((a, b) => truth(a > b)),
    "<=": unsignedOnly((a, b) => truth(a <= b)),
    ">=": unsignedOnly((a, b) => truth(a >= b)),
    "+": integers((a, b) => int(a + b)),
    "-": integers((a, b) => int(a - b)),
    "*": integers((a, b) => int(Math.imul(a, b))),
    "/": unsignedOnly((a, b) => (b === 0 ? null : int(Math.floor(a / b)))),
    "%": unsignedOnly((a, b) => (b === 0 ? null : int(a % b))),
};

// A number, or a name that constantNamed(name) finds as a constant.
function tokenValue(token, constantNamed) {
    const text = token.getText();
    const found = token.symbol.type === P.VARID ? constantNamed(text) : classifyLiteral(text);
    return found && found.type !== LiteralType.invalid ? { bits: found.value, float: found.type === LiteralType.float } : null;
}

function valueOf(node, constantNamed) {
    if (node.symbol) return tokenValue(node, constantNamed);
    const children = node.children ?? [];
    const operand = (i) => valueOf(children[i], constantNamed);
    if (children.length === 1) return operand(0);
    const operator = children[children.length === 2 ? 0 : 1].getText();
    if (children.length === 2 && children[0].symbol && UNARY[operator]) {
        const value = operand(1);
        return value && UNARY[operator](value);
    }
    if (children.length === 3 && children[0].getText() === "(") return operand(1);
    if (children.length === 3 && children[1].symbol && BINARY[operator]) {
        const [left, right] = [operand(0), operand(2)];
        return left && right && BINARY[operator](left, right);
    }
    return null;
}

// true or false for a condition decided before the program runs, else null.
export function knownCondition(ctx, constantNamed) {
    const value = valueOf(ctx, constantNamed);
    return value ? isTrue(value) : null;
}
