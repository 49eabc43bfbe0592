#include "device/ota_update.h"

#include <asio/this_coro.hpp>

#include <memory>
#include <mutex>
#include <utility>

namespace {

const char* const kReplacedText = "Actualización reemplazada por una nueva";

// At most one serving runs in the program: the page has left an update once
// it starts another, and a serving left behind would hold its port, and
// before its answer its call, for minutes. The update started last holds the
// turn; taking it ends the one before at once, whether it still tells its
// device, serves or only listens after its answer: the device was told a
// newer image, and the older one must not go on reaching it.
class ServingTurn {
 public:
  static std::shared_ptr<ServingStop> take() {
    auto mine = std::make_shared<ServingStop>();
    std::shared_ptr<ServingStop> before;
    {
      std::lock_guard guard(lock());
      before = std::exchange(current(), mine);
    }
    if (before) before->request();
    return mine;
  }

  static std::shared_ptr<ServingStop> holder() {
    std::lock_guard guard(lock());
    return current();
  }

 private:
  static std::mutex& lock() {
    static std::mutex turn_lock;
    return turn_lock;
  }
  // Kept after its serving has ended: a stop then changes nothing.
  static std::shared_ptr<ServingStop>& current() {
    static std::shared_ptr<ServingStop> holder;
    return holder;
  }
};

}  // namespace

void end_serving() {
  if (auto holder = ServingTurn::holder()) holder->request();
}

void drain_serving() {
  if (auto holder = ServingTurn::holder()) holder->drain();
}

asio::awaitable<Reply> update_through_local_server(std::string host, std::string file_name, Bytes image,
                                                   EventSink& events, TellDevice tell, std::string timeout_text,
                                                   std::chrono::steady_clock::duration limit) {
  auto stop = ServingTurn::take();
  auto executor = co_await asio::this_coro::executor;
  std::string error;
  auto ip = local_ip_towards(host, error);
  if (!ip) co_return Reply::fail(error);
  auto listener = start_ota_server(executor, *ip, file_name, error);
  if (!listener) co_return Reply::fail(error);
  // A device that connects meanwhile waits in the listener's backlog.
  if (auto refused = co_await tell(listener->url)) co_return Reply::fail(*refused);
  auto deadline = std::chrono::steady_clock::now() + limit;
  auto outcome = co_await serve_firmware_timeout(std::move(listener->acceptor), std::move(image), events,
                                                 std::move(stop), deadline);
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
