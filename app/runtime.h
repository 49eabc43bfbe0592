#pragma once
// The one multi-threaded asynchronous runtime of the program: created on first
// use, one worker per processor, never stopped (the process ends with it).

#include "core/reply.h"

#include <asio/awaitable.hpp>

#include <functional>

namespace asio {
class io_context;
}

asio::io_context& runtime();

// Starts a detached task on the runtime. An exception escaping it is an
// internal failure: the message goes to standard error and the process aborts.
void spawn_task(std::function<asio::awaitable<void>()> task);
