#include "device/modbus_tcp.h"

#include "core/blocking.h"

#include <arpa/inet.h>
#include <modbus/modbus.h>
#include <sys/socket.h>

#include <asio/experimental/as_tuple.hpp>
#include <asio/experimental/awaitable_operators.hpp>
#include <asio/steady_timer.hpp>
#include <asio/use_awaitable.hpp>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <mutex>
#include <vector>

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

constexpr std::uint8_t kUnit = 1;

void put16(std::vector<std::uint8_t>& out, int value) {
  out.push_back(std::uint8_t(value >> 8));
  out.push_back(std::uint8_t(value));
}

int get16(const std::uint8_t* at) { return (at[0] << 8) | at[1]; }

int fail_with(int error) {
  errno = error;
  return -1;
}

// Sends a PDU for unit 1 and reads the one reply. libmodbus writes a raw
// request with transaction id 0. Returns the reply's PDU length (function
// code included) with the PDU at rsp + 7, or -1 with errno set; an exception
// reply comes back as MODBUS_ENOBASE + code, as from libmodbus.
int exchange_raw(modbus_t* ctx, const std::vector<std::uint8_t>& request, std::uint8_t* rsp) {
  if (modbus_send_raw_request(ctx, request.data(), int(request.size())) < 0) return -1;
  int length = modbus_receive_confirmation(ctx, rsp);
  if (length < 0) return -1;
  constexpr int header = 7;
  if (length <= header || get16(rsp) != 0 || get16(rsp + 2) != 0 || get16(rsp + 4) != length - 6)
    return fail_with(EMBBADDATA);
  if (rsp[6] != kUnit) return fail_with(EMBBADSLAVE);
  const std::uint8_t function = request[1];
  const std::uint8_t* pdu = rsp + header;
  if (pdu[0] == (function | 0x80)) {
    if (length != header + 2) return fail_with(EMBBADEXC);
    return fail_with(pdu[1] < MODBUS_EXCEPTION_MAX ? MODBUS_ENOBASE + pdu[1] : EMBBADEXC);
  }
  if (pdu[0] != function) return fail_with(EMBBADDATA);
  return length - header;
}

}  // namespace

int modbus_tcp_read(modbus_t* ctx, int function, int address, int count, std::uint16_t* values) {
  if (count > MODBUS_MAX_READ_REGISTERS) return fail_with(EMBMDATA);
  std::vector<std::uint8_t> request{kUnit, std::uint8_t(function)};
  put16(request, address);
  put16(request, count);
  std::uint8_t rsp[MODBUS_TCP_MAX_ADU_LENGTH];
  int length = exchange_raw(ctx, request, rsp);
  if (length < 0) return -1;
  const std::uint8_t* pdu = rsp + 7;
  // libmodbus reads as many bytes as the byte count says, and the MBAP length
  // was checked against them: the byte count must cover the registers asked.
  if (pdu[1] != 2 * count) return fail_with(EMBBADDATA);
  for (int i = 0; i < count; ++i) values[i] = std::uint16_t(get16(pdu + 2 + 2 * i));
  return count;
}

int modbus_tcp_write_register(modbus_t* ctx, int address, std::uint16_t value) {
  std::vector<std::uint8_t> request{kUnit, MODBUS_FC_WRITE_SINGLE_REGISTER};
  put16(request, address);
  put16(request, value);
  std::uint8_t rsp[MODBUS_TCP_MAX_ADU_LENGTH];
  int length = exchange_raw(ctx, request, rsp);
  if (length < 0) return -1;
  // The device echoes the request.
  if (length != 5 || !std::equal(request.begin() + 1, request.end(), rsp + 7)) return fail_with(EMBBADDATA);
  return 1;
}

int modbus_tcp_write_registers(modbus_t* ctx, int address, int count, const std::uint16_t* values) {
  if (count > MODBUS_MAX_WRITE_REGISTERS) return fail_with(EMBMDATA);
  std::vector<std::uint8_t> request{kUnit, MODBUS_FC_WRITE_MULTIPLE_REGISTERS};
  put16(request, address);
  put16(request, count);
  request.push_back(std::uint8_t(2 * count));
  for (int i = 0; i < count; ++i) put16(request, values[i]);
  std::uint8_t rsp[MODBUS_TCP_MAX_ADU_LENGTH];
  int length = exchange_raw(ctx, request, rsp);
  if (length < 0) return -1;
  // The device answers with the address and the quantity written.
  if (length != 5 || get16(rsp + 8) != address || get16(rsp + 10) != count) return fail_with(EMBBADDATA);
  return count;
}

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
