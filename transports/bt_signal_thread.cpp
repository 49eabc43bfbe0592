/*
 * Runs work on one detached thread that owns its own GMainContext and keeps a GMainLoop running
 * for the rest of the process. signal_context creates it once through a function-local static. It
 * blocks until the loop has dispatched a first callback, so callers only invoke on a loop that
 * runs.
 */
#include "transports/bt_signal_thread.h"

#include <glib.h>

#include <future>
#include <thread>

namespace {

GMainContext* signal_context() {
  static GMainContext* context = [] {
    GMainContext* created = g_main_context_new();
    std::promise<void> running;
    auto started = running.get_future();
    std::thread([created, &running] {
      g_main_context_push_thread_default(created);
      GMainLoop* loop = g_main_loop_new(created, FALSE);
      g_main_context_invoke(
          created, [](gpointer promise) {
            static_cast<std::promise<void>*>(promise)->set_value();
            return G_SOURCE_REMOVE;
          },
          &running);
      g_main_loop_run(loop);
    }).detach();
    started.wait();
    return created;
  }();
  return context;
}

}  // namespace

void on_bt_signal_thread(const std::function<void()>& work) {
  struct Job {
    const std::function<void()>* work;
    std::promise<void> done;
  } job{&work, {}};
  auto done = job.done.get_future();
  g_main_context_invoke(
      signal_context(),
      [](gpointer data) {
        auto* job = static_cast<Job*>(data);
        (*job->work)();
        job->done.set_value();
        return G_SOURCE_REMOVE;
      },
      &job);
  // The wait keeps job alive, since it lives on this stack and the callback reaches it only by
  // pointer.
  done.wait();
}
