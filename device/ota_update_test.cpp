#include "device/ota_update.h"

#include "device/image_client_test_util.h"
#include "device/run_to_end.h"
#include "device/serving_test_util.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/experimental/as_tuple.hpp>
#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>
#include <asio/use_awaitable.hpp>

#include <cstdio>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Runs an update towards 127.0.0.1 whose device side is `tell`; remembers the URL.
Reply update(TellDevice tell, std::chrono::steady_clock::duration limit = 5s, std::string host = "127.0.0.1") {
  EventSink quiet;
  return run_to_end(answer_then_end_serving(update_through_local_server(host, "fw.bin", Bytes(10, 1), quiet,
                                                                       std::move(tell), "se acabó el tiempo", limit)));
}

TEST(OtaUpdate, ARefusalFromTheDeviceEndsItAndClosesTheListener) {
  std::string url;
  Reply reply = update([&](const std::string& u) -> asio::awaitable<std::optional<std::string>> {
    url = u;
    co_return "rechazado";
  });
  EXPECT_EQ(reply.error(), "rechazado");
  ASSERT_FALSE(url.empty());
  EXPECT_LT(connect_loopback("127.0.0.1", url_port(url)), 0);
}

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
    std::this_thread::sleep_for(100ms);
    co_return std::nullopt;
  });
  device.join();
  ASSERT_TRUE(reply.is_ok()) << reply.error();
  EXPECT_TRUE(reply.value().is_null());
  EXPECT_EQ(received.substr(received.size() - 10), std::string(10, '\1'));
}

asio::awaitable<void> keep(std::optional<Reply>& into, asio::awaitable<Reply> update) {
  into.emplace(co_await std::move(update));
}

// The page starts a second update while the first still tells its device the
// URL: the first must not go on to serve once told.
TEST(OtaUpdate, AnUpdateStartedWhileAnotherTellsItsDeviceEndsThatOneUnserved) {
  asio::io_context io;
  EventSink quiet;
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
    asio::co_spawn(io, keep(second, std::move(update)), [&](std::exception_ptr) { second_answered.cancel(); });
    co_await second_answered.async_wait(asio::experimental::as_tuple(asio::use_awaitable));
    co_return std::nullopt;
  };
  auto update = update_through_local_server("127.0.0.1", "a.bin", Bytes(10, 1), quiet, tell_first, "tarde", 5s);
  asio::co_spawn(io, keep(first, std::move(update)), asio::detached);
  io.run();
  if (device.joinable()) device.join();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->error(), "Actualización reemplazada por una nueva");
  EXPECT_TRUE(second->is_ok()) << second->error();
  EXPECT_LT(connect_loopback("127.0.0.1", url_port(first_url)), 0) << "the listener is closed";
}

asio::awaitable<void> answer_into(std::promise<Reply>& answered, asio::awaitable<Reply> update) {
  Reply reply = co_await std::move(update);
  answered.set_value(std::move(reply));
}

asio::awaitable<void> answer_ignored(asio::awaitable<Reply> update) { co_await std::move(update); }

// Whether a socket still listens on `port`, once it has stopped or 2 s have
// passed; read off the system's table, since a connection would be served.
bool still_listening(int port) {
  char wanted[8];
  std::snprintf(wanted, sizeof wanted, ":%04X", port);
  for (int i = 0; i < 40; ++i) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    bool listening = false;
    while (std::getline(table, line))
      listening = listening || (line.find(std::string(wanted) + " ") != std::string::npos && line.find(" 0A ") != std::string::npos);
    if (!listening) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

// A device whose buffer took every byte may still have cut its download and
// connect again by itself: after its answer the serving serves it whole,
// until its deadline, its fourth connection or a newer update.
TEST(OtaUpdate, AfterItsAnswerTheServingStillServesADeviceThatConnectsAgain) {
  const Bytes image(10, 1);
  const std::string whole = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: 10\r\n"
                            "Connection: close\r\n\r\n" + std::string(10, '\1');
  struct Case {
    const char* what;
    std::chrono::steady_clock::duration limit;
    // Connects after the answer as the case says; answers what each download received.
    std::function<std::vector<std::string>(int port, asio::io_context& io)> after_answer;
  };
  EventSink quiet;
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
    ASSERT_EQ(answer.wait_for(10s), std::future_status::ready);
    device.join();
    EXPECT_TRUE(answer.get().is_ok());
    std::vector<std::string> got = c.after_answer(port, io);
    got.push_back(download("127.0.0.1", port));
    EXPECT_EQ(got, expected[i]);
    end_serving();
    work.reset();
    runner.join();
  }
}

TEST(OtaUpdate, AnUnreachableHostEndsItBeforeAnyListener) {
  bool told = false;
  Reply reply = update([&](const std::string&) -> asio::awaitable<std::optional<std::string>> {
    told = true;
    co_return std::nullopt;
  }, 5s, "::1");
  EXPECT_THAT(reply.error(), testing::StartsWith("No se puede alcanzar ::1: "));
  EXPECT_FALSE(told);
}

}  // namespace
