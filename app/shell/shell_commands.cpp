/*
 * Runs a shell command. The window's grant is checked first, so a name the grant does not cover is
 * refused even if no entry matches it. The name is then looked up in kShellCommands, and the
 * handler gets the object arguments and takes ownership of respond.
 */
#include "app/shell/shell_commands.h"

#include "app/shell/link_opener.h"
#include "app/shell/native_dialogs.h"
#include "app/shell/shell.h"
#include "app/dispatcher.h"

namespace {

using Handler = void (*)(Shell&, const Json& args, std::function<void(Reply)> respond);

struct ShellCommand {
  std::string_view name;
  Handler run;
};

constexpr ShellCommand kShellCommands[] = {
    {"plugin:dialog|message", show_message_dialog},
    {"plugin:dialog|save", show_save_dialog},
    {"plugin:shell|open", open_external},
};

}  // namespace

void run_shell_command(Shell& shell, Call& call) {
  const auto& label = shell.window_settings->label;
  if (!command_allowed(shell.context.grants, label, call.name))
    return call.respond(Reply::fail(call.name + " not allowed on window " + std::string(label)));
  for (const auto& command : kShellCommands) {
    if (command.name != call.name) continue;
    // Arguments other than a Json alternative, or JSON that is not an object, are refused before
    // any handler runs.
    const Json* args = std::get_if<Json>(&call.args);
    if (!args || !args->is_object())
      return call.respond(Reply::fail("invalid args for command " + call.name + ": expected a JSON object"));
    return command.run(shell, *args, std::move(call.respond));
  }
  // Reached only by a granted name that matches no entry.
  call.respond(Reply::fail(unknown_command_text(call.name)));
}
