#include "device/ota_update.h"

#include "device/image_client_test_util.h"
#include "device/run_to_end.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
