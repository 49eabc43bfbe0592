/*
 * Turns the raw pieces of a page's call into program values and back: command names from request
 * paths, arguments from bodies, and a Reply into an HTTP status with JSON text or an [ok, value]
 * message text.
 */
#include "app/shell/ipc_channel.h"

#include "app/call_json.h"

#include <glib.h>

std::string ipc_text(GBytes* bytes) {
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
  std::string text(data ? data : "", size);
  g_bytes_unref(bytes);
  return text;
}

std::optional<std::string> ipc_command(std::string_view path) {
  // A path that is only the prefix, "/__ipc/", names no command.
  if (!path.starts_with(kIpcPrefix) || path.size() == kIpcPrefix.size()) return std::nullopt;
  std::string_view encoded = path.substr(kIpcPrefix.size());
  // A malformed escape such as "%zz" makes the unescape fail, so the path is not a call; "%00"
  // decodes to a NUL, which ipc_text keeps.
  GBytes* decoded = g_uri_unescape_bytes(encoded.data(), gssize(encoded.size()), nullptr, nullptr);
  if (!decoded) return std::nullopt;
  return ipc_text(decoded);
}

CallArgs ipc_args(std::string_view content_type, std::string body) {
  if (!content_type.starts_with("application/json")) return Bytes(body.begin(), body.end());
  return read_call_json(body);
}

IpcAnswer ipc_answer(const Reply& reply) {
  return reply.is_ok() ? IpcAnswer{200, compact(reply.value())} : IpcAnswer{400, compact(Json(reply.error()))};
}

std::string ipc_message_answer(const Reply& reply) {
  return std::string(reply.is_ok() ? "[true," : "[false,") + ipc_answer(reply).body + "]";
}
