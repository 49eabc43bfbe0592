#pragma once
// The program's 45 commands: name, argument keys in reading order, and how to
// run the body. Argument types come from each body's own signature.

#include "app/arg_cursor.h"
#include "app/states.h"
#include "core/reply.h"

#include <asio/awaitable.hpp>

#include <span>
#include <string_view>

struct CommandSpec {
  std::string_view name;
  std::span<const std::string_view> keys;
  // Reads the arguments and runs the body as a task; blocking bodies run on
  // the blocking pool.
  asio::awaitable<Reply> (*run)(ManagedStates&, ArgCursor);
  // A save the user asked for: closing the window waits for it.
  bool awaited_at_close = false;
};

std::span<const CommandSpec> command_table();

// Exact, byte-for-byte look-up; null for an unknown name.
const CommandSpec* find_command(std::string_view name);
