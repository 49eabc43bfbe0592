#include "device/ota_update.h"

#include <asio/this_coro.hpp>

asio::awaitable<Reply> update_through_local_server(std::string host, std::string file_name, Bytes image,
                                                   EventSink& events, TellDevice tell, std::string timeout_text,
                                                   std::chrono::steady_clock::duration limit) {
  std::string error;
  auto ip = local_ip_towards(host, error);
  if (!ip) co_return Reply::fail(error);
  auto listener = start_ota_server(co_await asio::this_coro::executor, *ip, file_name, error);
  if (!listener) co_return Reply::fail(error);
  // A device that connects meanwhile waits in the listener's backlog.
  if (auto refused = co_await tell(listener->url)) co_return Reply::fail(*refused);
  auto outcome = co_await serve_firmware_timeout(std::move(listener->acceptor), std::move(image), events, limit);
  switch (outcome.kind) {
    case ServeOutcome::Kind::completed:
      co_return Reply::ok();
    case ServeOutcome::Kind::failed:
      co_return Reply::fail(outcome.error);
    case ServeOutcome::Kind::timed_out:
      break;
  }
  co_return Reply::fail(timeout_text);
}
