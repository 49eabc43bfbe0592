#include "device/ota_server.h"

#include "device/image_client_test_util.h"
#include "device/run_to_end.h"
#include "device/serving_test_util.h"
#include "device/sim_test_controls.h"
#include "sim/own_loopback.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/this_coro.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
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
    return wait([&] {
      return std::count_if(events_.begin(), events_.end(), [](const Json& e) { return e["sent"] == e["total"]; }) >=
             times;
    });
  }

  // Waits, at most 10 s, until a chunk has been written.
  bool wait_for_event() {
    return wait([&] { return !events_.empty(); });
  }

 private:
  template <class Predicate>
  bool wait(Predicate done) {
    std::unique_lock guard(lock_);
    return changed_.wait_for(guard, 10s, done);
  }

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

// The device's side, given the serving's port and its stop.
using StoppingDevice = std::function<void(int port, ServingStop& stop)>;
using Device = std::function<void(int port)>;

asio::awaitable<ServeOutcome> open_and_serve(Bytes image, EventSink& events, StoppingDevice device,
                                             std::chrono::steady_clock::duration limit) {
  auto executor = co_await asio::this_coro::executor;
  std::string error;
  auto listener = start_ota_server(executor, loopback(), "firmware.bin", error);
  if (!listener) throw std::runtime_error(error);
  auto stop = std::make_shared<ServingStop>();
  device(url_port(listener->url), *stop);
  auto outcome = co_await serve_firmware_timeout(std::move(listener->acceptor), std::move(image), events, stop,
                                                 std::chrono::steady_clock::now() + limit);
  // A completed serving goes on listening: this test's ends with its answer.
  stop->request();
  co_return outcome;
}

// Serves `image` on the loopback address while `device` plays the device's
// side on its own thread, which may wait on `progress` and stop the serving.
Served serve(Progress& progress, Bytes image, StoppingDevice device, std::chrono::steady_clock::duration limit = 20s) {
  Served served;
  std::thread peer;
  testing::internal::CaptureStdout();
  served.outcome = run_to_end(open_and_serve(std::move(image), progress.sink, [&](int port, ServingStop& stop) {
    peer = std::thread(device, port, std::ref(stop));
  }, limit));
  peer.join();
  served.stdout_text = testing::internal::GetCapturedStdout();
  served.events = progress.events();
  return served;
}

Served serve(Progress& progress, Bytes image, Device device, std::chrono::steady_clock::duration limit = 20s) {
  return serve(progress, std::move(image), [device](int port, ServingStop&) { device(port); }, limit);
}

Served serve(Bytes image, Device device, std::chrono::steady_clock::duration limit = 20s) {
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

// Ways a device's connection goes once the whole image has been written to
// it. Each answers a connection it still holds open, or -1.
int take_part_then_go_silent(int port, Progress& progress) {
  int fd = download_part(loopback(), port, kCutAt);
  if (fd >= 0) progress.written_whole(1);
  return fd;
}

int take_part_then_reset(int port, Progress& progress) {
  reset_connection(take_part_then_go_silent(port, progress));
  return -1;
}

int take_all_then_close(int port, Progress&) {
  int fd = download_part(loopback(), port, kBufferedImage);
  if (fd >= 0) ::close(fd);
  return -1;
}

int take_all_and_stay(int port, Progress&) {
  download(loopback(), port);  // closes only once the server has
  return -1;
}

// The serving's answer is no account of what the device holds (its own
// status is): once the whole image is written, any end of the connection
// completes the transfer, and a silent device is waited for until the
// deadline, on the one connection.
TEST(OtaServer, AConnectionWrittenTheWholeImageCompletesHoweverItEnds) {
  using Device = int (*)(int port, Progress& progress);
  struct Case {
    const char* what;
    Device device;
    ServeOutcome::Kind outcome;
  };
  const Case cases[] = {
      {"takes 45 % and resets", take_part_then_reset, ServeOutcome::Kind::completed},
      {"takes it all and closes", take_all_then_close, ServeOutcome::Kind::completed},
      {"takes it all and keeps the connection", take_all_and_stay, ServeOutcome::Kind::completed},
      {"takes 45 % and goes silent", take_part_then_go_silent, ServeOutcome::Kind::timed_out},
  };
  const Bytes image = pattern(kBufferedImage);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Progress progress;
    int held = -1;  // closed once the serving has ended, so that no close speaks for the device
    Served served = serve(progress, image, [&](int port) { held = c.device(port, progress); }, 1500ms);
    if (held >= 0) ::close(held);
    EXPECT_EQ(served.outcome.kind, c.outcome);
    EXPECT_EQ(served.outcome.error, "");
    EXPECT_THAT(served.stdout_text, HasSubstr("[ota-server] conexión 1 desde"));
    EXPECT_THAT(served.stdout_text, testing::Not(HasSubstr("conexión 2")));
    auto sent = sent_values(served);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), image.size()), 1) << "the whole image written once";
  }
}

