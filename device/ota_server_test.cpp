#include "device/ota_server.h"

#include "device/image_client_test_util.h"
#include "device/run_to_end.h"
#include "sim/own_loopback.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/this_coro.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

// The server and its devices meet on a loopback address of this test's own.
const std::string& loopback() { return own_loopback("image server", {}); }

struct Served {
  ServeOutcome outcome;
  std::vector<Json> events;
  std::string stdout_text;
};

// The serving's "ota-progress" events, which the device's side can wait on.
class Progress {
 public:
  EventSink sink{[this](const std::string& name, const Json& payload) {
    std::lock_guard guard(lock_);
    EXPECT_EQ(name, "ota-progress");
    events_.push_back(payload);
    changed_.notify_all();
  }};

  std::vector<Json> events() {
    std::lock_guard guard(lock_);
    return events_;
  }

  // Waits, at most 10 s, until the last chunk has been written `times` times.
  bool written_whole(long times) {
    std::unique_lock guard(lock_);
    return changed_.wait_for(guard, 10s, [&] {
      return std::count_if(events_.begin(), events_.end(), [](const Json& e) { return e["sent"] == e["total"]; }) >=
             times;
    });
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<Json> events_;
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
                                             std::chrono::steady_clock::duration limit,
                                             std::chrono::steady_clock::duration stall = kStallLimit) {
  std::string error;
  auto listener = start_ota_server(co_await asio::this_coro::executor, loopback(), "firmware.bin", error);
  if (!listener) throw std::runtime_error(error);
  device(url_port(listener->url));
  co_return co_await serve_firmware_timeout(std::move(listener->acceptor), std::move(image), events, limit, stall);
}

// Serves `image` on the loopback address while `device` plays the device's
// side on its own thread, which may wait on `progress`.
Served serve(Progress& progress, Bytes image, std::function<void(int port)> device,
             std::chrono::steady_clock::duration limit = 20s,
             std::chrono::steady_clock::duration stall = kStallLimit) {
  Served served;
  std::thread peer;
  testing::internal::CaptureStdout();
  served.outcome = run_to_end(open_and_serve(std::move(image), progress.sink, [&](int port) {
    peer = std::thread(device, port);
  }, limit, stall));
  peer.join();
  served.stdout_text = testing::internal::GetCapturedStdout();
  served.events = progress.events();
  return served;
}

Served serve(Bytes image, std::function<void(int port)> device, std::chrono::steady_clock::duration limit = 20s) {
  Progress progress;
  return serve(progress, std::move(image), std::move(device), limit);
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
    Served served = serve(image, [&](int port) { received = download(loopback(), port, c.request); });
    EXPECT_EQ(served.outcome.kind, ServeOutcome::Kind::completed);
    EXPECT_EQ(received, head_for(10000) + as_text(image));
    EXPECT_EQ(sent_values(served), (std::vector<std::uint64_t>{4096, 8192, 10000}));
    for (const auto& e : served.events) EXPECT_EQ(e.at("total"), 10000);
    EXPECT_THAT(served.stdout_text, StartsWith("[ota-server] conexión 1 desde 127.0.0.1:"));
  }
}

