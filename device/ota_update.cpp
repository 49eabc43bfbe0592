#include "device/ota_update.h"

#include <asio/this_coro.hpp>

#include <memory>
#include <mutex>
#include <utility>

namespace {

const char* const kReplacedText = "Actualización reemplazada por una nueva";

// At most one serving runs in the program: the page has left an update once
// it starts another, and a serving left behind would hold its port and its
// call for minutes. The update started last holds the turn; taking it ends
// the one before at once.
class ServingTurn {
 public:
  explicit ServingTurn(const asio::any_io_executor& executor) : mine_(std::make_shared<ServingStop>(executor)) {
    std::lock_guard guard(current().lock);
    // The one before keeps its own reference until it ends: its stop is never
    // destroyed here, away from its executor.
    if (current().holder) current().holder->request();
    current().holder = mine_;
  }
  ~ServingTurn() {
    std::lock_guard guard(current().lock);
    if (current().holder == mine_) current().holder.reset();
  }
  ServingTurn(const ServingTurn&) = delete;
  ServingTurn& operator=(const ServingTurn&) = delete;

  ServingStop& stop() { return *mine_; }

 private:
  struct Current {
    std::mutex lock;
    std::shared_ptr<ServingStop> holder;
  };
  static Current& current() {
    static Current turn;
    return turn;
  }

  std::shared_ptr<ServingStop> mine_;
};

}  // namespace

asio::awaitable<Reply> update_through_local_server(std::string host, std::string file_name, Bytes image,
                                                   EventSink& events, TellDevice tell, std::string timeout_text,
                                                   std::chrono::steady_clock::duration limit) {
  auto executor = co_await asio::this_coro::executor;
  ServingTurn turn(executor);
  std::string error;
  auto ip = local_ip_towards(host, error);
  if (!ip) co_return Reply::fail(error);
  auto listener = start_ota_server(executor, *ip, file_name, error);
  if (!listener) co_return Reply::fail(error);
  // A device that connects meanwhile waits in the listener's backlog.
  if (auto refused = co_await tell(listener->url)) co_return Reply::fail(*refused);
  auto outcome =
      co_await serve_firmware_timeout(std::move(listener->acceptor), std::move(image), events, turn.stop(), limit);
  switch (outcome.kind) {
    case ServeOutcome::Kind::completed:
      co_return Reply::ok();
    case ServeOutcome::Kind::failed:
      co_return Reply::fail(outcome.error);
    case ServeOutcome::Kind::stopped:
      co_return Reply::fail(kReplacedText);
    case ServeOutcome::Kind::timed_out:
      break;
  }
  co_return Reply::fail(timeout_text);
}
