#pragma once
// Runs a blocking call (libmodbus, a file read, a D-Bus round trip) on a
// thread of its own and resumes the coroutine on its executor with the result,
// so runtime workers never block.
// Pass a named lambda (co_await blocking(std::move(work))): g++ 12 destroys a
// capturing lambda written inline in a co_await expression twice.

#include <asio/async_result.hpp>
#include <asio/awaitable.hpp>
#include <asio/post.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include <thread>
#include <type_traits>
#include <utility>

template <class F>
asio::awaitable<std::invoke_result_t<F>> blocking(F f) {
  using R = std::invoke_result_t<F>;
  auto ex = co_await asio::this_coro::executor;
  co_return co_await asio::async_initiate<decltype(asio::use_awaitable), void(R)>(
      [ex](auto handler, F fn) {
        std::thread([ex, handler = std::move(handler), fn = std::move(fn)]() mutable {
          R result = fn();
          asio::post(ex, [handler = std::move(handler), result = std::move(result)]() mutable {
            std::move(handler)(std::move(result));
          });
        }).detach();
      },
      asio::use_awaitable, std::move(f));
}
