#include "app/shell/ipc_channel.h"

#include "app/call_json.h"

#include <glib.h>

std::optional<std::string> ipc_command(std::string_view path) {
  if (!path.starts_with(kIpcPrefix) || path.size() == kIpcPrefix.size()) return std::nullopt;
  std::string encoded(path.substr(kIpcPrefix.size()));
  char* decoded = g_uri_unescape_string(encoded.c_str(), nullptr);
  if (!decoded) return std::nullopt;
  std::string name(decoded);
  g_free(decoded);
  return name;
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
