/*
 * lock() either takes a free lock at once or queues a callback that later posts the coroutine's
 * resume handler to its own executor. unlock() is reached only through Guard. It either clears
 * locked_ or hands the lock to the front waiter without clearing it, so locked_ stays true across
 * a hand-off. A std::mutex guards locked_ and waiters_, so lock and unlock can run on different
 * threads.
 */
#pragma once
// A first-in first-out mutex for coroutines: waiters queue without blocking a
// worker thread, and the lock passes straight to the next waiter on unlock.

#include <asio/async_result.hpp>
#include <asio/awaitable.hpp>
#include <asio/post.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class AsyncMutex {
 public:
  class Guard {
   public:
    Guard() = default;
    explicit Guard(AsyncMutex* owner) : owner_(owner) {}
    Guard(Guard&& other) noexcept : owner_(std::exchange(other.owner_, nullptr)) {}
    Guard& operator=(Guard&& other) noexcept {
      // Move-assigning into a Guard that already holds the lock unlocks it first.
      release();
      owner_ = std::exchange(other.owner_, nullptr);
      return *this;
    }
    ~Guard() { release(); }
    void release() {
      if (owner_) std::exchange(owner_, nullptr)->unlock();
    }

   private:
    AsyncMutex* owner_ = nullptr;
  };

  asio::awaitable<Guard> lock() {
    auto ex = co_await asio::this_coro::executor;
    co_await asio::async_initiate<decltype(asio::use_awaitable), void()>(
        [this, ex](auto handler) {
          std::unique_lock guard(mutex_);
          if (!locked_) {
            locked_ = true;
            guard.unlock();
            // The resumption is posted rather than called, so the coroutine never resumes inside
            // async_initiate while it is still suspending.
            asio::post(ex, std::move(handler));
            return;
          }
          // std::function needs a copyable callable, and the completion handler is move-only,
          // hence the shared_ptr.
          auto shared = std::make_shared<decltype(handler)>(std::move(handler));
          waiters_.push_back([shared, ex] { asio::post(ex, std::move(*shared)); });
        },
        asio::use_awaitable);
    co_return Guard(this);
  }

  // How many wait for the lock at this moment.
  std::size_t waiting() {
    std::lock_guard guard(mutex_);
    return waiters_.size();
  }

 private:
  void unlock() {
    std::function<void()> next;
    {
      std::lock_guard guard(mutex_);
      if (waiters_.empty()) {
        locked_ = false;
        return;
      }
      next = std::move(waiters_.front());
      waiters_.pop_front();
    }
    // Runs after mutex_ is released. It only posts, so the waiter resumes later on its executor,
    // already owning the lock.
    next();
  }

  std::mutex mutex_;
  bool locked_ = false;
  std::deque<std::function<void()>> waiters_;
};
