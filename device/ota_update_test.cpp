/*
 * Each test drives update_through_local_server on loopback with a TellDevice lambda in place of
 * the device: the lambda records the URL it is handed and often starts a thread that downloads
 * from that port. Tests that stop at the answer go through update(), which runs one update to its
 * end. Tests that look at the serving after the answer run the io_context on a thread of its own,
 * through a work guard or Runtime, and call end_serving before they tear it down, so no serving
 * outlives its test.
 */
#include "device/ota_update.h"

#include "device/image_client_test_util.h"
#include "device/run_to_end.h"
#include "device/serving_test_util.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/experimental/as_tuple.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>
#include <asio/use_awaitable.hpp>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Runs an update towards 127.0.0.1 whose device side is `tell`; remembers the URL.
Reply update(TellDevice tell, std::chrono::steady_clock::duration limit = 5s, std::string host = "127.0.0.1") {
  EventSink quiet;
  // Ten bytes of value 1: the download test later compares the last ten bytes it received with
  // this image.
  return run_to_end(answer_then_end_serving(update_through_local_server(host, "fw.bin", Bytes(10, 1), quiet,
                                                                       std::move(tell), "se acabó el tiempo", limit)));
}

// The refusal returned by tell comes back as the reply's error. The update returns before serving,
// so its listener is gone and a connection to its port fails.
TEST(OtaUpdate, ARefusalFromTheDeviceEndsItAndClosesTheListener) {
  std::string url;
  Reply reply = update([&](const std::string& u) -> asio::awaitable<std::optional<std::string>> {
    url = u;
    co_return "rechazado";
  });
  EXPECT_EQ(reply.error(), "rechazado");
  // url_port of an empty text would mean nothing, so the test checks first that tell was reached.
  ASSERT_FALSE(url.empty());
  EXPECT_LT(connect_loopback("127.0.0.1", url_port(url)), 0);
}

// No device connects, so the serving runs until its 200ms deadline and the reply carries the
// caller's text, not one of its own.
TEST(OtaUpdate, NoDownloadWithinTheLimitGivesTheCallersText) {
  Reply reply = update([](const std::string&) -> asio::awaitable<std::optional<std::string>> {
    co_return std::nullopt;
  }, 200ms);
  EXPECT_EQ(reply.error(), "se acabó el tiempo");
}

TEST(OtaUpdate, ADeviceConnectingWhileBeingToldWaitsInTheBacklog) {
  std::string received;
  std::thread device;
  Reply reply = update([&](const std::string& url) -> asio::awaitable<std::optional<std::string>> {
    // The serving has not started yet: the device connects and asks already.
    device = std::thread([&received, port = url_port(url)] { received = download("127.0.0.1", port); });
    // Keeps tell busy so the device's connection and request arrive before serve_firmware_timeout
    // begins accepting.
    std::this_thread::sleep_for(100ms);
    co_return std::nullopt;
  });
  // The device thread writes received, so it is joined before anything reads it.
  device.join();
  ASSERT_TRUE(reply.is_ok()) << reply.error();
  // A completed serving answers Reply::ok() with no data, which reads as null.
  EXPECT_TRUE(reply.value().is_null());
  // What comes before the last ten bytes is the HTTP head; the tail must be the image itself.
  EXPECT_EQ(received.substr(received.size() - 10), std::string(10, '\1'));
}

// Keeps the update's reply so the test can tell afterwards whether the update answered at all.
asio::awaitable<void> keep(std::optional<Reply>& into, asio::awaitable<Reply> update) {
  into.emplace(co_await std::move(update));
}

