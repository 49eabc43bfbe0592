// The Script page's code editor: CodeMirror with the script language's
// extensions, the compile diagnostics, find and replace, themes, "Tidy" and
// full screen.
import { autocompletion } from '@codemirror/autocomplete';
import { defaultKeymap, history, historyKeymap, indentLess, indentMore, insertTab } from '@codemirror/commands';
import { bracketMatching } from '@codemirror/language';
import { highlightSelectionMatches } from '@codemirror/search';
import { Compartment, EditorSelection } from '@codemirror/state';
import { EditorView, highlightActiveLine, keymap, lineNumbers } from '@codemirror/view';
import { tidyBreaks } from '../../script/sourceScan.js';
import { el } from '../dom.js';
import { compileDiagnostics, navigatorText, stepPosition } from './diagnosticsView.js';
import {
  bracketDepth, continueLineComment, diagnosticLineNumbers, diagnosticsField, diagnosticsStyles, diagnosticsTooltip,
  scriptCompletions, setDiagnostics, signatureHelp, tamvikC,
} from './editorExtensions.js';
import { storeTheme, storedTheme, themeBackground, themeExtension } from './editorTheme.js';
import { createFindPanel } from './findPanel.js';
import { reindentAll } from './reindent.js';
import { showScriptToast } from './scriptToast.js';

const MOON = '☾';
const SUN = '☀';

// The app frame's footer is fixed over the window's bottom edge: a line
// scrolled into view ends above it. In full screen the modal covers the footer.
const clearOfFooter = EditorView.coveredMargins.of((view) => {
  const footer = document.querySelector('#frame .footer');
  if (!footer || view.dom.closest('.modal')) return null;
  const { top, height } = footer.getBoundingClientRect();
  return height > 0 ? { elt: footer, bottom: top } : null;
});

const tabOrIndent = (view) => (view.state.selection.ranges.some((r) => !r.empty) ? indentMore(view) : insertTab(view));

