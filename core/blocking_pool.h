#pragma once
// The threads that run blocking calls: started as calls come, at most `limit`
// at once; a call beyond that waits for a thread to finish its current one.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class BlockingPool {
 public:
  explicit BlockingPool(std::size_t limit) : limit_(limit) {}

  void run(std::function<void()> job) {
    {
      std::lock_guard guard(mutex_);
      if (threads_ == limit_) {
        waiting_.push_back(std::move(job));
        return;
      }
      ++threads_;
    }
    std::thread([this, job = std::move(job)]() mutable { work(std::move(job)); }).detach();
  }

 private:
  // A thread takes the waiting calls one after another and ends when none is left.
  void work(std::function<void()> job) {
    for (;;) {
      job();
      job = nullptr;  // what it holds is released outside the lock
      std::lock_guard guard(mutex_);
      if (waiting_.empty()) {
        --threads_;
        return;
      }
      job = std::move(waiting_.front());
      waiting_.pop_front();
    }
  }

  const std::size_t limit_;
  std::mutex mutex_;
  std::deque<std::function<void()>> waiting_;
  std::size_t threads_ = 0;
};

// The program's pool: 512 threads at the most. Never destroyed: its threads
// may outlive main's return.
inline BlockingPool& blocking_pool() {
  static auto* pool = new BlockingPool(512);
  return *pool;
}