// The page starts a second update while the first still tells its device the
// URL: the first must not go on to serve once told.
TEST(OtaUpdate, AnUpdateStartedWhileAnotherTellsItsDeviceEndsThatOneUnserved) {
  asio::io_context io;
  EventSink quiet;
  // A timer at time_point::max never fires by itself; only the cancel in the second update's
  // completion handler wakes the first tell.
  asio::steady_timer second_answered(io, asio::steady_timer::time_point::max());
  std::optional<Reply> first, second;
  std::string first_url;
  std::thread device;
  TellDevice tell_second = [&](const std::string& url) -> asio::awaitable<std::optional<std::string>> {
    device = std::thread([port = url_port(url)] { download("127.0.0.1", port); });
    co_return std::nullopt;
  };
  TellDevice tell_first = [&](const std::string& url) -> asio::awaitable<std::optional<std::string>> {
    first_url = url;
    auto update = answer_then_end_serving(
        update_through_local_server("127.0.0.1", "b.bin", Bytes(10, 2), quiet, tell_second, "tarde", 5s));
    // Starting the second update takes the turn and requests the first one's stop while the first
    // is still inside tell.
    asio::co_spawn(io, keep(second, std::move(update)), [&](std::exception_ptr) { second_answered.cancel(); });
    // as_tuple turns the cancellation into a value, so the wake-up does not throw out of tell.
    co_await second_answered.async_wait(asio::experimental::as_tuple(asio::use_awaitable));
    // The first update returns from tell only after its stop was requested, so it answers as
    // replaced and never serves a.bin.
    co_return std::nullopt;
  };
  auto update = update_through_local_server("127.0.0.1", "a.bin", Bytes(10, 1), quiet, tell_first, "tarde", 5s);
  asio::co_spawn(io, keep(first, std::move(update)), asio::detached);
  // run returns once both coroutines have finished and no serving keeps work on io.
  io.run();
  if (device.joinable()) device.join();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->error(), "Actualización reemplazada por una nueva");
  EXPECT_TRUE(second->is_ok()) << second->error();
  EXPECT_LT(connect_loopback("127.0.0.1", url_port(first_url)), 0) << "the listener is closed";
}

// Hands the reply to a promise, so the test thread can wait on it with a timeout while io runs on
// the runner thread.
asio::awaitable<void> answer_into(std::promise<Reply>& answered, asio::awaitable<Reply> update) {
  Reply reply = co_await std::move(update);
  answered.set_value(std::move(reply));
}

// Runs an update whose reply the case does not look at.
asio::awaitable<void> answer_ignored(asio::awaitable<Reply> update) { co_await std::move(update); }

