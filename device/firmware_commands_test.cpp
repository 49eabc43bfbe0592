#include "device/firmware_commands.h"

#include "device/image_client_test_util.h"
#include "device/run_to_end.h"
#include "device/sim_test_controls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

// Standard CRC-32, as the simulated device reports each downloaded image.
std::uint32_t crc32(const Bytes& data) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (auto byte : data) {
    crc ^= byte;
    for (int i = 0; i < 8; ++i) crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return ~crc;
}

Bytes some_image(std::size_t size) {
  Bytes image(size);
  for (std::size_t i = 0; i < size; ++i) image[i] = static_cast<std::uint8_t>(i % 253);
  return image;
}

struct Recorded {
  std::mutex lock;
  std::vector<Json> events;
  EventSink sink{[this](const std::string&, const Json& payload) {
    std::lock_guard guard(lock);
    events.push_back(payload);
  }};
};

Reply update_from_file(RtuHttp& http, Recorded& recorded, const std::string& host, const std::string& token,
                       const Bytes& image, const std::string& name) {
  ShortServeLimit serving;
  return run_to_end(rtu_ota_from_file(http, recorded.sink, host, token, image, name));
}

Json ota_posts(const SimDevice& sim) {
  Json posts = Json::array();
  for (const auto& r : sim.requests())
    if (r["method"] == "POST" && r["path"] == "/api/v1/ota") posts.push_back(Json::parse(r["body"].get<std::string>()));
  return posts;
}

TEST(FirmwareCommands, UpdateFromFileThroughTheLocalServer) {
  SimDevice sim(own_loopback(), "admin", {}, 80);
  RtuHttp http;
  Recorded recorded;
  const Bytes image = some_image(20000);
  Reply reply = update_from_file(http, recorded, sim.host(), sim.token(), image, "fw 1.bin");
  ASSERT_TRUE(reply.is_ok()) << reply.error();
  EXPECT_TRUE(reply.value().is_null());

  Json posts = ota_posts(sim);
  ASSERT_EQ(posts.size(), 1u);
  std::string url = posts[0]["url"];
  EXPECT_THAT(url, testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/fw 1\\.bin"));
  Json downloads = firmware_downloads(sim, 1);
  ASSERT_EQ(downloads.size(), 1u);
  EXPECT_EQ(downloads[0]["url"], url);
  EXPECT_EQ(downloads[0]["size"], image.size());
  EXPECT_EQ(downloads[0]["crc32"], crc32(image));
  ASSERT_EQ(recorded.events.size(), 5u);
  EXPECT_EQ(recorded.events.front(), (Json{{"sent", 4096}, {"total", 20000}}));
  EXPECT_EQ(recorded.events.back(), (Json{{"sent", 20000}, {"total", 20000}}));

  Reply status = run_to_end(rtu_get_ota_status(http, sim.host(), sim.token()));
  ASSERT_TRUE(status.is_ok()) << status.error();
  EXPECT_EQ(status.value(), (Json{{"active", false}, {"total", 20000}, {"written", 20000}}));
}

TEST(FirmwareCommands, ADeviceThatRefusesThePostEndsTheUpdateWithItsText) {
  SimDevice sim(own_loopback(), "admin", {}, 80);
  sim.behave({{"reply", {{"status", 200}, {"body", R"({"ok":false,"error":"OTA ocupada","data":null})"}}},
              {"count", 1}});
  RtuHttp http;
  Recorded recorded;
  auto started = std::chrono::steady_clock::now();
  Reply reply = update_from_file(http, recorded, sim.host(), "t", some_image(5000), "a.bin");
  EXPECT_EQ(reply.error(), "OTA ocupada");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
  Json posts = ota_posts(sim);
  ASSERT_EQ(posts.size(), 1u);
  // The listener is gone: nothing is served.
  EXPECT_EQ(connect_loopback("127.0.0.1", url_port(posts[0]["url"])), -1);
  EXPECT_TRUE(recorded.events.empty());
}

TEST(FirmwareCommands, ADeviceThatDoesNotAnswerThePostIsStillServed) {
  SimDevice sim(own_loopback(), "admin", {}, 80);
  sim.behave({{"silent", true}});
  RtuHttp http(200ms);
  Recorded recorded;
  const Bytes image = some_image(5000);
  testing::internal::CaptureStdout();
  std::optional<Reply> reply;
  std::thread command([&] { reply = update_from_file(http, recorded, sim.host(), "t", image, "a.bin"); });
  // The device did not start: the test downloads in its place.
  Json posts;
  for (int i = 0; i < 100 && (posts = ota_posts(sim)).empty(); ++i) std::this_thread::sleep_for(50ms);
  std::string received;
  if (posts.size() == 1) received = download("127.0.0.1", url_port(posts[0]["url"]));
  command.join();  // before any assertion can leave the test with the thread running
  std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(posts.size(), 1u);
  ASSERT_TRUE(reply->is_ok()) << reply->error();
  EXPECT_EQ(received.substr(received.size() - image.size()), std::string(image.begin(), image.end()));
  EXPECT_THAT(out, HasSubstr("[ota] sin respuesta del Halvin tras el comando: "));
  EXPECT_TRUE(firmware_downloads(sim).empty());
}

TEST(FirmwareCommands, UpdateFromUrlAndStatusPassTheDevicesAnswer) {
  SimDevice sim(own_loopback(), "admin", {}, 80);
  RtuHttp http;
  std::string token = sim.token();
  Reply started = run_to_end(rtu_ota_from_url(http, sim.address(), token, ""));
  ASSERT_TRUE(started.is_ok()) << started.error();
  EXPECT_TRUE(started.value().is_null());
  EXPECT_EQ(ota_posts(sim), Json::array({{{"url", ""}}}));

  sim.behave({{"reply", {{"status", 400}, {"body", R"({"ok":false,"error":"URL inválida","data":null})"}}},
              {"count", 1}});
  EXPECT_EQ(run_to_end(rtu_ota_from_url(http, sim.address(), token, "ftp://x")).error(), "URL inválida");
  EXPECT_EQ(run_to_end(rtu_get_ota_status(http, sim.address(), "wrong")).error(), "Token inválido");
}

// Runs in a fresh working directory, restored afterwards.
struct InTemporaryDirectory {
  InTemporaryDirectory() : before(fs::current_path()), root(fs::temp_directory_path() / ("fw-" + std::to_string(getpid()))) {
    fs::create_directories(root / "work");
    fs::current_path(root / "work");
  }
  ~InTemporaryDirectory() {
    fs::current_path(before);
    fs::remove_all(root);
  }
  fs::path before, root;
};

TEST(FirmwareCommands, PackagedImageFallsBackToTheFirmwareBuild) {
  InTemporaryDirectory here;
  EXPECT_EQ(run_to_end(rtu_read_build_bin()).error(), "No se pudo leer el archivo de firmware: No such file or directory");

  fs::create_directories(here.root / "Firmware" / "build");
  std::ofstream(here.root / "Firmware" / "build" / "rtu.bin", std::ios::binary) << std::string("\x00\x7f\xff", 3);
  Reply image = run_to_end(rtu_read_build_bin());
  ASSERT_TRUE(image.is_ok()) << image.error();
  EXPECT_EQ(image.value(), Json::array({0, 127, 255}));
}

}  // namespace
