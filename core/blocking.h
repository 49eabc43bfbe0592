#pragma once
// Runs a blocking call (libmodbus, a file read, a D-Bus round trip) on a
// thread of the blocking pool and resumes the coroutine on its executor with
// the result, so runtime workers never block.
// Pass a named lambda (co_await blocking(std::move(work))): g++ 12 destroys a
// capturing lambda written inline in a co_await expression twice.

#include <asio/async_result.hpp>
#include <asio/awaitable.hpp>
#include <asio/post.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include "core/blocking_pool.h"

#include <memory>
#include <type_traits>
#include <utility>

template <class F>
asio::awaitable<std::invoke_result_t<F>> blocking(F f) {
  using R = std::invoke_result_t<F>;
  auto ex = co_await asio::this_coro::executor;
  co_return co_await asio::async_initiate<decltype(asio::use_awaitable), void(R)>(
      [ex](auto handler, F fn) {
        // Shared, because pool jobs must be copyable and the handler is not.
        auto call = std::make_shared<std::pair<decltype(handler), F>>(std::move(handler), std::move(fn));
        blocking_pool().run([ex, call] {
          R result = call->second();
          asio::post(ex, [call, result = std::move(result)]() mutable { std::move(call->first)(std::move(result)); });
        });
      },
      asio::use_awaitable, std::move(f));
}