// A device whose buffer took every byte may still have cut its download and
// connect again by itself: after its answer the serving serves it whole,
// until its deadline, its fourth connection or a newer update.
TEST(OtaUpdate, AfterItsAnswerTheServingStillServesADeviceThatConnectsAgain) {
  const Bytes image(10, 1);
  // The exact bytes a complete download of the ten-byte image receives.
  const std::string whole = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: 10\r\n"
                            "Connection: close\r\n\r\n" + std::string(10, '\1');
  struct Case {
    const char* what;
    std::chrono::steady_clock::duration limit;
    // Connects after the answer as the case says; answers what each download received.
    std::function<std::vector<std::string>(int port, asio::io_context& io)> after_answer;
  };
  EventSink quiet;
  // Every case begins with the device's own download inside tell. With four connections in all,
  // that first one leaves three whole downloads, and the fourth gets nothing. A newer update or a
  // one-second deadline leaves just one whole download before the port is closed.
  const Case cases[] = {
      {"four connections in all", 20s,
       [](int port, asio::io_context&) {
         std::vector<std::string> got;
         for (int i = 0; i < 4; ++i) got.push_back(download("127.0.0.1", port));
         return got;
       }},
      {"a newer update", 20s,
       [&quiet](int port, asio::io_context& io) {
         std::vector<std::string> got{download("127.0.0.1", port)};
         TellDevice nobody = [](const std::string&) -> asio::awaitable<std::optional<std::string>> {
           co_return std::nullopt;
         };
         auto newer = update_through_local_server("127.0.0.1", "b.bin", Bytes(5, 2), quiet, nobody, "tarde", 20s);
         asio::co_spawn(io, answer_ignored(std::move(newer)), asio::detached);
         got.push_back(still_listening(port) ? "still listening" : "");
         return got;
       }},
      {"the deadline", 1s,
       [](int port, asio::io_context&) {
         std::vector<std::string> got{download("127.0.0.1", port)};
         got.push_back(still_listening(port) ? "still listening" : "");
         return got;
       }},
  };
  // Then one more connection, which finds nothing.
  const std::vector<std::string> expected[] = {{whole, whole, whole, "", ""}, {whole, "", ""}, {whole, "", ""}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.what);
    asio::io_context io;
    // The guard keeps run going after the update answers, so the serving can go on listening on
    // the runner thread.
    auto work = asio::make_work_guard(io);
    std::thread runner([&io] { io.run(); });
    std::promise<Reply> answered;
    int port = 0;
    std::thread device;
    TellDevice tell = [&](const std::string& url) -> asio::awaitable<std::optional<std::string>> {
      port = url_port(url);
      device = std::thread([port] { download("127.0.0.1", port); });
      co_return std::nullopt;
    };
    auto update = update_through_local_server("127.0.0.1", "fw.bin", image, quiet, tell, "tarde", c.limit);
    asio::co_spawn(io, answer_into(answered, std::move(update)), asio::detached);
    auto answer = answered.get_future();
    // A bounded wait turns a hang into a failure instead of a blocked test.
    ASSERT_EQ(answer.wait_for(10s), std::future_status::ready);
    device.join();
    EXPECT_TRUE(answer.get().is_ok());
    // port was set inside tell, before the answer, so it names this update's listener.
    std::vector<std::string> got = c.after_answer(port, io);
    got.push_back(download("127.0.0.1", port));
    EXPECT_EQ(got, expected[i]);
    // end_serving closes whatever is still serving, such as the newer update in the second case.
    // Releasing the guard then lets run return so runner can be joined.
    end_serving();
    work.reset();
    runner.join();
  }
}

// Updates on a runtime thread of their own, which runs on past their answers.
class Runtime {
 public:
  // end_serving comes first. A serving still listening within its limit would otherwise keep run
  // busy, and the join would wait until that limit passed.
  ~Runtime() {
    end_serving();
    work_.reset();
    runner_.join();
  }

  std::future<Reply> start(asio::awaitable<Reply> update) {
    // The promise is shared with the coroutine, which sets it after start has returned.
    auto answered = std::make_shared<std::promise<Reply>>();
    asio::co_spawn(io_, answer_shared(answered, std::move(update)), asio::detached);
    return answered->get_future();
  }

 private:
  static asio::awaitable<void> answer_shared(std::shared_ptr<std::promise<Reply>> answered,
                                             asio::awaitable<Reply> update) {
    Reply reply = co_await std::move(update);
    answered->set_value(std::move(reply));
  }

  asio::io_context io_;
  // io_ and work_ are declared before runner_, so both exist before the thread starts run.
  asio::executor_work_guard<asio::io_context::executor_type> work_ = asio::make_work_guard(io_);
  std::thread runner_{[this] { io_.run(); }};
};

// Larger than the socket buffers take, so that a device that stops reading
// holds the sending of its connection.
const Bytes kLargeImage(16 * 1024 * 1024 + 1000, 3);

