/*
 * Runs make_app_context on a newly created thread with an 8 MiB stack and joins it at once, so the
 * caller blocks as it would on a direct call. The Job on the caller's stack carries the inputs in
 * and the result out, and stays alive until the join.
 */
#include "app/shell/context_thread.h"

#include "app/shell/fatal.h"

#include <optional>
#include <pthread.h>

namespace {

constexpr std::size_t kStackSize = 8 << 20;

struct Job {
  std::span<const EmbeddedAsset> assets;
  std::span<const std::string_view> script_hashes;
  std::optional<AppContext> context;
};

void* build(void* data) {
  auto* job = static_cast<Job*>(data);
  pthread_setname_np(pthread_self(), "app-context");
  job->context = make_app_context(job->assets, job->script_hashes);
  return nullptr;
}

}  // namespace

AppContext create_context_on_thread(std::span<const EmbeddedAsset> assets,
                                    std::span<const std::string_view> script_hashes) {
  Job job{assets, script_hashes, std::nullopt};
  pthread_attr_t attr;
  pthread_t thread;
  bool started = pthread_attr_init(&attr) == 0 && pthread_attr_setstacksize(&attr, kStackSize) == 0 &&
                 pthread_create(&thread, &attr, build, &job) == 0;
  // A failure at any step (attribute init, stack size or thread creation) ends the process; the &&
  // chain skips the later steps.
  if (!started) fatal("unable to create thread with 8MiB stack");
  pthread_attr_destroy(&attr);
  pthread_join(thread, nullptr);
  return std::move(*job.context);
}
