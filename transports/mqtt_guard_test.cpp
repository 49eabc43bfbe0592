// The socket guard between the MQTT client and a broker, on a real loopback
// TCP connection: the test plays both the broker and a client that stops reading.
#include "transports/mqtt_guard.h"

#include "transports/loopback_port.h"
#include "transports/mqtt_connection.h"
#include "transports/mqtt_test_peers.h"

#include <fcntl.h>
#include <poll.h>

#include <gtest/gtest.h>


namespace {

// A TCP connection on the test's own loopback address: the client's end and the broker's.
struct Connection {
  int client = -1, broker = -1;
  Connection() {
    std::uint16_t port = 0;
    int listener = bound_loopback_socket(port);
    ::listen(listener, 1);
    sockaddr_in address = loopback_address(port);
    client = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
    broker = ::accept(listener, nullptr, nullptr);
    ::close(listener);
  }
  ~Connection() {
    ::close(client);
    ::close(broker);
  }
};

// Writes `data` over and over until `total` bytes went or the socket has
// taken nothing for half a second; the bytes it took.
std::size_t write_until_held(int fd, const std::string& data, std::size_t total) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  std::size_t written = 0;
  for (std::size_t turn = 0; written < total && turn < 2 * total / data.size() + 100; ++turn) {
    pollfd ready{fd, POLLOUT, 0};
    if (::poll(&ready, 1, 500) <= 0) break;
    ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0 && errno != EAGAIN) break;
    if (n > 0) written += std::size_t(n);
  }
  return written;
}

TEST(MqttGuard, HoldsLittleWhenOneSideStopsReading) {
  // What the sockets themselves may hold on the way; the guard adds little to it.
  const std::size_t bound = std::size_t(mqtt_test::tcp_buffer_max("/proc/sys/net/ipv4/tcp_wmem") +
                                        mqtt_test::tcp_buffer_max("/proc/sys/net/ipv4/tcp_rmem")) + (2u << 20);
  const std::string packet = mqtt_test::publish_packet_of("halvin/1/response", 10000);
  struct Case {
    const char* silent;
    bool client_stops;  // otherwise the broker stops reading
  } cases[] = {{"client", true}, {"broker", false}};
  for (auto& c : cases) {
    Connection connection;
    MqttGuard guard(connection.client, mqtt_packet_limit);
    ASSERT_TRUE(guard.active());
    int writer = c.client_stops ? connection.broker : connection.client;
    std::size_t taken = write_until_held(writer, packet, 2 * bound);
    EXPECT_LT(taken, bound) << "the " << c.silent << " stopped reading";
    EXPECT_EQ(guard.failure(), "") << c.silent;
  }
}

}  // namespace
