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
    ];
}
