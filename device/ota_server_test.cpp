#include "device/ota_server.h"

#include "device/image_client_test_util.h"
#include "device/run_to_end.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/this_coro.hpp>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

struct Served {
  ServeOutcome outcome;
  std::vector<Json> events;
  std::string stdout_text;
};

Bytes pattern(std::size_t size) {
  Bytes image(size);
  for (std::size_t i = 0; i < size; ++i) image[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  return image;
}

std::string head_for(std::size_t total) {
  return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(total) +
         "\r\nConnection: close\r\n\r\n";
}

std::string as_text(const Bytes& image) { return std::string(image.begin(), image.end()); }

asio::awaitable<ServeOutcome> open_and_serve(Bytes image, EventSink& events, std::function<void(int port)> device,
                                             std::chrono::steady_clock::duration limit) {
  std::string error;
  auto listener = start_ota_server(co_await asio::this_coro::executor, "127.0.0.1", "firmware.bin", error);
  if (!listener) throw std::runtime_error(error);
  device(url_port(listener->url));
  co_return co_await serve_firmware_timeout(std::move(listener->acceptor), std::move(image), events, limit);
}

// Serves `image` on 127.0.0.1 while `device` plays the device's side on its own thread.
Served serve(Bytes image, std::function<void(int port)> device, std::chrono::steady_clock::duration limit = 20s) {
  Served served;
  std::mutex lock;
  EventSink events{[&](const std::string& name, const Json& payload) {
    std::lock_guard guard(lock);
    EXPECT_EQ(name, "ota-progress");
    served.events.push_back(payload);
  }};
  std::thread peer;
  testing::internal::CaptureStdout();
  served.outcome = run_to_end(open_and_serve(std::move(image), events, [&](int port) {
    peer = std::thread(device, port);
  }, limit));
  peer.join();
  served.stdout_text = testing::internal::GetCapturedStdout();
  return served;
}

std::vector<std::uint64_t> sent_values(const Served& served) {
  std::vector<std::uint64_t> sent;
  for (const auto& e : served.events) sent.push_back(e.at("sent").get<std::uint64_t>());
  return sent;
}

TEST(OtaServer, AnswersAnyRequestWithTheExactHeadAndTheWholeImage) {
  struct Case {
    const char* what;
    std::vector<std::string> request;
  };
  const Case cases[] = {
      {"GET of the image", {"GET /firmware.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"}},
      {"HEAD", {"HEAD / HTTP/1.1\r\n\r\n"}},
      {"POST elsewhere", {"POST /other/path?x=1 HTTP/1.0\r\nContent-Length: 0\r\n\r\n"}},
      {"blank line split over two reads", {"GET / HTTP/1.1\r\n\r", "\n"}},
      {"no request at all", {}},
  };
  const Bytes image = pattern(10000);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string received;
    Served served = serve(image, [&](int port) { received = download("127.0.0.1", port, c.request); });
    EXPECT_EQ(served.outcome.kind, ServeOutcome::Kind::completed);
    EXPECT_EQ(received, head_for(10000) + as_text(image));
    EXPECT_EQ(sent_values(served), (std::vector<std::uint64_t>{4096, 8192, 10000}));
    for (const auto& e : served.events) EXPECT_EQ(e.at("total"), 10000);
    EXPECT_THAT(served.stdout_text, StartsWith("[ota-server] conexión 1 desde 127.0.0.1:"));
  }
}

TEST(OtaServer, AnEmptyImageCompletesWithTheHeadAloneAndNoEvent) {
  std::string received;
  Served served = serve({}, [&](int port) { received = download("127.0.0.1", port); });
  EXPECT_EQ(served.outcome.kind, ServeOutcome::Kind::completed);
  EXPECT_EQ(received, "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: 0\r\n"
                      "Connection: close\r\n\r\n");
  EXPECT_TRUE(served.events.empty());
}

// Larger than any socket buffer, so a reset peer always breaks a write.
constexpr std::size_t kLargeImage = 16 * 1024 * 1024 + 1000;

TEST(OtaServer, ABrokenDownloadIsSentAgainFromTheFirstByte) {
  const Bytes image = pattern(kLargeImage);
  std::string received;
  Served served = serve(image, [&](int port) {
    download_then_break("127.0.0.1", port, 100000);
    received = download("127.0.0.1", port);
  });
  ASSERT_EQ(served.outcome.kind, ServeOutcome::Kind::completed);
  EXPECT_TRUE(received == head_for(image.size()) + as_text(image));
  auto sent = sent_values(served);
  ASSERT_GE(sent.size(), 2u);
  std::size_t fallbacks = 0;
  for (std::size_t i = 1; i < sent.size(); ++i) {
    if (sent[i] < sent[i - 1]) {
      ++fallbacks;
      EXPECT_EQ(sent[i], 4096u);
    }
  }
  EXPECT_EQ(fallbacks, 1u);
  EXPECT_EQ(sent.front(), 4096u);
  EXPECT_EQ(sent.back(), image.size());
  EXPECT_THAT(served.stdout_text, HasSubstr("[ota-server] conexión 2 desde 127.0.0.1:"));
}

