#include "device/ota_server.h"

#include "device/diagnostic_line.h"

#include <linux/sockios.h>
#include <netdb.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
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
#include <list>
#include <memory>
#include <mutex>
#include <sstream>

using namespace asio::experimental::awaitable_operators;
using asio::ip::tcp;

namespace {

constexpr auto use_tuple = asio::experimental::as_tuple(asio::use_awaitable);
constexpr std::size_t kChunk = 4096;
constexpr int kConnections = 4;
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

// Reads until the blank line that ends a request head, or the end of a
// stream that carried some; nothing of the request matters. Answers whether
// the peer asked: a read error or an end before any byte is no request.
asio::awaitable<bool> read_request_head(tcp::socket& connection) {
  std::array<char, kChunk> buffer;
  std::string seen;  // the last three bytes read so far, then the new ones
  bool any = false;
  for (;;) {
    auto [ec, n] = co_await connection.async_read_some(asio::buffer(buffer), use_tuple);
    if (ec == asio::error::eof) co_return any;
    if (ec) co_return false;
    any = true;
    seen.append(buffer.data(), n);
    if (seen.find("\r\n\r\n") != std::string::npos) co_return true;
    seen.erase(0, seen.size() - std::min<std::size_t>(seen.size(), 3));
  }
}

// A peer on the network may connect and say nothing: it has a few seconds.
asio::awaitable<bool> asked_in_time(tcp::socket& connection) {
  asio::steady_timer limit(co_await asio::this_coro::executor, request_limit());
  auto read = co_await (read_request_head(connection) || limit.async_wait(use_tuple));
  co_return read.index() == 0 && std::get<0>(read);
}

// Writes head and image; answers the write error, if any.
asio::awaitable<asio::error_code> send_image(tcp::socket& connection, const std::string& head,
                                             const Bytes& image, const EventSink& events) {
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
// acknowledges in steps seconds apart, or pauses for a minute. A connection
// closed by the serving's end counts as done.
asio::awaitable<void> await_delivered(tcp::socket& connection) {
  // The image's tail would otherwise wait for the device's delayed ACK.
  asio::error_code pushed;
  connection.set_option(tcp::no_delay(true), pushed);
  asio::steady_timer look(co_await asio::this_coro::executor);
  for (auto wait = kFirstLook; !delivered(connection); wait = std::min(2 * wait, kLongestLook)) {
    look.expires_after(wait);
    co_await look.async_wait(use_tuple);
  }
}

// One update's serving, touched only on its strand. It outlives its answer:
// the listener and every connection are closed only when it ends.
struct Serving {
  Serving(const asio::any_io_executor& strand, tcp::acceptor listener, Bytes image, EventSink events,
          std::shared_ptr<ServingStop> stop, std::chrono::steady_clock::time_point deadline)
      : strand(strand), listener(std::move(listener)), image(std::move(image)), head(response_head(this->image.size())),
        events(std::move(events)), stop(std::move(stop)), expiry(strand, deadline), settled(strand, kNever),
        answered(strand, kNever) {}

  static constexpr auto kNever = asio::steady_timer::time_point::max();

  struct Held {
    tcp::socket* connection;
    bool asked;
  };

  asio::any_io_executor strand;
  tcp::acceptor listener;
  const Bytes image;
  const std::string head;
  const EventSink events;
  std::shared_ptr<ServingStop> stop;
  asio::steady_timer expiry;
  asio::steady_timer settled;   // rung when the door is closed and every connection done with
  asio::steady_timer answered;  // rung with the answer
  std::optional<ServeOutcome> answer;
  std::list<Held> open;  // the connections not yet done with
  int asked = 0;         // connections that asked, and accept failures
  std::string last_error;
  bool door_closed = false;  // no connection is taken, and none asks, any more
  bool over = false;

  void tell(ServeOutcome outcome) {
    if (answer) return;
    answer = std::move(outcome);
    answered.cancel();
  }

  // Counts one of the four; the fourth closes the door on any other.
  int count_one() {
    if (++asked == kConnections) close_door();
    return asked;
  }

  void close_unasked() {
    asio::error_code ignored;
    for (auto& held : open)
      if (!held.asked) held.connection->close(ignored);
  }

  // The connections being served go on.
  void close_door() {
    door_closed = true;
    asio::error_code ignored;
    listener.close(ignored);
    close_unasked();
    settle_when_done();
  }

  void done_with(std::list<Held>::iterator held) {
    open.erase(held);
    settle_when_done();
  }

  void settle_when_done() {
    if (door_closed && open.empty()) settled.cancel();
  }

  void end(ServeOutcome::Kind kind) {
    over = true;
    asio::error_code ignored;
    listener.close(ignored);
    for (auto& held : open) held.connection->close(ignored);
    tell({kind, kind == ServeOutcome::Kind::failed ? last_error : std::string()});
  }
};

asio::awaitable<void> serve_connection(std::shared_ptr<Serving> serving, tcp::socket connection) {
  auto held = serving->open.insert(serving->open.end(), {&connection, false});
  struct Release {
    Serving& serving;
    std::list<Serving::Held>::iterator held;
    ~Release() { serving.done_with(held); }
  } release{*serving, held};

  bool asked = co_await asked_in_time(connection);
  if (serving->over || !asked || serving->door_closed) co_return;
  held->asked = true;
  int number = serving->count_one();
  print_diagnostic("[ota-server] conexión " + std::to_string(number) + " desde " + peer_text(connection));
  auto error = co_await send_image(connection, serving->head, serving->image, serving->events);
  if (serving->over) co_return;
  if (error) {
    serving->last_error = error.message();
    co_return;
  }
  co_await await_delivered(connection);
  if (!serving->over) serving->tell({ServeOutcome::Kind::completed, {}});
}

bool out_of_descriptors(const asio::error_code& error) {
  return error.category() == asio::system_category() && (error.value() == EMFILE || error.value() == ENFILE);
}

asio::awaitable<void> accept_connections(std::shared_ptr<Serving> serving) {
  asio::steady_timer pause(serving->strand);
  while (!serving->over && serving->listener.is_open()) {
    auto [error, connection] = co_await serving->listener.async_accept(use_tuple);
    if (serving->over || !serving->listener.is_open()) co_return;
    if (out_of_descriptors(error)) {
      // Peers that never ask must not keep the device out. The connection
      // stays in the backlog, and the next accept would fail at once.
      serving->close_unasked();
      pause.expires_after(accept_pause());
      co_await pause.async_wait(use_tuple);
      continue;
    }
    if (error) {
      // Nothing asked, but a listener that fails may fail again at once.
      serving->last_error = error.message();
      serving->count_one();
      continue;
    }
    asio::co_spawn(serving->strand, serve_connection(serving, std::move(connection)), asio::detached);
  }
}

// Settles once the transfers in progress are over.
asio::awaitable<void> drained(std::shared_ptr<Serving> serving) {
  co_await serving->stop->drain_requested();
  serving->close_door();
  if (!serving->open.empty()) co_await serving->settled.async_wait(use_tuple);
}

asio::awaitable<void> run(std::shared_ptr<Serving> serving) {
  asio::co_spawn(serving->strand, accept_connections(serving), asio::detached);
  auto end = co_await (serving->expiry.async_wait(use_tuple) || serving->stop->requested() ||
                       serving->settled.async_wait(use_tuple) || drained(serving));
  using Kind = ServeOutcome::Kind;
  // Settled with fewer than four that asked: a drain closed the door.
  Kind settled = serving->asked == kConnections ? Kind::failed : Kind::stopped;
  serving->end(end.index() == 0 ? Kind::timed_out : end.index() == 1 ? Kind::stopped : settled);
}

asio::awaitable<ServeOutcome> answer_of(std::shared_ptr<Serving> serving) {
  if (!serving->answer) co_await serving->answered.async_wait(use_tuple);
  co_return *serving->answer;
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

  void ring() {
    std::function<void()> woken;
    {
      std::lock_guard guard(lock);
      rung = true;
      woken = std::move(wake);
    }
    if (woken) woken();
  }

  asio::awaitable<void> heard() {
    auto ex = co_await asio::this_coro::executor;
    auto bell = std::make_shared<asio::steady_timer>(ex, asio::steady_timer::time_point::max());
    {
      std::lock_guard guard(lock);
      if (rung) co_return;
      wake = [ex, bell] { asio::post(ex, [bell] { bell->cancel(); }); };
    }
    co_await bell->async_wait(use_tuple);
    std::lock_guard guard(lock);
    wake = nullptr;
  }
};

ServingStop::ServingStop() : stop_(std::make_unique<Bell>()), drain_(std::make_unique<Bell>()) {}
ServingStop::~ServingStop() = default;

void ServingStop::request() { stop_->ring(); }
void ServingStop::drain() { drain_->ring(); }
asio::awaitable<void> ServingStop::requested() { return stop_->heard(); }
asio::awaitable<void> ServingStop::drain_requested() { return drain_->heard(); }

std::chrono::steady_clock::duration& request_limit() {
  static std::chrono::steady_clock::duration limit = std::chrono::seconds(5);
  return limit;
}

std::chrono::steady_clock::duration& accept_pause() {
  static std::chrono::steady_clock::duration pause = std::chrono::milliseconds(100);
  return pause;
}

asio::awaitable<ServeOutcome> serve_firmware_timeout(tcp::acceptor listener, Bytes image, EventSink events,
                                                     std::shared_ptr<ServingStop> stop,
                                                     std::chrono::steady_clock::time_point deadline) {
  // On a strand, so that the deadline, a stop or one connection's end never
  // meets another connection running on another thread of the runtime.
  auto strand = asio::make_strand(co_await asio::this_coro::executor);
  auto serving = std::make_shared<Serving>(strand, std::move(listener), std::move(image), std::move(events),
                                           std::move(stop), deadline);
  asio::co_spawn(strand, run(serving), asio::detached);
  auto answer = asio::co_spawn(strand, answer_of(serving), asio::use_awaitable);
  co_return co_await std::move(answer);
}
