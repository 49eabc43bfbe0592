#pragma once
// Closing a link reaches whatever works on it at that moment: the calls that
// wait for a reply over it end at once instead of at their time-out, and a
// link still being opened is let go as soon as it can be. One closure lives
// with each link, from the attempt to open it until it is closed.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class LinkClosure : public std::enable_shared_from_this<LinkClosure> {
 public:
  // Keeps a wake registered until it is dropped; empty when the link was
  // closed already and nothing was registered.
  class Watch {
   public:
    Watch() = default;
    Watch(std::shared_ptr<LinkClosure> closure, std::uint64_t id) : closure_(std::move(closure)), id_(id) {}
    Watch(Watch&&) = default;
    Watch& operator=(Watch&& other) noexcept {
      reset();
      closure_ = std::move(other.closure_);
      id_ = other.id_;
      return *this;
    }
    ~Watch() { reset(); }
    explicit operator bool() const { return closure_ != nullptr; }
    void reset() {
      if (auto closure = std::exchange(closure_, nullptr)) closure->forget(id_);
    }

   private:
    std::shared_ptr<LinkClosure> closure_;
    std::uint64_t id_ = 0;
  };

  // `wake` runs once, on the closing thread, if the link is closed while the watch lives.
  Watch watch(std::function<void()> wake) {
    std::lock_guard guard(mutex_);
    if (closed_) return {};
    wakes_.emplace(++last_id_, std::move(wake));
    return {shared_from_this(), last_id_};
  }

  // Marks the link closed and runs the wakes; later calls do nothing.
  void close() {
    std::map<std::uint64_t, std::function<void()>> wakes;
    {
      std::lock_guard guard(mutex_);
      closed_ = true;
      wakes = std::exchange(wakes_, {});
    }
    for (auto& [id, wake] : wakes) wake();
  }

  bool closed() {
    std::lock_guard guard(mutex_);
    return closed_;
  }

 private:
  void forget(std::uint64_t id) {
    std::function<void()> wake;  // released outside the lock
    std::lock_guard guard(mutex_);
    auto found = wakes_.find(id);
    if (found == wakes_.end()) return;
    wake = std::move(found->second);
    wakes_.erase(found);
  }

  std::mutex mutex_;
  bool closed_ = false;
  std::uint64_t last_id_ = 0;
  std::map<std::uint64_t, std::function<void()>> wakes_;
};

// The links being opened: a disconnect closes them all, so that none of them
// outlives it by being stored once it is up.
class LinkAttempts {
 public:
  // One attempt, from its start until it is stored or has failed. Begun
  // before anything a disconnect could miss.
  class Attempt {
   public:
    explicit Attempt(LinkAttempts& attempts) : attempts_(attempts), closure_(std::make_shared<LinkClosure>()) {
      std::lock_guard guard(attempts_.mutex_);
      attempts_.open_.push_back(closure_);
    }
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;
    ~Attempt() {
      std::lock_guard guard(attempts_.mutex_);
      std::erase(attempts_.open_, closure_);
    }
    const std::shared_ptr<LinkClosure>& closure() const { return closure_; }

   private:
    LinkAttempts& attempts_;
    std::shared_ptr<LinkClosure> closure_;
  };

  // Closes every attempt on its way; each wake runs on this thread.
  void close_all() {
    std::vector<std::shared_ptr<LinkClosure>> open;
    {
      std::lock_guard guard(mutex_);
      open = std::exchange(open_, {});
    }
    for (auto& closure : open) closure->close();
  }

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<LinkClosure>> open_;
};