// `section` is the editor card's place on the page; `onChange(text)` hears
// every edit of the document.
export function createScriptEditor(section, { source, onChange }) {
  const themeSlot = new Compartment();
  const findSlot = new Compartment();
  let theme = storedTheme();
  let navigator = { lines: [], position: -1 };

  const host = el('div', { class: 'sc-editor-host', style: { height: '480px' } });
  const navLabel = el('span', { class: 'sc-nav-label' });
  const nav = el('span', { class: 'sc-nav', hidden: true },
    el('button', { type: 'button', class: 'sc-tool', text: '▲', title: 'Error anterior', onClick: () => goTo(-1) }),
    navLabel,
    el('button', { type: 'button', class: 'sc-tool', text: '▼', title: 'Siguiente error', onClick: () => goTo(1) }));
  const themeButton = el('button', { type: 'button', class: 'sc-tool', id: 'sc-theme' });
  const fullButton = el('button', { type: 'button', class: 'sc-tool', id: 'sc-full', text: '⤢', title: 'Pantalla completa' });
  const searchButton = el('button', { type: 'button', class: 'sc-tool', id: 'sc-search', text: '⌕', title: 'Buscar (Ctrl+F)' });
  const tidyButton = el('button', { type: 'button', class: 'sc-tool', id: 'sc-tidy', text: 'Tidy', title: 'Indentar todo el código' });
  const card = el('div', { class: 'card sc-editor-card', id: 'sc-editor-card' },
    el('div', { class: 'sc-toolbar' }, nav, searchButton, themeButton, tidyButton, fullButton), host);
  section.append(card);

  const view = new EditorView({
    parent: host,
    doc: source,
    extensions: [
      history({ minDepth: 500 }),
      keymap.of([
        { key: 'Enter', run: continueLineComment },
        ...historyKeymap,
        ...defaultKeymap,
        { key: 'Tab', run: tabOrIndent, shift: indentLess },
      ]),
      lineNumbers(),
      highlightActiveLine(),
      tamvikC,
      themeSlot.of(themeExtension(theme)),
      bracketDepth,
      bracketMatching(),
      highlightSelectionMatches({ wholeWords: true }),
      findSlot.of([]),
      autocompletion({ override: [scriptCompletions], activateOnTyping: true, maxRenderedOptions: 30 }),
      signatureHelp,
      diagnosticsStyles,
      diagnosticsField,
      diagnosticLineNumbers,
      diagnosticsTooltip,
      clearOfFooter,
      EditorView.updateListener.of((update) => {
        if (!update.docChanged) return;
        resetNavigator();
        onChange(update.state.doc.toString());
      }),
    ],
  });
  const find = createFindPanel(view, card, findSlot);

  function drawTheme() {
    themeButton.textContent = theme === 'dark' ? MOON : SUN;
    themeButton.title = theme === 'dark' ? 'Cambiar a tema claro' : 'Cambiar a tema oscuro';
    card.style.background = themeBackground(theme);
    card.classList.toggle('sc-editor-light', theme === 'light');
  }

  function resetNavigator(lines = []) {
    navigator = { lines, position: -1 };
    nav.hidden = lines.length === 0;
    navLabel.textContent = navigatorText(-1, lines.length);
  }

  function goTo(step) {
    const { lines } = navigator;
    if (lines.length === 0) return;
    navigator.position = stepPosition(navigator.position, step, lines.length);
    navLabel.textContent = navigatorText(navigator.position, lines.length);
    const { from } = view.state.doc.line(lines[navigator.position]);
    view.dispatch({ selection: EditorSelection.cursor(from), scrollIntoView: true });
    view.focus();
  }

  function clearDiagnostics() {
    view.dispatch({ effects: setDiagnostics.of([]) });
    resetNavigator();
  }

  function showCompileDiagnostics(result) {
    const shown = compileDiagnostics(result, view.state.doc.lines);
    if (!shown) return clearDiagnostics();
    const list = shown.diagnostics.map((d) => ({ ...d, pos: view.state.doc.line(d.line).from }));
    view.dispatch({ effects: setDiagnostics.of(list) });
    resetNavigator(shown.lines);
    return showScriptToast(shown.toast.text, section, shown.toast.warning);
  }

  function tidy() {
    const breaks = tidyBreaks(view.state.doc.toString());
    if (breaks.length > 0) view.dispatch({ changes: breaks.map((from) => ({ from, insert: '\n' })) });
    const changes = reindentAll(view.state, tamvikC);
    if (!changes.empty) view.dispatch({ changes });
    view.focus();
  }

  // Full screen: the section moves into a modal and back.
  let modal = null;
  const placeholder = document.createComment('editor');
  function toggleFull() {
    if (modal) {
      placeholder.replaceWith(section);
      modal.remove();
      modal = null;
      fullButton.textContent = '⤢';
      fullButton.title = 'Pantalla completa';
      api.onLeaveFull?.();
      return;
    }
    section.replaceWith(placeholder);
    const box = el('div', { class: 'sc-full-box' }, section);
    modal = el('div', { class: 'modal sc-full-modal', onClick: (event) => { if (event.target === modal) toggleFull(); } }, box);
    document.body.append(modal);
    fullButton.textContent = '✕';
    fullButton.title = 'Minimizar';
    host.style.height = '100%';
  }

  themeButton.addEventListener('click', () => {
    theme = theme === 'dark' ? 'light' : 'dark';
    storeTheme(theme);
    view.dispatch({ effects: themeSlot.reconfigure(themeExtension(theme)) });
    drawTheme();
  });
  searchButton.addEventListener('click', () => find.toggle());
  tidyButton.addEventListener('click', tidy);
  fullButton.addEventListener('click', toggleFull);
  drawTheme();

  const api = {
    text: () => view.state.doc.toString(),
    replaceAll(text) {
      view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: text } });
    },
    showCompileDiagnostics,
    clearDiagnostics,
    setHeight(px) { if (!modal) host.style.height = `${px}px`; },
    onLeaveFull: null,
    dispose() {
      find.dispose();
      if (modal) toggleFull();
      view.destroy();
    },
  };
  return api;
}
