#include "device/ota_update.h"

#include "device/image_client_test_util.h"
#include "device/run_to_end.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/experimental/as_tuple.hpp>
#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>
#include <asio/use_awaitable.hpp>

#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Runs an update towards 127.0.0.1 whose device side is `tell`; remembers the URL.
Reply update(TellDevice tell, std::chrono::steady_clock::duration limit = 5s, std::string host = "127.0.0.1") {
  EventSink quiet;
  return run_to_end(update_through_local_server(host, "fw.bin", Bytes(10, 1), quiet, std::move(tell),
                                                "se acabó el tiempo", limit));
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
    auto update = update_through_local_server("127.0.0.1", "b.bin", Bytes(10, 2), quiet, tell_second, "tarde", 5s);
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
