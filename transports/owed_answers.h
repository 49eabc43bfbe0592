#pragma once
// The answers a device still owes, whichever link, session or login sent the
// requests. Answers carry no id: the device answers each request once, in
// the order it received them, so an answer belongs to the oldest request it
// owes. A request is owed from the moment it goes out until its answer
// arrives or its own time-out passes; one whose caller has gone stays owed,
// and its answer is dropped instead of reaching a later request. A link
// sends a request only once the device owes nothing, so that it never takes
// an answer meant for another link.

#include "transports/link_closure.h"

#include <asio/awaitable.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class OwedAnswers : public std::enable_shared_from_this<OwedAnswers> {
 public:
  using Clock = std::chrono::steady_clock;

  // One request on its way to `device`, from just before it goes out. Left
  // without its answer or its time-out (its caller has gone), it stays owed
  // until its due time.
  class Request {
   public:
    Request(std::shared_ptr<OwedAnswers> ledger, std::string device, Clock::time_point due);
    Request(Request&&) = default;
    Request& operator=(Request&&) = delete;
    ~Request();
    // Its answer came, or its caller gave up at its time-out: nothing is owed.
    void settle();

   private:
    std::shared_ptr<OwedAnswers> ledger_;
    std::uint64_t id_ = 0;
  };

  // An answer from `device` arrived. True when it is the answer of a request
  // whose caller has gone: it is dropped. False when it belongs to the
  // request still waiting, or to none (then the waiting call, if any, takes it).
  bool drop_answer(const std::string& device);

  // Waits until `device` owes nothing; false when `link` closes first.
  asio::awaitable<bool> wait_turn(std::string device, std::shared_ptr<LinkClosure> link);

 private:
  struct Owed {
    std::uint64_t id;
    std::string device;
    Clock::time_point due;
    bool caller_gone = false;
  };

  std::uint64_t add(std::string device, Clock::time_point due);
  void remove(std::uint64_t id);
  void abandon(std::uint64_t id);
  // The due time of the oldest request `device` owes, once those past theirs are forgotten.
  std::optional<Clock::time_point> next_due(const std::string& device);
  std::uint64_t watch(std::function<void()> ring);
  void forget_watch(std::uint64_t id);
  void ring_all();

  std::mutex mutex_;
  std::uint64_t last_id_ = 0;
  std::vector<Owed> owed_;  // in the order the requests went out
  std::map<std::uint64_t, std::function<void()>> watches_;
};
