#pragma once
// For tests: runs one coroutine on a private io_context until it finishes and
// returns its result.

#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>

#include <exception>
#include <optional>

template <class T>
T run_to_end(asio::awaitable<T> task) {
  asio::io_context io;
  std::optional<T> result;
  std::exception_ptr failure;
  auto body = [&]() -> asio::awaitable<void> { result.emplace(co_await std::move(task)); };
  asio::co_spawn(io, body, [&](std::exception_ptr e) { failure = e; });
  io.run();
  if (failure) std::rethrow_exception(failure);
  return std::move(*result);
}
