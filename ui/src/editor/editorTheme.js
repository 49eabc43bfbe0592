// The editor's dark and light looks; the choice is kept in web storage.
import { HighlightStyle, syntaxHighlighting } from '@codemirror/language';
import { EditorView } from '@codemirror/view';
import { tags as t } from '@lezer/highlight';

const THEME_KEY = 'rtu_editor_theme';

export const storedTheme = () => (localStorage.getItem(THEME_KEY) === 'light' ? 'light' : 'dark');
export const storeTheme = (name) => localStorage.setItem(THEME_KEY, name);

const palettes = {
  dark: {
    bg: '#1e1e1e', fg: '#d4d4d4', caret: '#aeafad', gutterFg: '#858585', gutterBorder: '1px solid #3c3c3c', active: '#2a2a2a',
    depth: ['#ffd700', '#da70d6', '#179fff'], bad: '#f14c4c',
    match: ['rgba(0, 122, 204, .35)', '1px solid #007acc'], noMatch: ['rgba(241, 76, 76, .35)', '1px solid #f14c4c', '#f14c4c'],
    other: ['rgba(90, 90, 90, .4)', '1px solid rgba(180, 180, 180, .4)'],
    keyword: '#569cd6', type: '#569cd6', atom: '#4fc1ff', builtin: '#dcdcaa', number: '#b5cea8', string: '#ce9178',
    comment: '#6a9955', punct: '#d4d4d4', invalid: '#f48771', gutterError: '#f14c4c', gutterWarning: '#cca700',
  },
  light: {
    bg: '#ffffff', fg: '#000000', caret: '#000000', gutterFg: '#237893', gutterBorder: '1px solid #e5e5e5', active: '#f3f3f3',
    depth: ['#0431fa', '#319331', '#7b3814'], bad: '#e51400',
    match: ['rgba(51, 51, 51, .12)', '1px solid #007acc'], noMatch: ['rgba(229, 20, 0, .15)', '1px solid #e51400', '#e51400'],
    other: ['rgba(173, 214, 255, .5)', '1px solid rgba(0, 100, 200, .3)'],
    keyword: '#0000ff', type: '#267f99', atom: '#0000ff', builtin: '#795e26', number: '#098658', string: '#a31515',
    comment: '#008000', punct: '#000000', invalid: '#cd3131', gutterError: '#e51400', gutterWarning: '#bf8803',
  },
};

function viewTheme(p, dark) {
  return EditorView.theme({
    '&': { backgroundColor: p.bg, color: p.fg, fontSize: '13px', height: '100%' },
    '&.cm-focused': { outline: 'none' },
    '.cm-scroller': { fontFamily: "Consolas, 'Courier New', monospace", lineHeight: '1.5' },
    '.cm-content': { caretColor: p.caret },
    '.cm-cursor, .cm-dropCursor': { borderLeftColor: p.caret },
    '.cm-gutters': { backgroundColor: p.bg, color: p.gutterFg, borderRight: p.gutterBorder },
    '.cm-lineNumbers .cm-gutterElement': { padding: '0 8px 0 4px', minWidth: '32px' },
    '.cm-activeLine': { backgroundColor: p.active },
    '.cm-activeLineGutter': { backgroundColor: p.active },
    '.cm-bracket-depth-0': { color: p.depth[0] },
    '.cm-bracket-depth-1': { color: p.depth[1] },
    '.cm-bracket-depth-2': { color: p.depth[2] },
    '.cm-bracket-unmatched': { color: p.bad, textDecoration: `wavy underline ${p.bad}` },
    '&.cm-focused .cm-matchingBracket': { backgroundColor: p.match[0], outline: p.match[1] },
    '&.cm-focused .cm-nonmatchingBracket': { backgroundColor: p.noMatch[0], outline: p.noMatch[1], color: p.noMatch[2] },
    '.cm-selectionMatch': { backgroundColor: p.other[0], outline: p.other[1] },
    '.cm-error-gutter-line': { color: p.gutterError, fontWeight: 'bold' },
    '.cm-warning-gutter-line': { color: p.gutterWarning, fontWeight: 'bold' },
  }, { dark });
}

const highlight = (p) => HighlightStyle.define([
  { tag: t.keyword, color: p.keyword },
  { tag: t.typeName, color: p.type },
  { tag: [t.atom, t.bool], color: p.atom },
  { tag: t.standard(t.variableName), color: p.builtin },
  { tag: t.number, color: p.number },
  { tag: t.string, color: p.string },
  { tag: t.comment, color: p.comment, fontStyle: 'italic' },
  { tag: [t.operator, t.punctuation], color: p.punct },
  { tag: t.invalid, color: p.invalid },
]);

export const themeExtension = (name) => [viewTheme(palettes[name], name === 'dark'), syntaxHighlighting(highlight(palettes[name]))];

export const themeBackground = (name) => palettes[name].bg;