// The update's limit counts from its start, not from its answer: a device
// whose first connection stalled and whose retry came late is answered
// then, and the serving stops listening at the limit all the same.
TEST(OtaUpdate, TheServingEndsAtTheLimitCountedFromItsStart) {
  constexpr std::chrono::milliseconds kLimit = 3s;
  EventSink quiet;
  std::chrono::steady_clock::time_point started;
  int port = 0, stalled = -1;
  std::thread device;
  std::string retried;
  TellDevice tell = [&](const std::string& url) -> asio::awaitable<std::optional<std::string>> {
    port = url_port(url);
    started = std::chrono::steady_clock::now();
    device = std::thread([&, port] {
      // This connection reads no more of the large image, so its sending is held. Its descriptor
      // is kept in stalled and closed at the end.
      stalled = download_part("127.0.0.1", port, 0);
      // 3s * 6 / 10 = 1.8s after tell.
      std::this_thread::sleep_until(started + kLimit * 6 / 10);
      retried = download("127.0.0.1", port);
    });
    co_return std::nullopt;
  };
  Runtime runtime;
  auto answer = runtime.start(update_through_local_server("127.0.0.1", "fw.bin", kLargeImage, quiet, tell, "tarde", kLimit));
  bool answered = answer.wait_for(10s) == std::future_status::ready;
  device.join();
  ASSERT_TRUE(answered);
  Reply reply = answer.get();
  EXPECT_TRUE(reply.is_ok()) << reply.error();
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                           std::to_string(kLargeImage.size()) + "\r\nConnection: close\r\n\r\n";
  EXPECT_TRUE(retried == head + std::string(kLargeImage.begin(), kLargeImage.end()));
  // Exactly one listening socket remains on the port once the answer is out.
  EXPECT_EQ(sockets_in_state(port, kListening), 1) << "listening after the answer";
  // Polls until the listener is gone, giving up at twice the limit (6s).
  while (sockets_in_state(port, kListening) > 0 && std::chrono::steady_clock::now() < started + 2 * kLimit)
    std::this_thread::sleep_for(20ms);
  auto stopped_after = std::chrono::steady_clock::now() - started;
  // The bound is 3s * 13 / 10 = 3.9s. Counting the limit again from an answer at about 1.8s would
  // end near 4.8s.
  EXPECT_LT(stopped_after, kLimit * 13 / 10) << "not the limit again from the answer, at 1.6 times it";
  // The end of the serving closes the stalled transfer as well as the listener.
  EXPECT_EQ(sockets_in_state(port, kEstablished), 0) << "the stalled connection is closed";
  ::close(stalled);
}

// Each update ends the serving before it, the second's by the third as the
// first's by the second: one serving at a time, whatever came before.
TEST(OtaUpdate, EachNewUpdateEndsTheServingBeforeIt) {
  EventSink quiet;
  std::vector<int> ports;
  Runtime runtime;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    std::thread device;
    TellDevice tell = [&](const std::string& url) -> asio::awaitable<std::optional<std::string>> {
      // ports collects each update's port, so the next round can check the one before.
      ports.push_back(url_port(url));
      device = std::thread([port = ports.back()] { download("127.0.0.1", port); });
      co_return std::nullopt;
    };
    // With a 20s limit, each serving would still be listening when the next one starts unless that
    // start ends it.
    auto answer = runtime.start(update_through_local_server("127.0.0.1", "fw.bin", Bytes(10, 1), quiet, tell, "tarde", 20s));
    bool answered = answer.wait_for(10s) == std::future_status::ready;
    if (device.joinable()) device.join();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(answer.get().is_ok());
    EXPECT_EQ(sockets_in_state(ports.back(), kListening), 1) << "still listening after its answer";
    // Once the next update has answered, the previous port no longer listens.
    if (ports.size() > 1) EXPECT_FALSE(still_listening(ports[ports.size() - 2])) << "the one before ended";
  }
}

TEST(OtaUpdate, AnUnreachableHostEndsItBeforeAnyListener) {
  bool told = false;
  Reply reply = update([&](const std::string&) -> asio::awaitable<std::optional<std::string>> {
    told = true;
    co_return std::nullopt;
  }, 5s, "::1");
  // The error comes from finding the local address towards the host, so the update ends before any
  // listener exists.
  EXPECT_THAT(reply.error(), testing::StartsWith("No se puede alcanzar ::1: "));
  // tell is never reached on that path.
  EXPECT_FALSE(told);
}

}  // namespace
