// Every message the script compiler reports, by key. Each entry takes the
// values its text names ({name}, {max}, ...) and returns the finished text.

const texts = {
    typeMismatch: "Tipo de dato incorrecto",
    wrongArrayIndex: "Índice de array fuera de rango",
    arraySizeOne: "El tamaño del array debe ser mayor a 1",
    wrongArraySize: "Tamaño del array no coincide con los valores de inicialización",
    insufficientVarMem: "Memoria de variables insuficiente",
    insufficientAsmMem: "Memoria de programa insuficiente",
    calVarMustInit: "Las variables calendario deben inicializarse",
    calVarCantBeArray: "Las variables calendario no pueden ser arrays",
    declarationsFinished: "No se pueden declarar variables después de las sentencias",
    wrongInterface: "Interfaz de esclavo desconocida",
    wrongEncoding: "Codificación inválida (usar little_endian o big_endian)",
    queryPeriodZero: "El período de polling no puede ser 0",
    invalidMac: "Dirección MAC inválida",
    invalidIp: "Dirección IP inválida",
    sdi12InvalidAddress: "La dirección SDI-12 debe ser alfanumérica",
    wrongQueryForModbus: "Tipo de query inválido para esclavo Modbus",
    wrongQueryForSlave: "Tipo de query inválido para este tipo de esclavo",
    wrongQueryRw: "Modo de acceso inválido (usar r o w)",
    wrongEfentoMeasure: "Medición Efento inválida",
    efentoNeedsFloat: "Esta medición Efento requiere float",
    efentoNeedsUint: "Esta medición Efento requiere uint",
    wrongSlaveDefinition: "Definición de esclavo incorrecta",
    wrongQueryDefinition: "Definición de query incorrecta",
    returnOutsideFunction: "No se puede usar return fuera de una función",
    telemetryVariableTooLong: "El nombre de las variables de tipo telemetry, attribute y shared tienen un largo máximo de 17 caracteres. En el caso que sean arrays, es 1 o 2 caracteres menor dependiendo del tamaño del array.",
    staticVariableTooLong: "El nombre de las variables de tipo static tienen un largo máximo de 17 caracteres.",
    calendarVariableTooLong: "El nombre de las variables de tipo calendar tienen un largo máximo de 17 caracteres.",
    varNotExist: "Variable '{name}' no declarada",
    constNotDeclared: "Constante '{name}' no declarada",
    cantModifyConst: "No se puede modificar la constante '{name}'",
    readOnly: "Variable '{name}' es de solo lectura",
    varIsArray: "'{name}' es un array; se requiere índice",
    varIs2DArray: "'{name}' es un array 2D; se requieren 2 índices",
    wrongBit: "Bit '{bit}' fuera de rango",
    tooManyTasks: "Demasiadas tareas (máximo {max})",
    tooManyNamedVars: "Demasiadas variables nombradas (máximo {max})",
    tooManyCalVars: "Demasiadas variables calendario (máximo {max})",
    varSameNameExists: "Ya existe una variable con el nombre '{name}'",
    funcNotExist: "Función '{name}' no declarada",
    wrongParamCount: "Función '{name}': se esperaban {expected} parámetros, se recibieron {got}",
    nameReserved: "'{name}' es un nombre reservado",
    invalidNumber: "Valor inválido '{text}'",
    wrongLogParam: "'{name}' no es telemetría ni atributo; no se puede usar en log/report",
    tooManySlaves: "Demasiados esclavos (máximo {max})",
    tcpSlaveIndexOverflow: "Los esclavos modbus TCP no pueden tener índice mayor o igual que 8. El índice actual es {index}",
    tooManyQueries: "Demasiadas queries (máximo {max})",
    internalError: "Error interno de compilación: {error}",
    namedKeyCollision: "{first} y {second} generan el mismo nombre '{key}' en el equipo. Con ese nombre se identifican en telemetría y atributos (y, si son static, se guardan en flash), así que una puede pisar o leer el valor de la otra. Conviene renombrar una de las dos.",
    // The instance cap of a builtin; the device side knows no key for it.
    tooManyCalls: "Función '{name}': demasiadas llamadas (máximo {max})",
    // Limits of the compiler itself on what it reads.
    nestedTooDeep: "Anidamiento demasiado profundo: más de {max} niveles de paréntesis, llaves o sentencias unas dentro de otras (if, else, while, for)",
    chainTooLong: "Cadena de 'else if' demasiado larga: más de {max} ramas",
    moreErrorsLeftOut: "Hay más errores que no se muestran: se muestran los primeros {shown}",
};

function fill(text, values) {
    return text.replace(/\{(\w+)\}/g, (placeholder, name) => {
        if (!(name in values)) throw new Error(`message value '${name}' missing for: ${text}`);
        return String(values[name]);
    });
}

// compilerMessages.varNotExist({ name: "x" }) -> "Variable 'x' no declarada"
export const compilerMessages = Object.freeze(Object.fromEntries(
    Object.entries(texts).map(([key, text]) => [key, (values = {}) => fill(text, values)]),
));
