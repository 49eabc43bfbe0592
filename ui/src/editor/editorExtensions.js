// The program's own CodeMirror extensions for the script language: the
// highlighting mode, completion, signature and diagnostics tooltips, bracket
// depth colours and comment continuation.
import { snippetCompletion } from '@codemirror/autocomplete';
import { StreamLanguage } from '@codemirror/language';
import { clike } from '@codemirror/legacy-modes/mode/clike';
import { EditorSelection, RangeSetBuilder, StateEffect, StateField } from '@codemirror/state';
import { Decoration, EditorView, GutterMarker, ViewPlugin, lineNumberMarkers, showTooltip } from '@codemirror/view';
import { atomWords, builtinWords, completionsAt, keywordWords, signatureAt, typeWords } from '../../script/completionTables.js';
import { bracketClasses, continuesLineComment } from '../../script/sourceScan.js';
import { lineTooltip } from './diagnosticsView.js';

const wordSet = (list) => Object.fromEntries(list.map((w) => [w, true]));

export const tamvikC = StreamLanguage.define(clike({
  name: 'tamvikC',
  keywords: wordSet(keywordWords),
  types: wordSet(typeWords),
  builtin: wordSet(builtinWords),
  atoms: wordSet(atomWords),
}));

const toCompletion = ({ apply, ...rest }) => (apply ? snippetCompletion(apply.snippet, rest) : rest);

export function scriptCompletions(context) {
  const found = completionsAt(context.state.doc.toString(), context.pos);
  if (!found) return null;
  return { from: found.from, options: found.options.map(toCompletion), validFor: /^\w*$/ };
}

// Enter on a comment line starts the next line as a comment too.
export function continueLineComment(view) {
  const { state } = view;
  const inserts = [];
  for (const range of state.selection.ranges) {
    const insert = continuesLineComment(state.doc.sliceString(0, range.head));
    if (!insert) return false;
    inserts.push(insert);
  }
  view.dispatch(state.changeByRange((range) => {
    const insert = inserts[state.selection.ranges.indexOf(range)];
    return {
      changes: { from: range.from, to: range.to, insert },
      range: EditorSelection.cursor(range.from + insert.length),
    };
  }, { scrollIntoView: true, userEvent: 'input' }));
  return true;
}

function signatureTooltip(state) {
  const found = signatureAt(state.doc.sliceString(0, state.selection.main.head));
  if (!found) return null;
  return {
    pos: found.pos, above: true, arrow: false,
    create: () => {
      const dom = document.createElement('pre');
      dom.className = 'cm-sig-tooltip';
      dom.textContent = found.text;
      return { dom };
    },
  };
}

export const signatureHelp = StateField.define({
  create: signatureTooltip,
  update: (value, tr) => (tr.docChanged || tr.selection ? signatureTooltip(tr.state) : value),
  provide: (field) => showTooltip.from(field),
});

function bracketDecorations(doc) {
  const builder = new RangeSetBuilder();
  for (const { pos, className } of bracketClasses(doc.toString())) builder.add(pos, pos + 1, Decoration.mark({ class: className }));
  return builder.finish();
}

// A bracket's depth and pairing depend on the whole text: while typing, the
// colours move with the text and are worked out again once typing pauses.
const RECOUNT_PAUSE_MS = 150;
const bracketsRecounted = StateEffect.define();

export const bracketDepth = ViewPlugin.fromClass(class {
  constructor(view) {
    this.view = view;
    this.timer = null;
    this.decorations = bracketDecorations(view.state.doc);
  }

  update(update) {
    if (!update.docChanged) return;
    this.decorations = this.decorations.map(update.changes);
    clearTimeout(this.timer);
    this.timer = setTimeout(() => {
      this.decorations = bracketDecorations(this.view.state.doc);
      this.view.dispatch({ effects: bracketsRecounted.of(null) });
    }, RECOUNT_PAUSE_MS);
  }

  destroy() { clearTimeout(this.timer); }
}, { decorations: (plugin) => plugin.decorations });

// Diagnostics: [{pos, line, message, warning}]; any edit empties the list.
export const setDiagnostics = StateEffect.define();

export const diagnosticsField = StateField.define({
  create: () => [],
  update(list, tr) {
    for (const effect of tr.effects) if (effect.is(setDiagnostics)) return effect.value;
    return tr.docChanged ? [] : list;
  },
});

class LineClassMarker extends GutterMarker {
  constructor(elementClass) {
    super();
    this.elementClass = elementClass;
  }

  eq(other) { return other.elementClass === this.elementClass; }
}
const errorLine = new LineClassMarker('cm-error-gutter-line');
const warningLine = new LineClassMarker('cm-warning-gutter-line');

export const diagnosticLineNumbers = lineNumberMarkers.compute([diagnosticsField], (state) => {
  const builder = new RangeSetBuilder();
  const byLine = new Map();
  for (const d of state.field(diagnosticsField)) byLine.set(d.pos, (byLine.get(d.pos) ?? true) && d.warning);
  for (const pos of [...byLine.keys()].sort((a, b) => a - b)) builder.add(pos, pos, byLine.get(pos) ? warningLine : errorLine);
  return builder.finish();
});

function diagnosticTooltip(state) {
  const line = state.doc.lineAt(state.selection.main.head);
  const shown = lineTooltip(state.field(diagnosticsField), line.number);
  if (!shown) return null;
  return {
    pos: line.from, above: true, arrow: false,
    create: () => {
      const dom = document.createElement('div');
      dom.className = shown.warning ? 'cm-error-tooltip cm-warning-tooltip' : 'cm-error-tooltip';
      dom.textContent = shown.text;
      return { dom };
    },
  };
}

export const diagnosticsTooltip = StateField.define({
  create: diagnosticTooltip,
  update: (value, tr) => (tr.docChanged || tr.selection || tr.effects.some((e) => e.is(setDiagnostics))
    ? diagnosticTooltip(tr.state) : value),
  provide: (field) => showTooltip.from(field),
});

export const diagnosticsStyles = EditorView.baseTheme({
  '.cm-tooltip.cm-error-tooltip': {
    background: 'var(--danger, #e5484d)', color: '#fff', border: 'none', font: '12px monospace', maxWidth: '420px',
    whiteSpace: 'pre-wrap', padding: '3px 8px', borderRadius: '4px',
  },
  '.cm-tooltip.cm-warning-tooltip': { background: 'var(--warning, #f2a318)', color: '#1e1e1e' },
});
