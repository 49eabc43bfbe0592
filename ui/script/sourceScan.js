// Text scans of the script editor that need no editor: comments and strings,
// calls around the cursor, declarations, bracket depths and tidying.

// Calls `visit(index)` for every character outside comments and strings and
// returns whether the end lies inside an unclosed block comment.
function walkCode(text, visit = () => {}) {
  let i = 0;
  while (i < text.length) {
    const c = text[i];
    const next = text[i + 1];
    if (c === '/' && next === '/') {
      const end = text.indexOf('\n', i);
      i = end < 0 ? text.length : end;
    } else if (c === '/' && next === '*') {
      const end = text.indexOf('*/', i + 2);
      if (end < 0) return true;
      i = end + 2;
    } else if (c === '"') {
      i += 1;
      while (i < text.length && text[i] !== '"') i += text[i] === '\\' ? 2 : 1;
      i += 1;
    } else {
      visit(i);
      i += 1;
    }
  }
  return false;
}

export const insideBlockComment = (textBefore) => walkCode(textBefore);

export const stripComments = (text) => text.replace(/\/\*[\s\S]*?(?:\*\/|$)/g, '').replace(/\/\/[^\n]*/g, '');

// The word of letters, digits and "_" that ends at `pos`.
export function wordBefore(text, pos = text.length) {
  const match = /\w*$/.exec(text.slice(0, pos));
  return { from: pos - match[0].length, word: match[0] };
}

// The innermost unclosed call before the end of `text`: its name and the
// trimmed arguments typed so far, or null. `stops` end the scan.
export function openCall(text, stops) {
  let depth = 0;
  for (let i = text.length - 1; i >= 0; i -= 1) {
    const c = text[i];
    if (stops.includes(c)) return null;
    if (c === ')') depth += 1;
    else if (c === '(') {
      if (depth === 0) {
        const name = /(\w+)\s*$/.exec(text.slice(0, i))?.[1];
        if (!name) return null;
        return { name, args: text.slice(i + 1).split(',').map((a) => a.trim()), open: i };
      }
      depth -= 1;
    }
  }
  return null;
}

// The lower-cased first argument of the `slave(...)` whose block encloses
// the end of `text`, or null.
export function enclosingSlaveIface(text) {
  let depth = 0;
  for (let i = text.length - 1; i >= 0; i -= 1) {
    const c = text[i];
    if (c === '}') depth += 1;
    else if (c === '{') {
      if (depth === 0) {
        const head = /slave\s*\(([^()]*)\)\s*$/.exec(text.slice(0, i));
        return head ? head[1].split(',')[0].trim().toLowerCase() : null;
      }
      depth -= 1;
    }
  }
  return null;
}

const DECLARATION = /^\s*(?:(?:static|const)\s+)?(?:(telemetry|attribute|calendar|shared)\s+)?(?:alias\s+)?(float|int|uint|ulong|long)\s+([A-Za-z_]\w*)/;

export function scanDeclaredVariables(text) {
  const found = new Map();
  for (const line of stripComments(text).split('\n')) {
    const match = DECLARATION.exec(line);
    if (match && !found.has(match[3])) found.set(match[3], { name: match[3], type: match[2], qualifier: match[1] ?? '' });
  }
  return [...found.values()];
}

const CONSTANT = /^\s*const\s+([A-Za-z_]\w*)\s*=\s*(-?\d+(?:\.\d+)?)\s*;/;

export function scanSourceConstants(text) {
  const found = new Map();
  for (const line of stripComments(text).split('\n')) {
    const match = CONSTANT.exec(line);
    if (match) found.set(match[1], Number(match[2]));
  }
  return found;
}

// Whether Enter continues a line comment: the line before the cursor is a
// comment line and the cursor is not inside a block comment.
export function continuesLineComment(textBefore) {
  const line = textBefore.slice(textBefore.lastIndexOf('\n') + 1);
  const match = /^(\s*)\/\//.exec(line);
  if (!match || insideBlockComment(textBefore)) return null;
  return `\n${match[1]}// `;
}

const PARTNERS = { ')': '(', ']': '[', '}': '{' };

// Every bracket outside comments and strings: {pos, className}.
export function bracketClasses(text) {
  const marks = [];
  const stack = [];
  walkCode(text, (i) => {
    const c = text[i];
    if ('([{'.includes(c)) {
      const mark = { pos: i, depth: stack.length + 1, className: 'cm-bracket-unmatched' };
      stack.push(mark);
      marks.push(mark);
    } else if (PARTNERS[c]) {
      const top = stack.at(-1);
      if (top && text[top.pos] === PARTNERS[c]) {
        stack.pop();
        top.className = `cm-bracket-depth-${(top.depth - 1) % 3}`;
        marks.push({ pos: i, className: top.className });
      } else marks.push({ pos: i, className: 'cm-bracket-unmatched' });
    }
  });
  return marks.sort((a, b) => a.pos - b.pos).map(({ pos, className }) => ({ pos, className }));
}

// Where a line break goes: after every "{" that has code after it on the
// same line (the spaces stay, reindenting takes them).
export function tidyBreaks(text) {
  const breaks = [];
  const next = /[ \t]*([^ \t])/y;
  walkCode(text, (i) => {
    if (text[i] !== '{') return;
    next.lastIndex = i + 1;
    const rest = next.exec(text);
    if (rest && rest[1] !== '\n' && rest[1] !== '}') breaks.push(i + 1);
  });
  return breaks;
}
