#include "app/dispatcher.h"

#include "app/command_table.h"
#include "app/runtime.h"

bool dispatch_command(ManagedStates& states, Call& call) {
  const CommandSpec* spec = find_command(call.name);
  if (!spec) return false;
  ArgCursor args(spec->name, std::move(call.args), spec->keys);
  spawn_task([&states, spec, args = std::move(args), respond = std::move(call.respond)]() mutable
             -> asio::awaitable<void> { respond(co_await spec->run(states, std::move(args))); });
  return true;
}

std::string unknown_command_text(const std::string& name) { return "Command " + name + " not found"; }
