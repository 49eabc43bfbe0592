#include "app/shell/ipc_handler.h"

#include "app/dispatcher.h"
#include "app/shell/ipc_channel.h"
#include "app/shell/main_thread.h"
#include "app/shell/scheme_response.h"
#include "app/shell/shell.h"
#include "app/shell/shell_commands.h"

#include <webkit2/webkit2.h>

#include <cstdio>

namespace {

std::string header(WebKitURISchemeRequest* request, std::string_view name) {
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  const char* value = headers ? soup_message_headers_get_one(headers, std::string(name).c_str()) : nullptr;
  return value ? value : "";
}

std::string read_body(WebKitURISchemeRequest* request) {
  std::string body;
  GInputStream* stream = webkit_uri_scheme_request_get_http_body(request);
  if (!stream) return body;
  char chunk[65536];
  gssize n;
  while ((n = g_input_stream_read(stream, chunk, sizeof chunk, nullptr, nullptr)) > 0) body.append(chunk, n);
  g_object_unref(stream);
  return body;
}

void finish(WebKitURISchemeRequest* request, const Reply& reply) {
  IpcAnswer answer = ipc_answer(reply);
  finish_request(request, answer.status, "application/json", std::move(answer.body));
}

// Answers may come from any worker thread; the request is finished on the
// main thread and released there.
std::function<void(Reply)> responder(WebKitURISchemeRequest* request) {
  g_object_ref(request);
  return [request](Reply reply) {
    on_main_thread([request, reply = std::move(reply)] {
      finish(request, reply);
      g_object_unref(request);
    });
  };
}

}  // namespace

void handle_ipc(Shell& shell, WebKitURISchemeRequest* request, std::string command) {
  std::string key = header(request, kKeyHeader);
  if (key != shell.invoke_key) {
    // A forged or stale key gets no answer at all: the request stays open.
    std::fprintf(stderr, "invoke key mismatch for %s: expected %s, received %s\n", command.c_str(),
                 shell.invoke_key.c_str(), key.c_str());
    g_object_ref(request);
    return;
  }
  Call call{std::move(command), ipc_args(header(request, "Content-Type"), read_body(request)), responder(request)};
  if (is_shell_command(call.name)) return run_shell_command(shell, call);
  if (!dispatch_command(shell.states, call)) call.respond(Reply::fail(unknown_command_text(call.name)));
}
