#include "device/ota_update.h"

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/this_coro.hpp>

#include <memory>
#include <mutex>
#include <utility>

namespace {

const char* const kReplacedText = "Actualización reemplazada por una nueva";

// At most one serving runs in the program: the page has left an update once
// it starts another, and a serving left behind would hold its port, and
// before its answer its call, for minutes. The update started last holds the
// turn; taking it ends the one before at once.
class ServingTurn {
 public:
  ServingTurn() : mine_(std::make_shared<ServingStop>()) {
    std::lock_guard guard(current().lock);
    // The one before keeps its own reference until it ends.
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

  static void end_current() {
    std::lock_guard guard(current().lock);
    if (current().holder) current().holder->request();
  }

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

// What a serving holds for as long as it listens, after its answer too.
struct Serving {
  Serving(const asio::any_io_executor& executor, Bytes image, const EventSink& events)
      : image(std::move(image)), events(events), listener(executor) {}
  ServingTurn turn;
  Bytes image;
  EventSink events;
  asio::ip::tcp::acceptor listener;
};

// Neither an acknowledgement nor the connection's end tells that the device
// kept the image: its receive buffer takes bytes it never reads, and it may
// cut its download and connect again by itself. So the listener stays open
// for it, until the deadline, the fourth connection or a newer update.
asio::awaitable<void> serve_later_connections(std::shared_ptr<Serving> serving,
                                              std::chrono::steady_clock::time_point deadline, int served) {
  for (;;) {
    auto outcome = co_await serve_firmware_timeout(serving->listener, serving->image, serving->events,
                                                   serving->turn.stop(), deadline, served + 1);
    if (outcome.kind != ServeOutcome::Kind::completed) co_return;
    served = outcome.connections;
  }
}

}  // namespace

void end_serving() { ServingTurn::end_current(); }

asio::awaitable<Reply> update_through_local_server(std::string host, std::string file_name, Bytes image,
                                                   EventSink& events, TellDevice tell, std::string timeout_text,
                                                   std::chrono::steady_clock::duration limit) {
  auto executor = co_await asio::this_coro::executor;
  auto serving = std::make_shared<Serving>(executor, std::move(image), events);
  std::string error;
  auto ip = local_ip_towards(host, error);
  if (!ip) co_return Reply::fail(error);
  auto listener = start_ota_server(executor, *ip, file_name, error);
  if (!listener) co_return Reply::fail(error);
  serving->listener = std::move(listener->acceptor);
  // A device that connects meanwhile waits in the listener's backlog.
  if (auto refused = co_await tell(listener->url)) co_return Reply::fail(*refused);
  auto deadline = std::chrono::steady_clock::now() + limit;
  auto outcome = co_await serve_firmware_timeout(serving->listener, serving->image, serving->events,
                                                 serving->turn.stop(), deadline);
  switch (outcome.kind) {
    case ServeOutcome::Kind::completed:
      asio::co_spawn(executor, serve_later_connections(std::move(serving), deadline, outcome.connections),
                     asio::detached);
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
