// Messages of the checks that refuse programs whose code or records would
// not do what they say on the device: writes past a variable, a stack left
// unbalanced, record fields cut short.
import { compilerMessages as M } from "./messages.js";

export const functionFallsThrough = (name) =>
    `La función '${name}' puede llegar al final sin pasar por un return; agregá un return al final`;
export const returnWithoutValue = (name) =>
    `La función '${name}' devuelve un valor en otros return; este return también debe devolver uno`;
export const noValueInExpression = (name) =>
    `La función '${name}' no devuelve un valor; no se puede usar dentro de una expresión`;
export const incrementAsValue = (name) =>
    `El incremento de '${name}' no devuelve un valor; escribilo como sentencia aparte`;
export const bitAliasStore = (name) =>
    `'${name}' es un alias de un bit: asignarle un valor escribiría el registro entero; asigná el bit en la variable original`;
export const bitNotEncodable = (bit) =>
    `Bit '${bit}' fuera de rango: en arrays y alias de bit solo se pueden usar los bits 0 a 15`;
export const notDecimal = (text) => M.invalidNumber({ text });
export const fieldOutOfRange = (text, max) => `Valor '${text}' fuera de rango (0 a ${max})`;
export const queryTooLong = (registers, max) => `La query ocupa ${registers} registros (máximo ${max})`;
export const namedTooLarge = (name, max) => `La variable '${name}' tiene más de ${max} elementos (máximo para variables nombradas)`;
export const localMemory = () => "Memoria de variables locales insuficiente";
export const nestedFunction = (name) => `No se puede declarar la función '${name}' dentro de otra función`;
export const aliasOfLocal = (name) =>
    `'${name}' es una variable local: un alias suyo apuntaría a la memoria de las variables globales`;
export const aliasOfBitAlias = (name) =>
    `'${name}' es un alias de un bit; declará el alias sobre la variable original`;
export const arraySizeZero = () => "El tamaño del array debe ser mayor a 0";
export const bitOfBitAlias = (name) =>
    `'${name}' es un alias de un bit; usalo sin índice ni bit, o tomá el bit en la variable original`;
export const flattenedTwoIndex = (name, columns) =>
    `'${name}' se declaró con valores iniciales o como query y se guarda como una sola fila; `
    + `accedé a sus elementos con un índice: ${name}[fila * ${columns} + columna]`;
export const unusedResult = (name) =>
    `La llamada a '${name}' deja en la pila el valor que devuelve; asigná el resultado a una variable `
    + `(por ejemplo, x = ${name}(...);)`;
