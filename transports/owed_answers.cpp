/*
 * Keeps the requests sent to each device in the order they went out, so that an answer carrying no
 * id can be matched to the oldest request still live for its device. A Request adds its entry when
 * built and removes it on settle; destroyed without settle, it only marks the entry caller_gone,
 * and the entry stays owed until its due time. drop_answer consumes the oldest live entry and says
 * whether its caller had left, while wait_turn sleeps on a one-slot channel until next_due finds
 * nothing owed or the link closes. Removals call ring_all, which copies the watch callbacks under
 * the mutex and calls them outside it.
 */
#include "transports/owed_answers.h"

#include <asio/experimental/awaitable_operators.hpp>
#include <asio/experimental/concurrent_channel.hpp>
#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include <algorithm>
#include <utility>

using namespace asio::experimental::awaitable_operators;

namespace {

// Rung whenever a request stops being owed, or the link closes.
using Doorbell = asio::experimental::concurrent_channel<void(asio::error_code, bool)>;

}  // namespace

// id_ is built after ledger_ because it is declared after it, so add is reached through the
// member, not through the moved-from parameter.
OwedAnswers::Request::Request(std::shared_ptr<OwedAnswers> ledger, std::string device, Clock::time_point due)
    : ledger_(std::move(ledger)), id_(ledger_->add(std::move(device), due)) {}

OwedAnswers::Request::~Request() {
  // A settled or moved-from Request holds a null ledger_, so each id gets either remove or
  // abandon, never both.
  if (ledger_) ledger_->abandon(id_);
}

void OwedAnswers::Request::settle() {
  // The exchange empties ledger_ first, so the destructor skips abandon and a second settle does
  // nothing.
  if (auto ledger = std::exchange(ledger_, nullptr)) ledger->remove(id_);
}

bool OwedAnswers::drop_answer(const std::string& device) {
  bool dropped = false;
  {
    std::lock_guard guard(mutex_);
    const auto now = Clock::now();
    // Entries already past due are passed over. Example: owed holds id1 (device x, past due), id2
    // (x, future), id3 (x, future); oldest is id2, and id1 and id2 are erased.
    auto oldest = std::find_if(owed_.begin(), owed_.end(),
                               [&](const Owed& owed) { return owed.device == device && owed.due > now; });
    // No live request for this device: nothing is erased and nobody is rung.
    if (oldest == owed_.end()) return false;
    // True only when the matched Request was destroyed without settle.
    dropped = oldest->caller_gone;
    // Everything before it has passed its time-out.
    owed_.erase(std::remove_if(owed_.begin(), std::next(oldest),
                               [&](const Owed& owed) { return owed.device == device; }),
                std::next(oldest));
  }
  // Rung so that any wait_turn re-reads next_due now that the device owes one request fewer.
  ring_all();
  return dropped;
}

asio::awaitable<bool> OwedAnswers::wait_turn(std::string device, std::shared_ptr<LinkClosure> link) {
  // The Watch below refers to *this across suspensions; this shared pointer keeps the ledger alive
  // until the coroutine ends.
  auto self = shared_from_this();
  auto executor = co_await asio::this_coro::executor;
  // With one slot, try_send fails quietly when a ring is already pending, so many rings between
  // two checks wake the loop once and none is lost.
  auto doorbell = std::make_shared<Doorbell>(executor, 1);
  auto ring = [doorbell] { doorbell->try_send(asio::error_code(), true); };
  // An empty result from link->watch ends the wait with false, as a closed link does.
  auto on_close = link->watch(ring);
  if (!on_close) co_return false;
  struct Watch {
    OwedAnswers& ledger;
    std::uint64_t id;
    // Unregisters the ring on every way out of the coroutine.
    ~Watch() { ledger.forget_watch(id); }
  } on_change{*this, watch(ring)};

  asio::steady_timer timer(executor);
  // Each pass purges expired entries, then waits for a ring or the oldest due time. The timer is
  // what frees entries whose caller left, since nothing ever settles them.
  for (;;) {
    if (link->closed()) co_return false;
    auto due = next_due(device);
    if (!due) co_return true;
    timer.expires_at(*due);
    // The || operator cancels whichever wait did not finish first.
    co_await (doorbell->async_receive(asio::use_awaitable) || timer.async_wait(asio::use_awaitable));
  }
}

std::uint64_t OwedAnswers::add(std::string device, Clock::time_point due) {
  std::lock_guard guard(mutex_);
  // The counter is shared with watches, so no id is used twice; the first id is 1.
  owed_.push_back({++last_id_, std::move(device), due});
  return last_id_;
}

void OwedAnswers::remove(std::uint64_t id) {
  {
    std::lock_guard guard(mutex_);
    std::erase_if(owed_, [id](const Owed& owed) { return owed.id == id; });
  }
  ring_all();
}

// No ring: the entry is still owed, so no waiter's answer changes.
void OwedAnswers::abandon(std::uint64_t id) {
  std::lock_guard guard(mutex_);
  for (auto& owed : owed_)
    if (owed.id == id) owed.caller_gone = true;
}

std::optional<OwedAnswers::Clock::time_point> OwedAnswers::next_due(const std::string& device) {
  std::lock_guard guard(mutex_);
  const auto now = Clock::now();
  // Purges expired entries of every device, not only this one; an entry due exactly now counts as
  // expired.
  std::erase_if(owed_, [now](const Owed& owed) { return owed.due <= now; });
  for (const auto& owed : owed_)
    if (owed.device == device) return owed.due;
  return std::nullopt;
}

std::uint64_t OwedAnswers::watch(std::function<void()> ring) {
  std::lock_guard guard(mutex_);
  watches_.emplace(++last_id_, std::move(ring));
  return last_id_;
}

void OwedAnswers::forget_watch(std::uint64_t id) {
  // Declared before the guard, so it is destroyed after the lock is released, and the doorbell it
  // captured dies outside the mutex.
  std::function<void()> ring;  // released outside the lock
  std::lock_guard guard(mutex_);
  if (auto node = watches_.extract(id)) ring = std::move(node.mapped());
}

void OwedAnswers::ring_all() {
  std::vector<std::function<void()>> rings;
  {
    std::lock_guard guard(mutex_);
    // Copies the callbacks, so a callback that re-enters the ledger cannot deadlock on the
    // non-recursive mutex.
    for (auto& [id, ring] : watches_) rings.push_back(ring);
  }
  for (auto& ring : rings) ring();
}