TEST(OtaServer, FourFailedConnectionsEndTheServingAndAFifthIsNeverServed) {
  std::string fifth = "not tried";
  Served served = serve(pattern(kLargeImage), [&](int port) {
    for (int i = 0; i < 4; ++i) download_then_break("127.0.0.1", port);
    fifth = download("127.0.0.1", port);
  });
  EXPECT_EQ(served.outcome.kind, ServeOutcome::Kind::failed);
  EXPECT_FALSE(served.outcome.error.empty());
  EXPECT_EQ(fifth, "");
  EXPECT_THAT(served.stdout_text, HasSubstr("[ota-server] conexión 4 desde"));
  EXPECT_THAT(served.stdout_text, testing::Not(HasSubstr("conexión 5")));
}

TEST(OtaServer, TheDeadlineEndsTheServingWhereverItIs) {
  EXPECT_EQ(serve_limit(), 360s) << "the program's own limit";
  auto started = std::chrono::steady_clock::now();
  Served nobody = serve(pattern(100), [](int) {}, 300ms);
  EXPECT_EQ(nobody.outcome.kind, ServeOutcome::Kind::timed_out);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);

  // A device that takes the head and then stops reading.
  int stalled = -1, port = 0;
  Served stuck = serve(pattern(kLargeImage), [&](int p) {
    port = p;
    stalled = connect_loopback("127.0.0.1", p, 4096);
    ::send(stalled, "GET / HTTP/1.1\r\n\r\n", 18, MSG_NOSIGNAL);
  }, 500ms);
  EXPECT_EQ(stuck.outcome.kind, ServeOutcome::Kind::timed_out);
  EXPECT_LT(connect_loopback("127.0.0.1", port), 0) << "the listener is closed";
  ::close(stalled);
}

// Reads slowly for a while, so the serving is busy when its deadline comes.
void read_slowly(int port) {
  int fd = connect_loopback("127.0.0.1", port, 4096);
  ::send(fd, "GET / HTTP/1.1\r\n\r\n", 18, MSG_NOSIGNAL);
  char buffer[1024];
  auto end = std::chrono::steady_clock::now() + 1200ms;
  while (std::chrono::steady_clock::now() < end && ::recv(fd, buffer, sizeof buffer, 0) > 0)
    std::this_thread::sleep_for(1ms);
  ::close(fd);
}

TEST(OtaServer, ServingsOnSeveralRuntimeThreadsEndByTransferOrDeadline) {
  constexpr int kServings = 8;
  const Bytes image = pattern(4 * 1024 * 1024);
  asio::io_context io;
  EventSink quiet;
  std::atomic<int> completed = 0, timed_out = 0;
  std::mutex lock;
  std::vector<std::thread> devices;
  for (int i = 0; i < kServings; ++i) {
    asio::co_spawn(io, [&, i]() -> asio::awaitable<void> {
      std::function<void(int)> device = [&, i](int port) {
        std::lock_guard guard(lock);
        devices.emplace_back(i % 2 ? read_slowly : [](int p) { download("127.0.0.1", p); }, port);
      };
      // Named, not a temporary in the co_await: g++ 12 destroys such temporaries twice.
      auto serving = open_and_serve(image, quiet, std::move(device), 1s);
      ServeOutcome outcome = co_await std::move(serving);
      ++(outcome.kind == ServeOutcome::Kind::completed ? completed : timed_out);
    }, asio::detached);
  }
  testing::internal::CaptureStdout();
  std::vector<std::thread> workers;
  for (int i = 0; i < 4; ++i) workers.emplace_back([&io] { io.run(); });
  for (auto& worker : workers) worker.join();
  for (auto& device : devices) device.join();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(completed, kServings / 2);
  EXPECT_EQ(timed_out, kServings / 2);
}

TEST(OtaServer, LocalAddressTowardsTheDevice) {
  std::string error;
  auto ip = local_ip_towards("127.0.0.1", error);
  ASSERT_TRUE(ip) << error;
  EXPECT_THAT(*ip, StartsWith("127."));
  EXPECT_TRUE(local_ip_towards("localhost", error)) << error;

  // The text gets ":80" appended and the socket is IPv4, so these cannot work.
  for (std::string host : {"127.0.0.1:80", "::1"}) {
    EXPECT_FALSE(local_ip_towards(host, error));
    EXPECT_THAT(error, StartsWith("No se puede alcanzar " + host + ": "));
  }
}

TEST(OtaServer, TheUrlCarriesTheFileNameUnchanged) {
  asio::io_context io;
  std::string error;
  auto listener = start_ota_server(io.get_executor(), "127.0.0.1", "mi firmware #2.bin", error);
  ASSERT_TRUE(listener) << error;
  EXPECT_EQ(listener->url, "http://127.0.0.1:" + std::to_string(listener->acceptor.local_endpoint().port()) +
                               "/mi firmware #2.bin");
}

}  // namespace