TEST(OtaServer, AnEmptyImageCompletesWithTheHeadAloneAndNoEvent) {
  std::string received;
  Served served = serve({}, [&](int port) { received = download(loopback(), port); });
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
    download_then_break(loopback(), port, 100000);
    received = download(loopback(), port);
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

// Small enough for the server's socket buffer to take what a device that
// stopped at 45 % leaves, so the last write succeeds all the same; too large
// for that device's small receive buffer to acknowledge it.
constexpr std::size_t kBufferedImage = 200000;
constexpr std::size_t kCutAt = kBufferedImage * 45 / 100;

// Ways a device's connection ends once the whole image has been written to
// it. Each answers a connection it still holds open, or -1.
int take_part_then_go_silent(int port, Progress& progress, long attempt) {
  int fd = download_part(loopback(), port, kCutAt);
  if (fd >= 0) progress.written_whole(attempt);
  return fd;
}

int take_part_then_reset(int port, Progress& progress, long attempt) {
  reset_connection(take_part_then_go_silent(port, progress, attempt));
  return -1;
}

int take_all_then_close(int port, Progress&, long) {
  int fd = download_part(loopback(), port, kBufferedImage);
  if (fd >= 0) ::close(fd);
  return -1;
}

int take_all_and_stay(int port, Progress&, long) {
  download(loopback(), port);  // closes only once the server has
  return -1;
}

TEST(OtaServer, ATransferCompletesOnlyOnceTheDeviceHasTakenEveryByte) {
  using Device = int (*)(int port, Progress& progress, long attempt);
  struct Case {
    const char* what;
    Device device;
    ServeOutcome::Kind outcome;  // after as many connections as the server takes, each doing the same
    const char* error;
  };
  const Case cases[] = {
      {"takes 45 % and resets", take_part_then_reset, ServeOutcome::Kind::failed, "Connection reset by peer"},
      {"takes 45 % and goes silent", take_part_then_go_silent, ServeOutcome::Kind::failed, "Connection timed out"},
      {"takes it all and closes", take_all_then_close, ServeOutcome::Kind::completed, ""},
      {"takes it all and keeps the connection", take_all_and_stay, ServeOutcome::Kind::completed, ""},
  };
  const Bytes image = pattern(kBufferedImage);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Progress progress;
    int connections = c.outcome == ServeOutcome::Kind::completed ? 1 : 4;
    std::vector<int> held;  // closed once the serving has ended, so that no close speaks for the device
    Served served = serve(progress, image, [&](int port) {
      for (int attempt = 1; attempt <= connections; ++attempt) held.push_back(c.device(port, progress, attempt));
    }, 20s, 200ms);
    for (int fd : held)
      if (fd >= 0) ::close(fd);
    EXPECT_EQ(served.outcome.kind, c.outcome);
    EXPECT_EQ(served.outcome.error, c.error);
    EXPECT_THAT(served.stdout_text, HasSubstr("[ota-server] conexión " + std::to_string(connections) + " desde"));
    auto sent = sent_values(served);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), image.size()), connections) << "the whole image written to each connection";
  }
}

TEST(OtaServer, ADeviceThatResetAfterTheLastWriteIsServedAgain) {
  const Bytes image = pattern(kBufferedImage);
  Progress progress;
  std::string received;
  Served served = serve(progress, image, [&](int port) {
    take_part_then_reset(port, progress, 1);
    received = download(loopback(), port);
  });
  ASSERT_EQ(served.outcome.kind, ServeOutcome::Kind::completed);
  EXPECT_TRUE(received == head_for(image.size()) + as_text(image));
  EXPECT_THAT(served.stdout_text, HasSubstr("[ota-server] conexión 2 desde"));
}

TEST(OtaServer, FourFailedConnectionsEndTheServingAndAFifthIsNeverServed) {
  std::string fifth = "not tried";
  Served served = serve(pattern(kLargeImage), [&](int port) {
    for (int i = 0; i < 4; ++i) download_then_break(loopback(), port);
    fifth = download(loopback(), port);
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
    stalled = connect_loopback(loopback(), p, 4096);
    ::send(stalled, "GET / HTTP/1.1\r\n\r\n", 18, MSG_NOSIGNAL);
  }, 500ms);
  EXPECT_EQ(stuck.outcome.kind, ServeOutcome::Kind::timed_out);
  EXPECT_LT(connect_loopback(loopback(), port), 0) << "the listener is closed";
  ::close(stalled);
}

// Reads slowly for a while, so the serving is busy when its deadline comes.
void read_slowly(int port) {
  int fd = connect_loopback(loopback(), port, 4096);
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
        devices.emplace_back(i % 2 ? read_slowly : [](int p) { download(loopback(), p); }, port);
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
  auto listener = start_ota_server(io.get_executor(), loopback(), "mi firmware #2.bin", error);
  ASSERT_TRUE(listener) << error;
  EXPECT_EQ(listener->url, "http://" + loopback() + ":" + std::to_string(listener->acceptor.local_endpoint().port()) +
                               "/mi firmware #2.bin");
}

}  // namespace
