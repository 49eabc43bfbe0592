/*
 * Builds one shared io_context on first call, with detached threads running it, and starts
 * coroutine tasks on it, aborting the process when a task throws.
 */
#include "app/runtime.h"

#include <asio/co_spawn.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>
#include <vector>

asio::io_context& runtime() {
  // A static local is initialised once even when several threads make the first call together, so
  // only one set of workers ever starts.
  static asio::io_context* context = [] {
    auto* ctx = new asio::io_context;
    // Kept alive for the life of the process: workers must not run out of work.
    new asio::executor_work_guard<asio::io_context::executor_type>(ctx->get_executor());
    // hardware_concurrency may answer 0, and at least one worker must run.
    unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < workers; ++i) std::thread([ctx] { ctx->run(); }).detach();
    return ctx;
  }();
  return *context;
}

void spawn_task(std::function<asio::awaitable<void>()> task) {
  asio::co_spawn(runtime(), std::move(task), [](std::exception_ptr error) {
    if (!error) return;
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "internal failure in a command task: %s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "internal failure in a command task\n");
    }
    std::abort();
  });
}
