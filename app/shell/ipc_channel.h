#pragma once
// How a call travels from the page. JSON arguments go as a script message
// {key, command, args (JSON text)} to the handler below, answered with one
// JSON text [ok, value]: a message costs the page and the program a fraction
// of a resource load. Raw bytes go as a POST to a path of the page's own
// origin, the command name URL-encoded after the prefix, the key in a header,
// the bytes in the body, answered with a status and a JSON body.

#include "core/call.h"

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kIpcPrefix = "/__ipc/";
inline constexpr std::string_view kKeyHeader = "Tamvik-Invoke-Key";
inline constexpr std::string_view kMessageHandler = "tamvikInvoke";

typedef struct _GBytes GBytes;

// A call's name or key as the page sent it, whole: a NUL inside stays in the
// text, so that it matches no command and no key. Takes the bytes.
std::string ipc_text(GBytes* bytes);

// The command a request path names; none when the path is not a call.
std::optional<std::string> ipc_command(std::string_view path);

// A JSON body becomes the arguments (or the reader's complaint about it);
// anything else travels as raw bytes.
CallArgs ipc_args(std::string_view content_type, std::string body);

// The HTTP status and JSON text the page's promise is settled with.
struct IpcAnswer {
  int status;
  std::string body;
};
IpcAnswer ipc_answer(const Reply& reply);

// The JSON text a script message is answered with: [true, value] or [false, error].
std::string ipc_message_answer(const Reply& reply);
