/*
 * Counts saves in flight under one mutex, and release wakes every waiter once the count falls to
 * zero.
 */
#include "app/pending_saves.h"

std::shared_ptr<void> PendingSaves::hold() {
  {
    std::lock_guard guard(mutex_);
    ++pending_;
  }
  // A null pointer with a deleter: dropping its last copy runs release exactly once.
  return std::shared_ptr<void>(nullptr, [this](void*) { release(); });
}

void PendingSaves::release() {
  std::lock_guard guard(mutex_);
  if (--pending_ == 0) ended_.notify_all();
}

void PendingSaves::wait(std::chrono::steady_clock::duration limit) {
  std::unique_lock guard(mutex_);
  ended_.wait_for(guard, limit, [this] { return pending_ == 0; });
}

PendingSaves& pending_saves() {
  static auto* saves = new PendingSaves;
  return *saves;
}
