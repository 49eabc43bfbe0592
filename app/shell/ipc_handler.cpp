#include "app/shell/ipc_handler.h"

#include "app/dispatcher.h"
#include "app/shell/ipc_channel.h"
#include "app/shell/main_thread.h"
#include "app/shell/refused_calls.h"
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

// A member of a message that is a text, read as a request's are; empty for anything else.
std::string property(JSCValue* object, const char* name) {
  if (!jsc_value_is_object(object)) return "";
  JSCValue* value = jsc_value_object_get_property(object, name);
  std::string text = jsc_value_is_string(value) ? ipc_text(jsc_value_to_string_as_bytes(value)) : "";
  g_object_unref(value);
  return text;
}

// Answers may come from any worker thread; the page's promise is settled on
// the main thread, where its handle is also released.
template <typename Settle>
std::function<void(Reply)> on_main(Settle settle) {
  return [settle](Reply reply) { on_main_thread([settle, reply = std::move(reply)] { settle(reply); }); };
}

std::function<void(Reply)> responder(WebKitURISchemeRequest* request) {
  g_object_ref(request);
  return on_main([request](const Reply& reply) {
    IpcAnswer answer = ipc_answer(reply);
    finish_request(request, answer.status, "application/json", std::move(answer.body));
    g_object_unref(request);
  });
}

// The answer travels as the reply's error text, so that no JavaScript value
// is made or kept on this side: the web view drops its messages' context on
// a timer, and the engine does not survive a context torn down after another
// one was used meanwhile on this thread.
std::function<void(Reply)> responder(WebKitScriptMessageReply* message) {
  webkit_script_message_reply_ref(message);
  return on_main([message](const Reply& reply) {
    webkit_script_message_reply_return_error_message(message, ipc_message_answer(reply).c_str());
    webkit_script_message_reply_unref(message);
  });
}

// A text from the page on one line of the log, a NUL or line break in it escaped.
std::string shown(const std::string& text) {
  std::string json = compact(Json(text));
  return json.substr(1, json.size() - 2);
}

// A forged or stale key gets no answer at all: the page's promise stays pending.
bool key_refused(const Shell& shell, const std::string& key, const std::string& command) {
  if (key == shell.invoke_key) return false;
  std::fprintf(stderr, "invoke key mismatch for %s: expected %s, received %s\n", shown(command).c_str(),
               shell.invoke_key.c_str(), shown(key).c_str());
  return true;
}

void run(Shell& shell, Call call) {
  if (is_shell_command(call.name)) return run_shell_command(shell, call);
  if (!dispatch_command(shell.states, call)) call.respond(Reply::fail(unknown_command_text(call.name)));
}

// A call whose arguments are JSON, as a script message.
gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  std::string command = property(message, "command");
  if (key_refused(shell, property(message, "key"), command)) {
    keep_unanswered(shell, reply);
    return TRUE;
  }
  CallArgs args = ipc_args("application/json", property(message, "args"));
  run(shell, Call{std::move(command), std::move(args), responder(reply)});
  return TRUE;
}

}  // namespace

void handle_ipc(Shell& shell, WebKitURISchemeRequest* request, std::string command) {
  if (key_refused(shell, header(request, kKeyHeader), command)) return keep_unanswered(shell, request);
  run(shell, Call{std::move(command), ipc_args(header(request, "Content-Type"), read_body(request)), responder(request)});
}

void listen_for_calls(WebKitUserContentManager* content, Shell& shell) {
  std::string signal = "script-message-with-reply-received::" + std::string(kMessageHandler);
  g_signal_connect(content, signal.c_str(), G_CALLBACK(on_message), &shell);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, std::string(kMessageHandler).c_str(),
                                                                          nullptr);
}