// Reads from `fd` until the server ends the connection; false when it did
// not within the socket's 10 s.
bool ended_by_server(int fd) {
  char buffer[65536];
  ssize_t n;
  while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) {
  }
  bool ended = n == 0 || errno != EAGAIN;
  ::close(fd);
  return ended;
}

TEST(OtaServer, AStopFromAnotherThreadEndsTheServingAtOnceWhereverItIs) {
  struct Case {
    const char* what;
    std::size_t image;
    // Connects (or not), waits until the serving is where the case says,
    // and answers the connection, or -1.
    std::function<int(int port, Progress& progress)> reach;
  };
  const Case cases[] = {
      {"waiting for a connection", kBufferedImage, [](int, Progress&) { return -1; }},
      {"writing to a device that stopped reading", kLargeImage,
       [](int port, Progress& progress) {
         int fd = download_part(loopback(), port, 0);
         progress.wait_for_event();
         return fd;
       }},
      {"waiting for the device to take the last bytes", kBufferedImage, take_part_then_go_silent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Progress progress;
    int port = 0, fd = -1;
    Served served = serve(progress, pattern(c.image), [&](int p, ServingStop& stop) {
      port = p;
      fd = c.reach(p, progress);
      stop.request();
    });
    // Read only once the serving has answered: a device that takes the last
    // bytes before the stop arrives has completed the serving instead.
    bool ended = fd < 0 || ended_by_server(fd);
    EXPECT_EQ(served.outcome.kind, ServeOutcome::Kind::stopped) << "not the 20 s deadline";
    EXPECT_TRUE(ended) << "the device's connection is closed";
    EXPECT_LT(connect_loopback(loopback(), port), 0) << "the listener is closed";
  }
}

// A device whose link dropped leaves its first connection open, unread, and
// connects again by itself: the retry is served beside it and answers.
TEST(OtaServer, AConnectionThatStopsReadingHoldsBackNoOther) {
  struct Case {
    const char* what;
    std::size_t image;
    std::function<int(int port, Progress& progress)> stall;  // answers the connection it leaves open
  };
  const Case cases[] = {
      {"stops at 45 % while the image is being written", kLargeImage,
       [](int port, Progress&) { return download_part(loopback(), port, kLargeImage * 45 / 100); }},
      {"stops at 45 % once the whole image was written to its socket", kBufferedImage, take_part_then_go_silent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes image = pattern(c.image);
    Progress progress;
    std::string retried;
    int stalled = -1;
    Served served = serve(progress, image, [&](int port) {
      stalled = c.stall(port, progress);
      retried = download(loopback(), port);
    }, 10s);
    EXPECT_EQ(served.outcome.kind, ServeOutcome::Kind::completed) << "not the deadline";
    EXPECT_TRUE(retried == head_for(image.size()) + as_text(image));
    EXPECT_THAT(served.stdout_text, HasSubstr("[ota-server] conexión 2 desde"));
    EXPECT_TRUE(ended_by_server(stalled)) << "the serving's end closes the stalled connection";
  }
}

// Peers on the network that connect before the device and never ask for the
// image: none delays the device or uses up one of its four connections.
TEST(OtaServer, ConnectionsThatNeverAskCostTheDeviceNothing) {
  ScopedSetting<std::chrono::steady_clock::duration> request_wait(request_limit(), 300ms);
  struct Case {
    const char* what;
    std::function<bool(int port)> peers;  // whether they got nothing
  };
  const Case cases[] = {
      {"one that sends nothing and is closed when its time is up",
       [](int port) { return ended_by_server(connect_loopback(loopback(), port)); }},
      {"one that ends its sending side without a request",
       [](int port) { return download(loopback(), port, {}).empty(); }},
      {"four that connect and close at once",
       [](int port) {
         for (int i = 0; i < 4; ++i) ::close(connect_loopback(loopback(), port));
         return true;
       }},
      {"four that connect and reset at once",
       [](int port) {
         for (int i = 0; i < 4; ++i) reset_connection(connect_loopback(loopback(), port));
         return true;
       }},
  };
  const Bytes image = pattern(kLargeImage);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool nothing = false;
    std::string received;
    Served served = serve(image, [&](int port) {
      nothing = c.peers(port);
      received = download(loopback(), port);
    });
    EXPECT_TRUE(nothing);
    EXPECT_EQ(served.outcome.kind, ServeOutcome::Kind::completed);
    EXPECT_TRUE(received == head_for(image.size()) + as_text(image));
    EXPECT_THAT(served.stdout_text, StartsWith("[ota-server] conexión 1 desde"));
    EXPECT_THAT(served.stdout_text, testing::Not(HasSubstr("conexión 2")));
  }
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

TEST(OtaServer, ServingsOnSeveralRuntimeThreadsEndByTransferDeadlineOrStop) {
  struct Kind {
    StoppingDevice device;
    std::chrono::steady_clock::duration limit;
    ServeOutcome::Kind outcome;
  };
  const Kind kinds[] = {
      {[](int port, ServingStop&) { download(loopback(), port); }, 20s, ServeOutcome::Kind::completed},
      {[](int port, ServingStop&) { read_slowly(port); }, 1s, ServeOutcome::Kind::timed_out},
      // From the device's thread, while the serving runs on the runtime's.
      {[](int port, ServingStop& stop) {
         stop.request();
         read_slowly(port);
       },
       20s, ServeOutcome::Kind::stopped},
  };
  constexpr int kEach = 3;
  const Bytes image = pattern(4 * 1024 * 1024);
  asio::io_context io;
  EventSink quiet;
  std::mutex lock;
  std::vector<std::thread> devices;
  std::vector<ServeOutcome::Kind> ends;
  for (int i = 0; i < kEach; ++i) {
    for (const auto& kind : kinds) {
      asio::co_spawn(io, [&]() -> asio::awaitable<void> {
        StoppingDevice device = [&](int port, ServingStop& stop) {
          std::lock_guard guard(lock);
          devices.emplace_back(kind.device, port, std::ref(stop));
        };
        // Named, not a temporary in the co_await: g++ 12 destroys such temporaries twice.
        auto serving = open_and_serve(image, quiet, std::move(device), kind.limit);
        ServeOutcome outcome = co_await std::move(serving);
        std::lock_guard guard(lock);
        ends.push_back(outcome.kind);
      }, asio::detached);
    }
  }
  testing::internal::CaptureStdout();
  std::vector<std::thread> workers;
  for (int i = 0; i < 4; ++i) workers.emplace_back([&io] { io.run(); });
  for (auto& worker : workers) worker.join();
  for (auto& device : devices) device.join();
  testing::internal::GetCapturedStdout();
  for (const auto& kind : kinds) EXPECT_EQ(std::count(ends.begin(), ends.end(), kind.outcome), kEach);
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

// The guards that hold the door: the fourth connection that asked closes the
// listener and the connections that never asked, while it is still served.
TEST(OtaServer, TheFourthConnectionThatAskedClosesTheListenerAndThoseThatNeverAsked) {
  ScopedSetting<std::chrono::steady_clock::duration> request_wait(request_limit(), 20s);
  bool idle_closed = false;
  int listening = -1, fourth = -1;
  Progress progress;
  Served served = serve(progress, pattern(kLargeImage), [&](int port, ServingStop& stop) {
    int idle = connect_loopback(loopback(), port);
    for (int i = 0; i < 3; ++i) download_then_break(loopback(), port);
    fourth = download_part(loopback(), port, 0);  // asked, and still being written
    listening = sockets_in_state(port, kListening);
    idle_closed = ended_by_server(idle);
    stop.request();
  });
  // Closed once the serving has ended, so that its end is the stop's.
  if (fourth >= 0) ::close(fourth);
  EXPECT_EQ(listening, 0) << "the listener is closed";
  EXPECT_TRUE(idle_closed) << "the connection that never asked is closed";
  EXPECT_EQ(served.outcome.kind, ServeOutcome::Kind::stopped);
  EXPECT_THAT(served.stdout_text, HasSubstr("[ota-server] conexión 4 desde"));
}

// Resident memory of this process, in bytes.
long resident_bytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

// A peer may send a request head without end until its time is up: what the
// serving keeps of it while reading must not grow with it.
TEST(OtaServer, ARequestHeadThatNeverEndsCostsABoundedAmountOfMemory) {
  ScopedSetting<std::chrono::steady_clock::duration> request_wait(request_limit(), 60s);
  constexpr std::size_t kHead = 64 * 1024 * 1024;
  // Far more than the sockets' buffers and a sanitizer's quarantine of freed
  // memory take, far less than the head.
  constexpr long kBound = 32 * 1024 * 1024;
  long peak = 0;
  std::size_t sent = 0;
  Progress progress;
  Served served = serve(progress, pattern(100), [&](int port, ServingStop& stop) {
    int fd = connect_loopback(loopback(), port);
    const std::string header(65536, 'a');  // no line ever ends
    long before = resident_bytes();
    for (ssize_t n = 0; sent < kHead && n >= 0 && peak < kBound; sent += n) {
      n = ::send(fd, header.data(), header.size(), MSG_NOSIGNAL);
      peak = std::max(peak, resident_bytes() - before);
    }
    stop.request();
    ::close(fd);
  });
  EXPECT_LT(peak, kBound) << "grown while reading the head";
  EXPECT_GE(sent, kHead) << "the head was taken whole";
  EXPECT_EQ(served.outcome.kind, ServeOutcome::Kind::stopped);
}

// Lowers this process's open-file soft limit so that only `free` more
// descriptors can be opened; puts it back when it goes.
class FewDescriptors {
 public:
  explicit FewDescriptors(int free) {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    std::set<int> in_use;
    DIR* listing = ::opendir("/proc/self/fd");
    while (dirent* entry = ::readdir(listing))
      if (entry->d_name[0] != '.') in_use.insert(std::atoi(entry->d_name));
    in_use.erase(::dirfd(listing));
    ::closedir(listing);
    // Descriptors are numbers below the limit: it goes at the unused one after `free` others.
    rlim_t limit = 0;
    for (int unused = 0; in_use.count(int(limit)) || unused < free; ++limit) unused += !in_use.count(int(limit));
    rlimit lowered{limit, saved_.rlim_max};
    ::setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~FewDescriptors() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
  FewDescriptors(const FewDescriptors&) = delete;
  FewDescriptors& operator=(const FewDescriptors&) = delete;

 private:
  rlimit saved_{};
};

// What a device downloads from a serving that `idle` silent peers reached
// first, while the process can open only `free` more descriptors (none
// lowered when absent).
struct ServedPastIdlePeers {
  ServeOutcome outcome{ServeOutcome::Kind::failed, "not answered"};
  std::string received;
  std::string out;
};

ServedPastIdlePeers serve_past_idle_peers(const Bytes& image, int idle_peers, std::optional<int> free) {
  ServedPastIdlePeers served;
  asio::io_context io;
  std::string error;
  auto listener = start_ota_server(io.get_executor(), loopback(), "firmware.bin", error);
  EXPECT_TRUE(listener) << error;
  if (!listener) return served;
  int port = url_port(listener->url);
  std::vector<int> idle;
  for (int i = 0; i < idle_peers; ++i) idle.push_back(connect_loopback(loopback(), port));
  int device = connect_loopback(loopback(), port);
  const std::string request = "GET /firmware.bin HTTP/1.1\r\n\r\n";
  ::send(device, request.data(), request.size(), MSG_NOSIGNAL);
  auto stop = std::make_shared<ServingStop>();
  auto serving = [&]() -> asio::awaitable<void> {
    served.outcome = co_await serve_firmware_timeout(std::move(listener->acceptor), image, EventSink{}, stop,
                                                     std::chrono::steady_clock::now() + 20s);
    stop->request();
  };
  asio::co_spawn(io, serving, asio::detached);
  testing::internal::CaptureStdout();
  {
    std::optional<FewDescriptors> few;
    if (free) few.emplace(*free);
    std::thread reader([&] {
      char buffer[65536];
      ssize_t n;
      while ((n = ::recv(device, buffer, sizeof buffer, 0)) > 0) served.received.append(buffer, std::size_t(n));
    });
    io.run();
    reader.join();
  }
  served.out = testing::internal::GetCapturedStdout();
  ::close(device);
  for (int fd : idle) ::close(fd);
  return served;
}

// Peers that connect and say nothing may take every descriptor the program
// has left: the device that connects after them is served all the same.
TEST(OtaServer, AcceptsThatFailForLackOfDescriptorsAreNotOfTheFour) {
  ScopedSetting<std::chrono::steady_clock::duration> request_wait(request_limit(), 20s);
  ScopedSetting<std::chrono::steady_clock::duration> pause(accept_pause(), 1ms);
  const Bytes image = pattern(kBufferedImage);
  // The sanitizers' type checks open a pipe the first time they meet a
  // type: a serving with descriptors to spare meets them first.
  serve_past_idle_peers(image, 0, std::nullopt);
  // Room for two accepted at a time: the accept fails four times or more
  // before the device's turn.
  auto served = serve_past_idle_peers(image, 8, 2);
  EXPECT_EQ(served.outcome.kind, ServeOutcome::Kind::completed) << served.outcome.error;
  EXPECT_TRUE(served.received == head_for(image.size()) + as_text(image));
  EXPECT_THAT(served.out, StartsWith("[ota-server] conexión 1 desde"));
}

}  // namespace
