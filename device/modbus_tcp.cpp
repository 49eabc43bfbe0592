#include "device/modbus_tcp.h"

#include "app/blocking.h"

#include <arpa/inet.h>
#include <modbus/modbus.h>
#include <sys/socket.h>

#include <asio/experimental/as_tuple.hpp>
#include <asio/experimental/awaitable_operators.hpp>
#include <asio/steady_timer.hpp>
#include <asio/use_awaitable.hpp>

#include <cerrno>
#include <memory>
#include <mutex>

using namespace asio::experimental::awaitable_operators;
using asio::ip::tcp;

namespace {

constexpr unsigned short kModbusPort = 502;
constexpr auto use_tuple = asio::experimental::as_tuple(asio::use_awaitable);

std::optional<asio::ip::address> parse_ip_literal(const std::string& host) {
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) != 1) return std::nullopt;
    asio::ip::address_v6::bytes_type bytes;
    std::copy(std::begin(v6.s6_addr), std::end(v6.s6_addr), bytes.begin());
    return asio::ip::address_v6(bytes);
  }
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) != 1) return std::nullopt;
  return asio::ip::address_v4(ntohl(v4.s_addr));
}

// What the exchange and its deadline share.
struct Watch {
  std::mutex lock;
  bool done = false;     // the exchange has returned
  bool expired = false;  // the deadline cut it short
};

// Runs the exchange on a libmodbus client over our already connected socket.
Reply run_exchange(int fd, std::chrono::steady_clock::duration limit, const ModbusExchange& exchange) {
  modbus_t* ctx = modbus_new_tcp(nullptr, kModbusPort);  // framing only: the socket is ours
  if (!ctx) return Reply::fail(modbus_strerror(errno));
  modbus_set_socket(ctx, fd);
  modbus_set_slave(ctx, 1);
  // Our own deadline ends the exchange; libmodbus's must not come first.
  auto wait = std::chrono::duration_cast<std::chrono::microseconds>(limit) + std::chrono::seconds(1);
  modbus_set_response_timeout(ctx, wait.count() / 1000000, wait.count() % 1000000);
  modbus_set_byte_timeout(ctx, 0, 0);  // no pause limit inside a response either
  Reply reply = exchange(ctx);
  modbus_free(ctx);  // leaves the socket open: it is closed with its owner
  return reply;
}

}  // namespace

ModbusTimings& modbus_timings() {
  static ModbusTimings timings;
  return timings;
}

std::string modbus_timeout_text(std::chrono::seconds limit) {
  return "Timeout Modbus TCP (" + std::to_string(limit.count()) + " s)";
}

std::optional<tcp::endpoint> modbus_addr(const std::string& host, std::string& error) {
  auto ip = parse_ip_literal(host);
  if (!ip) {
    error = "invalid socket address syntax";
    return std::nullopt;
  }
  return tcp::endpoint(*ip, kModbusPort);
}

asio::awaitable<std::optional<Reply>> modbus_tcp_session(tcp::endpoint device,
                                                         std::chrono::steady_clock::duration limit,
                                                         ModbusExchange exchange) {
  auto ex = co_await asio::this_coro::executor;
  auto deadline = std::chrono::steady_clock::now() + limit;
  asio::steady_timer timer(ex, deadline);
  tcp::socket socket(ex);

  auto connected = co_await (socket.async_connect(device, use_tuple) || timer.async_wait(use_tuple));
  if (connected.index() == 1) co_return std::nullopt;
  if (auto [ec] = std::get<0>(connected); ec) co_return Reply::fail(ec.message());

  // libmodbus blocks its thread; when the deadline passes, shutting the socket
  // down wakes it at once with an error, which is then read as the time-out.
  // The deadline may fire on another runtime thread: only the watch, under its
  // lock, is shared with it, and it never touches the socket once `done`.
  const int fd = socket.native_handle();
  auto watch = std::make_shared<Watch>();
  timer.async_wait([watch, fd](asio::error_code ec) {
    std::lock_guard guard(watch->lock);
    if (ec || watch->done) return;
    watch->expired = true;
    ::shutdown(fd, SHUT_RDWR);
  });
  auto remaining = deadline - std::chrono::steady_clock::now();
  auto run = [fd, remaining, &exchange] { return run_exchange(fd, remaining, exchange); };
  Reply reply = co_await blocking(run);
  bool expired;
  {
    std::lock_guard guard(watch->lock);
    watch->done = true;
    expired = watch->expired;
  }
  if (!reply.is_ok() && expired) co_return std::nullopt;
  co_return reply;
}
