#pragma once
// A small multi-threaded runtime for tests of command bodies: starts them
// as tasks and hands back their replies.

#include "core/reply.h"

#include <asio/co_spawn.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/detached.hpp>

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

class TestRuntime {
 public:
  TestRuntime() {
    for (int i = 0; i < 4; ++i) threads_.emplace_back([this] { context_.run(); });
  }
  ~TestRuntime() {
    work_.reset();
    context_.stop();
    for (auto& t : threads_) t.join();
  }

  std::future<Reply> start(asio::awaitable<Reply> task) {
    auto promise = std::make_shared<std::promise<Reply>>();
    auto future = promise->get_future();
    asio::co_spawn(context_, deliver(std::move(task), std::move(promise)), asio::detached);
    return future;
  }
  // Bounded, so that a hanging command fails its test instead of the run.
  static Reply wait(std::future<Reply>& reply, std::chrono::seconds limit = std::chrono::seconds(30)) {
    if (reply.wait_for(limit) != std::future_status::ready) return Reply::fail("<no reply in time>");
    return reply.get();
  }
  Reply run(asio::awaitable<Reply> task) {
    auto reply = start(std::move(task));
    return wait(reply);
  }

 private:
  static asio::awaitable<void> deliver(asio::awaitable<Reply> task, std::shared_ptr<std::promise<Reply>> promise) {
    promise->set_value(co_await std::move(task));
  }

  asio::io_context context_;
  asio::executor_work_guard<asio::io_context::executor_type> work_{context_.get_executor()};
  std::vector<std::thread> threads_;
};
