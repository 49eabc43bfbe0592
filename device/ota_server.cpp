#include "device/ota_server.h"

#include "device/diagnostic_line.h"

#include <linux/sockios.h>
#include <netdb.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <asio/co_spawn.hpp>
#include <asio/experimental/as_tuple.hpp>
#include <asio/experimental/awaitable_operators.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/strand.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>

using namespace asio::experimental::awaitable_operators;
using asio::ip::tcp;

namespace {

constexpr auto use_tuple = asio::experimental::as_tuple(asio::use_awaitable);
constexpr std::size_t kChunk = 4096;
constexpr int kAttempts = 4;
// How often the end of a transfer is looked for: soon after the last write,
// since a healthy device acknowledges within milliseconds, then less often
// for one that takes its time.
constexpr auto kFirstLook = std::chrono::milliseconds(2);
constexpr auto kLongestLook = std::chrono::milliseconds(64);

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

std::string response_head(std::size_t total) {
  return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
         std::to_string(total) + "\r\nConnection: close\r\n\r\n";
}

std::string peer_text(const tcp::socket& connection) {
  asio::error_code ec;
  std::ostringstream out;
  out << connection.remote_endpoint(ec);
  return out.str();
}

// Reads until the blank line that ends a request head, end of stream or an
// error; nothing of the request matters, so failures are dropped.
asio::awaitable<void> read_request_head(tcp::socket& connection) {
  std::array<char, kChunk> buffer;
  std::string seen;  // the last three bytes read so far, then the new ones
  for (;;) {
    auto [ec, n] = co_await connection.async_read_some(asio::buffer(buffer), use_tuple);
    if (ec || n == 0) co_return;
    seen.append(buffer.data(), n);
    if (seen.find("\r\n\r\n") != std::string::npos) co_return;
    seen.erase(0, seen.size() - std::min<std::size_t>(seen.size(), 3));
  }
}

// Writes head and image; answers the write error, if any.
asio::awaitable<asio::error_code> send_image(tcp::socket& connection, const std::string& head,
                                             const Bytes& image, EventSink& events) {
  auto [head_error, head_written] = co_await asio::async_write(connection, asio::buffer(head), use_tuple);
  if (head_error) co_return head_error;
  std::uint64_t sent = 0;
  while (sent < image.size()) {
    std::size_t n = std::min<std::size_t>(kChunk, image.size() - sent);
    auto [ec, written] = co_await asio::async_write(connection, asio::buffer(image.data() + sent, n), use_tuple);
    if (ec) co_return ec;
    sent += n;
    try {
      events("ota-progress", Json{{"sent", sent}, {"total", std::uint64_t(image.size())}});
    } catch (...) {
      // The page not hearing of progress must not stop the download.
    }
  }
  co_return asio::error_code{};
}

// Whether a connection written the whole image is done with: its device's
// stack has acknowledged every byte, or the connection ended (a reset or any
// other error; a written byte that was never acknowledged then will not be).
bool delivered(tcp::socket& connection) {
  int fd = connection.native_handle(), failure = 0, unacknowledged = 0;
  socklen_t length = sizeof failure;
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &length) != 0 || failure != 0) return true;
  return ::ioctl(fd, SIOCOUTQ, &unacknowledged) != 0 || unacknowledged == 0;
}

// A written chunk has only reached the socket buffer, which can hold much of
// the image. There is no limit here but the serving's own: a slow device
// acknowledges in steps seconds apart, or pauses for a minute.
asio::awaitable<void> await_delivered(tcp::socket& connection) {
  // The image's tail would otherwise wait for the device's delayed ACK.
  asio::error_code pushed;
  connection.set_option(tcp::no_delay(true), pushed);
  asio::steady_timer look(connection.get_executor());
  for (auto wait = kFirstLook; !delivered(connection); wait = std::min(2 * wait, kLongestLook)) {
    look.expires_after(wait);
    co_await look.async_wait(use_tuple);
  }
}

asio::awaitable<ServeOutcome> serve_firmware(tcp::acceptor& listener, const Bytes& image, EventSink& events,
                                             int first_connection) {
  const std::string head = response_head(image.size());
  std::string last_error;
  for (int attempt = first_connection; attempt <= kAttempts; ++attempt) {
    auto [accept_error, connection] = co_await listener.async_accept(use_tuple);
    if (accept_error) {
      last_error = accept_error.message();
      continue;
    }
    print_diagnostic("[ota-server] conexión " + std::to_string(attempt) + " desde " + peer_text(connection));
    co_await read_request_head(connection);
    if (auto error = co_await send_image(connection, head, image, events)) {
      last_error = error.message();
      continue;
    }
    co_await await_delivered(connection);
    co_return ServeOutcome{ServeOutcome::Kind::completed, {}, attempt};
  }
  co_return ServeOutcome{ServeOutcome::Kind::failed, last_error};
}

}  // namespace

