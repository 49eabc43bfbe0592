// Reindents a whole document in one pass of the language's stream mode: each
// line's indentation comes from the mode's state at its start, and the line
// is then read with the indentation it gets, so lines below follow it. (The
// library's indentRange restarts the mode from the top for every line it
// has changed within 10,000 characters and leaves lines further away from
// parsed text as they were.)
import { IndentContext, StringStream, getIndentUnit, indentString } from '@codemirror/language';

function readToken(parser, stream, modeState) {
  stream.start = stream.pos;
  for (let tries = 0; tries < 10; tries++) {
    parser.token(stream, modeState);
    if (stream.pos > stream.start) return;
  }
  throw new Error('Stream parser failed to advance stream.');
}

function readLine(parser, modeState, text, tabSize, unit, indentation) {
  if (text.length === 0) {
    parser.blankLine(modeState, unit);
    return;
  }
  const stream = new StringStream(text, tabSize, unit, indentation);
  while (stream.pos < text.length) readToken(parser, stream, modeState);
}

// The changes that reindent every line of `state`; `language` is a
// StreamLanguage.
export function reindentAll(state, language) {
  const parser = language.streamParser;
  const unit = getIndentUnit(state);
  const cx = new IndentContext(state);
  const modeState = parser.startState(unit);
  const changes = [];
  for (let number = 1; number <= state.doc.lines; number++) {
    const line = state.doc.line(number);
    const current = /^\s*/.exec(line.text)[0];
    let indent = parser.indent(modeState, line.text.slice(current.length), cx);
    if (indent !== null && !/\S/.test(line.text)) indent = 0;
    const wanted = indent === null ? current : indentString(state, indent);
    if (wanted !== current) changes.push({ from: line.from, to: line.from + current.length, insert: wanted });
    readLine(parser, modeState, line.text, state.tabSize, unit, wanted !== current ? indent : undefined);
  }
  return state.changes(changes);
}
