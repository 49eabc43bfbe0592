/*
 * Builds the scripts injected into each page: the bridge, with its slots filled in, then two fixed
 * scripts that depend on it. page_scripts fills each @SLOT@ in kBridge with the JSON text of a
 * string, so every substituted value lands as a quoted script string literal whatever characters
 * it holds. kDialogs reads window.__TAMVIK__ as soon as it runs, so it needs the bridge to have
 * run first; the returned list puts the bridge first. In the bridge, invoke sends bytes by fetch
 * to the IPC prefix with the key in a header, and anything else as a script message whose reply
 * settles the promise.
 */
#include "app/shell/page_scripts.h"

#include "app/shell/ipc_channel.h"
#include "core/reply.h"

namespace {

// defineProperty with only a value makes the property non-writable, non-enumerable and
// non-configurable, so page scripts cannot replace emit or the frozen API. listen wraps each
// handler in a new entry, so one handler registered twice runs twice, and each returned function
// removes only its own entry.
constexpr std::string_view kBridge = R"JS((() => {
  const key = @KEY@;
  const channel = @CHANNEL@;
  const listeners = new Map();
  const isBytes = (value) => value instanceof ArrayBuffer || ArrayBuffer.isView(value);
  const messages = window.webkit.messageHandlers[@HANDLER@];
  const settle = ([ok, value]) => {
    if (!ok) throw value;
    return value;
  };
  // A message's answer comes as its error text; a message the program let go
  // of unanswered gets the web view's own text instead.
  const answered = ({ message }) => {
    let answer;
    try {
      answer = JSON.parse(message);
    } catch {
      throw message;
    }
    return settle(answer);
  };
  const unanswered = () => { throw 'no answer'; };
  // Bytes travel in a request body; everything else as a script message.
  const invoke = (command, args = {}) => (isBytes(args)
    ? fetch(channel + encodeURIComponent(command), {
      method: 'POST',
      headers: { @HEADER@: key, 'Content-Type': 'application/octet-stream' },
      body: args,
    }).then(async (response) => settle([response.ok, await response.json()]))
    : messages.postMessage({ key, command, args: JSON.stringify(args) }).then(unanswered, answered));
  const listen = (event, handler) => {
    if (!listeners.has(event)) listeners.set(event, new Set());
    const entry = (payload) => handler({ event, payload });
    listeners.get(event).add(entry);
    return () => { listeners.get(event).delete(entry); };
  };
  const emit = (event, payload) => {
    for (const entry of listeners.get(event) ?? []) entry(payload);
  };
  Object.defineProperty(window, @EMIT@, { value: emit });
  Object.defineProperty(window, '__TAMVIK__', {
    value: Object.freeze({
      os: 'linux',
      path: Object.freeze({ sep: '/', delimiter: ':' }),
      invoke,
      listen,
      saveDialog: (options = {}) => invoke('plugin:dialog|save', options),
      openExternal: (url) => invoke('plugin:shell|open', { path: url }),
    }),
  });
})();
)JS";

// alert() must not block the page; confirm() can only answer through a promise.
constexpr std::string_view kDialogs = R"JS((() => {
  const { invoke } = window.__TAMVIK__;
  window.alert = (message) => { invoke('plugin:dialog|message', { message: String(message) }); };
  window.confirm = (message) => invoke('plugin:dialog|confirm', { message: String(message) });
})();
)JS";

// Links meant for a new window go to the desktop's handler instead.
constexpr std::string_view kLinks = R"JS((() => {
  const external = /^(https?:\/\/|mailto:|tel:)/;
  const watch = () => {
    document.body.addEventListener('click', (click) => {
      const link = click.target instanceof Element ? click.target.closest('a') : null;
      if (!link || !link.href || !external.test(link.href) || link.target !== '_blank') return;
      click.preventDefault();
      window.__TAMVIK__.invoke('plugin:shell|open', { path: link.href });
    });
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', watch);
  else watch();
})();
)JS";

// Replaces every occurrence of slot and resumes the search after the inserted value, so a value
// holding the slot text is never expanded again and the loop ends. For example, fill("a@K@b@K@",
// "@K@", "\"x\"") replaces at 1, searches again from 4, finds the second slot at 5 and gives
// a"x"b"x".
std::string fill(std::string_view text, std::string_view slot, const std::string& value) {
  std::string out(text);
  for (auto at = out.find(slot); at != std::string::npos; at = out.find(slot, at + value.size()))
    out.replace(at, slot.size(), value);
  return out;
}

// The JSON text of the string, quotes and backslashes escaped, so abc becomes "abc" with its
// double quotes.
std::string literal(std::string_view text) { return compact(Json(std::string(text))); }

}  // namespace

std::vector<std::string> page_scripts(const std::string& invoke_key) {
  std::string bridge = fill(kBridge, "@KEY@", literal(invoke_key));
  bridge = fill(bridge, "@CHANNEL@", literal(kIpcPrefix));
  bridge = fill(bridge, "@HEADER@", literal(kKeyHeader));
  bridge = fill(bridge, "@EMIT@", literal(kEmitFunction));
  bridge = fill(bridge, "@HANDLER@", literal(kMessageHandler));
  return {bridge, std::string(kDialogs), std::string(kLinks)};
}