std::optional<std::string> local_ip_towards(const std::string& host, std::string& error) {
  Fd udp{::socket(AF_INET, SOCK_DGRAM, 0)};
  sockaddr_in any{};
  any.sin_family = AF_INET;
  if (udp.fd < 0 || ::bind(udp.fd, reinterpret_cast<sockaddr*>(&any), sizeof any) != 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  addrinfo hints{};
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  int rc = ::getaddrinfo(host.c_str(), "80", &hints, &found);
  std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(rc == 0 ? found : nullptr, ::freeaddrinfo);
  std::string why = rc != 0 ? ::gai_strerror(rc) : "could not resolve to any addresses";
  bool connected = false;
  // A UDP connect sends nothing: it only makes the system pick the route.
  for (addrinfo* a = addresses.get(); a && !connected; a = a->ai_next) {
    connected = ::connect(udp.fd, a->ai_addr, a->ai_addrlen) == 0;
    if (!connected) why = std::strerror(errno);
  }
  if (!connected) {
    error = "No se puede alcanzar " + host + ": " + why;
    return std::nullopt;
  }
  sockaddr_in local{};
  socklen_t length = sizeof local;
  if (::getsockname(udp.fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  return asio::ip::address_v4(ntohl(local.sin_addr.s_addr)).to_string();
}

std::optional<OtaListener> start_ota_server(const asio::any_io_executor& executor, const std::string& ip,
                                            const std::string& file_name, std::string& error) {
  asio::error_code ec;
  auto address = asio::ip::make_address(ip, ec);
  tcp::acceptor acceptor(executor);
  if (!ec) {
    tcp::endpoint local(address, 0);
    acceptor.open(local.protocol(), ec);
    if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor.bind(local, ec);
    if (!ec) acceptor.listen(128, ec);
  }
  if (ec) {
    error = "No se pudo abrir servidor local: " + ec.message();
    return std::nullopt;
  }
  auto bound = acceptor.local_endpoint(ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  std::string url = "http://" + ip + ":" + std::to_string(bound.port()) + "/" + file_name;
  return OtaListener{std::move(acceptor), std::move(url)};
}

std::chrono::steady_clock::duration& serve_limit() {
  static std::chrono::steady_clock::duration limit = std::chrono::seconds(360);
  return limit;
}

// A request may come from any thread: it rings the waiting serving's timer
// on that serving's own executor, or is kept for a serving still to wait.
struct ServingStop::Bell {
  std::mutex lock;
  bool rung = false;
  std::function<void()> wake;
};

ServingStop::ServingStop() : bell_(std::make_unique<Bell>()) {}
ServingStop::~ServingStop() = default;

void ServingStop::request() {
  std::function<void()> wake;
  {
    std::lock_guard guard(bell_->lock);
    bell_->rung = true;
    wake = std::move(bell_->wake);
  }
  if (wake) wake();
}

asio::awaitable<void> ServingStop::requested() {
  auto ex = co_await asio::this_coro::executor;
  auto bell = std::make_shared<asio::steady_timer>(ex, asio::steady_timer::time_point::max());
  {
    std::lock_guard guard(bell_->lock);
    if (bell_->rung) co_return;
    bell_->wake = [ex, bell] { asio::post(ex, [bell] { bell->cancel(); }); };
  }
  co_await bell->async_wait(use_tuple);
  std::lock_guard guard(bell_->lock);
  bell_->wake = nullptr;
}

asio::awaitable<ServeOutcome> serve_firmware_timeout(tcp::acceptor& listener, const Bytes& image, EventSink& events,
                                                     ServingStop& stop, std::chrono::steady_clock::time_point deadline,
                                                     int first_connection) {
  asio::steady_timer expiry(listener.get_executor(), deadline);
  // On a strand, so that the deadline's or the stop's cancellation never
  // meets the serving running on another thread of the runtime.
  auto ex = co_await asio::this_coro::executor;
  auto race = serve_firmware(listener, image, events, first_connection) ||
              expiry.async_wait(asio::use_awaitable) || stop.requested();
  auto on_strand = asio::co_spawn(asio::make_strand(ex), std::move(race), asio::use_awaitable);
  auto outcome = co_await std::move(on_strand);
  auto* served = std::get_if<0>(&outcome);
  if (served && served->kind == ServeOutcome::Kind::completed) co_return std::move(*served);
  listener.close();
  if (served) co_return std::move(*served);
  co_return ServeOutcome{outcome.index() == 1 ? ServeOutcome::Kind::timed_out : ServeOutcome::Kind::stopped, {}};
}
