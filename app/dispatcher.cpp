/*
 * Looks the call's name up and runs the command as a spawned task that owns the call's arguments
 * and answer callback; a command awaited at close holds a pending save until its body returns.
 */
#include "app/dispatcher.h"

#include "app/command_table.h"
#include "app/pending_saves.h"
#include "app/runtime.h"

bool dispatch_command(ManagedStates& states, Call& call) {
  const CommandSpec* spec = find_command(call.name);
  // Nothing has been moved out of the call yet, so an unknown call keeps its callback.
  if (!spec) return false;
  ArgCursor args(spec->name, std::move(call.args), spec->keys);
  // Counted from here: a close that comes before the task starts waits too.
  auto save = spec->awaited_at_close ? pending_saves().hold() : nullptr;
  spawn_task([&states, spec, args = std::move(args), respond = std::move(call.respond), save]() mutable
             -> asio::awaitable<void> {
    Reply reply = co_await spec->run(states, std::move(args));
    save.reset();
    respond(std::move(reply));
  });
  return true;
}

std::string unknown_command_text(const std::string& name) { return "Command " + name + " not found"; }
