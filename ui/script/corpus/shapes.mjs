// Faulty scripts whose shapes are costly to report on: braceless if/else
// nests and long else-if chains, each with one fault.

// A decision tree of braceless if/else, `depth` ifs deep, over a few
// declarations; `extra` is one more line after them.
export function decisionTree(depth, extra = "") {
    const lines = ["int x;", "int y;", "int z;", extra].filter(Boolean);
    const node = (level, indent) => {
        const pad = "    ".repeat(indent);
        if (level === depth) return lines.push(`${pad}x = ${lines.length % 97};`);
        lines.push(`${pad}if (y > ${level * 3 + (lines.length % 5)})`);
        node(level + 1, indent + 1);
        lines.push(`${pad}else`);
        return node(level + 1, indent + 1);
    };
    node(0, 0);
    return lines.join("\n");
}

// The source with `edit` applied to its first line past the given share of
// its lines that assigns a number.
export function editedLeaf(source, share, edit) {
    const lines = source.split("\n");
    const at = lines.findIndex((line, i) => i >= lines.length * share && /= \d+;$/.test(line));
    lines[at] = edit(lines[at]);
    return lines.join("\n");
}

// `count` braceless ifs, each the then-part of the one before, each with an else.
export function nestedIfElse(count, extra = "") {
    const lines = ["int x;", "int y;", extra].filter(Boolean);
    for (let i = 0; i < count; i++) lines.push(`${"  ".repeat(i)}if (y > ${i})`);
    lines.push(`${"  ".repeat(count)}x = 1;`);
    for (let i = count - 1; i >= 0; i--) lines.push(`${"  ".repeat(i)}else x = ${i};`);
    return lines.join("\n");
}

// The statements of a decision tree, `depth` ifs deep, on one line.
export const treeOnOneLine = (depth) => decisionTree(depth).split("\n").slice(3).map((line) => line.trim()).join(" ");

// The text without its `n`th ';', counted from 0.
export function withoutSemicolon(text, n) {
    const at = [...text.matchAll(/;/g)][n].index;
    return text.slice(0, at) + text.slice(at + 1);
}

// A short script with `body` between fourteen statements and fourteen more.
export function framed(body) {
    const steps = (name) => Array.from({ length: 14 }, (_, i) => `${name} = ${name} + ${i};`);
    return ["int x;", "int y;", ...steps("x"), body, ...steps("y")].join("\n");
}

// `trees` decision trees `depth` ifs deep, one after the other, each with
// `edit` applied to the if on its middle line.
export function forest(trees, depth, edit = (line) => line) {
    const body = decisionTree(depth).split("\n").slice(3);
    const middle = body.findIndex((line, i) => i >= body.length / 2 && line.includes("if ("));
    const tree = body.map((line, i) => (i === middle ? edit(line) : line));
    return ["int x;", "int y;", "int z;", ...Array(trees).fill(tree).flat()].join("\n");
}

// `count` ifs nested in braces, one a line, with `edit` applied to the
// innermost statement.
export function nestedBraces(count, edit = (line) => line) {
    const lines = ["int x;"];
    for (let i = 0; i < count; i++) lines.push(`if (x > ${i}) {`);
    lines.push(edit("x = 1;"));
    for (let i = 0; i < count; i++) lines.push("}");
    return lines.join("\n");
}

// An else-if chain of `branches` branches, braced or not; `branch(i)` may
// change the text of branch i (its head and its statement).
export function elseIfChain(branches, { braces = true, branch = (i, text) => text } = {}) {
    const lines = ["int x;", "int y;"];
    for (let i = 0; i < branches; i++) {
        const head = `${i === 0 ? "" : "else "}if (y == ${i})`;
        const text = braces ? `${head} {\n    x = ${i};\n}` : `${head}\n    x = ${i};`;
        lines.push(branch(i, text));
    }
    return lines.join("\n");
}

// An elseIfChain `branch` that edits branch `index` alone.
export const editingBranch = (index, edit) => (i, text) => (i === index ? edit(text) : text);

// The faulty shapes that were slow to report, each beside the same shape
// without its fault: [what, clean, faulty].
export function slowShapes() {
    const withoutIn = (mark) => (text) => text.replace(mark, "");
    return [
        ["decision tree of braceless if/else, 8 deep, one '@'", decisionTree(8), decisionTree(8, "x = 1 @;")],
        ["the same tree, ';' missing in a leaf in its middle", decisionTree(8),
            editedLeaf(decisionTree(8), 0.5, withoutIn(";"))],
        ["97 braceless ifs nested, each with an else, plus 'int año;'", nestedIfElse(97), nestedIfElse(97, "int año;")],
        ["300-branch else-if chain, ')' missing in its last branch", elseIfChain(300),
            elseIfChain(300, { branch: editingBranch(299, withoutIn(")")) })],
        ["300-branch braceless chain, ';' missing in its last branch", elseIfChain(300, { braces: false }),
            elseIfChain(300, { braces: false, branch: editingBranch(299, withoutIn(";")) })],
        ["31 lines, a decision tree 6 deep on one line, ';' missing in its 29th leaf", framed(treeOnOneLine(6)),
            framed(withoutSemicolon(treeOnOneLine(6), 28))],
        ["40 lines, that faulty line 10 times", framed(Array(10).fill(treeOnOneLine(6)).join("\n")),
            framed(Array(10).fill(withoutSemicolon(treeOnOneLine(6), 28)).join("\n"))],
        ["35 lines, that faulty line 5 times", framed(Array(5).fill(treeOnOneLine(6)).join("\n")),
            framed(Array(5).fill(withoutSemicolon(treeOnOneLine(6), 28)).join("\n"))],
        ["5 braceless decision trees 6 deep, each with an extra ')'", forest(5, 6),
            forest(5, 6, (line) => line.replace(")", "))"))],
        ["10 braceless decision trees 5 deep, each with '=' for '>'", forest(10, 5),
            forest(10, 5, (line) => line.replace(">", "="))],
        ["75 ifs nested in braces, ';' missing innermost", nestedBraces(75), nestedBraces(75, withoutIn(";"))],
        ["100 ifs nested in braces, ';' missing innermost", nestedBraces(100), nestedBraces(100, withoutIn(";"))],
    ];
}
