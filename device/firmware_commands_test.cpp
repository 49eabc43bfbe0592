#include "device/firmware_commands.h"

#include "device/image_client_test_util.h"
#include "device/run_to_end.h"
#include "device/serving_test_util.h"
#include "device/sim_test_controls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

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
  return run_to_end(answer_then_end_serving(rtu_ota_from_file(http, recorded.sink, host, token, image, name)));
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

Json ota_status(RtuHttp& http, const SimDevice& sim) {
  Reply status = run_to_end(rtu_get_ota_status(http, sim.host(), sim.token()));
  return status.is_ok() ? status.value() : Json(status.error());
}

// The device's status once it equals `wanted`, or the last one read, within 5 s.
Json ota_status_becoming(RtuHttp& http, const SimDevice& sim, const Json& wanted) {
  Json status = ota_status(http, sim);
  for (int i = 0; i < 100 && status != wanted; ++i) {
    std::this_thread::sleep_for(50ms);
    status = ota_status(http, sim);
  }
  return status;
}

Json holding(std::size_t written, std::size_t total) {
  return {{"active", false}, {"written", written}, {"total", total}};
}

// However the device reads the image and ends its connection, the update
// answers once the image is served and the device has taken it or let go of
// it; what the device holds is its own status's to say.
TEST(FirmwareCommands, AnUpdateFromFileIsServedHoweverTheDeviceReadsAndEnds) {
  constexpr std::size_t kSmall = 100000, kImage = 300000, kLarge = 16 * 1024 * 1024;
  struct Case {
    const char* what;
    std::size_t size;
    Json script;                     // how the device reads (sim/README.md)
    std::vector<std::size_t> tries;  // the bytes it read, try by try
  };
  const Case cases[] = {
      {"reads it all, then resets at once", kImage, {{"end", "reset"}}, {kImage}},
      // Its small buffer is acknowledged only as it reads: nothing for 7 s.
      {"reads 20 KB/s, pausing 7 s at 80 %", kSmall,
       {{"rate", 20000}, {"buffer", 8192}, {"pause", {{"at", kSmall * 80 / 100}, {"ms", 7000}}}}, {kSmall}},
      {"keeps the connection open", kImage, {{"end", "open"}}, {kImage}},
      {"lets a large receive buffer take it all while it reads 45 %", kImage,
       {{"buffer", 4000000}, {"stop_reading", kImage * 45 / 100}, {"report_after_ms", 200}}, {kImage * 45 / 100}},
      // Larger than the server's buffers take, so the cut breaks the sending.
      {"cuts at 45 %, then tries again by itself", kLarge,
       {{"buffer", 65536}, {"cut", kLarge * 45 / 100}, {"retry_after_ms", 300}}, {kLarge * 45 / 100, kLarge}},
  };
  SimDevice sim(own_loopback(), "admin", {}, 80);
  ScopedSetting<std::chrono::steady_clock::duration> limit(serve_limit(), 30s);
  RtuHttp http;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes image = some_image(c.size);
    std::size_t before = firmware_downloads(sim).size();
    sim.script_download(c.script);
    Recorded recorded;
    testing::internal::CaptureStdout();
    Reply reply =
        run_to_end(answer_then_end_serving(rtu_ota_from_file(http, recorded.sink, sim.host(), sim.token(), image, "fw.bin")));
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(reply.is_ok()) << reply.error();
    EXPECT_THAT(out, HasSubstr("[ota-server] conexión " + std::to_string(c.tries.size()) + " desde"));
    EXPECT_TRUE(reply.value().is_null());
    EXPECT_EQ(recorded.events.back(), (Json{{"sent", c.size}, {"total", c.size}}));

    EXPECT_EQ(ota_status_becoming(http, sim, holding(c.tries.back(), c.size)), holding(c.tries.back(), c.size));
    Json downloads = firmware_downloads(sim, before + c.tries.size());
    ASSERT_EQ(downloads.size(), before + c.tries.size());
    for (std::size_t i = 0; i < c.tries.size(); ++i) EXPECT_EQ(downloads[before + i]["size"], c.tries[i]) << i;
    if (c.tries.back() == c.size) {
      EXPECT_EQ(downloads.back()["crc32"], crc32(image));
    }
  }
}

// Starts updates on one runtime thread, as the program runs its commands,
// and keeps their answers in the order they came.
class Updates {
 public:
  Updates() : runner_([this] { io_.run(); }) {}
  ~Updates() {
    end_serving();
    work_.reset();
    runner_.join();
  }

  void start(const char* name, asio::awaitable<Reply> update) {
    asio::co_spawn(io_, answer(name, std::move(update)), asio::detached);
  }

  // The answers once `count` have come, or those that came within 20 s.
  std::vector<std::pair<std::string, Json>> answers(std::size_t count) {
    std::unique_lock guard(lock_);
    answered_.wait_for(guard, 20s, [&] { return answers_.size() >= count; });
    return answers_;
  }

 private:
  asio::awaitable<void> answer(const char* name, asio::awaitable<Reply> update) {
    Reply reply = co_await std::move(update);
    std::lock_guard guard(lock_);
    answers_.emplace_back(name, reply.is_ok() ? reply.value() : Json(reply.error()));
    answered_.notify_all();
  }

  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_ = asio::make_work_guard(io_);
  std::mutex lock_;
  std::condition_variable answered_;
  std::vector<std::pair<std::string, Json>> answers_;
  std::thread runner_;
};

TEST(FirmwareCommands, ANewUpdateEndsTheOneStillServingAtOnce) {
  constexpr std::size_t kLarge = 16 * 1024 * 1024;
  SimDevice sim(own_loopback(), "admin", {"--modbus"}, 80);
  modbus_behave(sim, {{"version", 3400}});
  ScopedSetting<std::chrono::steady_clock::duration> limit(serve_limit(), 30s);
  RtuHttp http;
  const std::string token = sim.token();
  EventSink quiet;
  using Start = std::function<asio::awaitable<Reply>(Bytes)>;
  const std::pair<const char*, Start> ways[] = {
      {"from a file", [&](Bytes image) { return rtu_ota_from_file(http, quiet, sim.host(), token, image, "fw.bin"); }},
      {"legacy", [&](Bytes image) { return rtu_ota_legacy(quiet, sim.host(), image); }},
  };
  for (const auto& [first, start_first] : ways) {
    for (const auto& [second, start_second] : ways) {
      SCOPED_TRACE(std::string(first) + " then " + second);
      std::size_t before = firmware_downloads(sim).size();
      // Larger than the server's buffers take: the cut breaks the sending, and
      // the first update waits for the device to connect again.
      sim.script_download({{"buffer", 65536}, {"cut", kLarge / 2}});
      testing::internal::CaptureStdout();
      Updates updates;
      updates.start("first", start_first(some_image(kLarge)));
      Json cut = firmware_downloads(sim, before + 1);
      updates.start("second", start_second(some_image(10000)));
      auto answers = updates.answers(2);
      testing::internal::GetCapturedStdout();
      ASSERT_EQ(cut.size(), before + 1);
      EXPECT_EQ(cut.back()["size"], kLarge / 2);
      using Answers = std::vector<std::pair<std::string, Json>>;
      EXPECT_EQ(answers, (Answers{{"first", "Actualización reemplazada por una nueva"}, {"second", nullptr}}));
      Json downloads = firmware_downloads(sim, before + 2);
      ASSERT_EQ(downloads.size(), before + 2);
      EXPECT_EQ(downloads.back()["size"], 10000);
    }
  }
}

// An update of `image` from a file, started on its own runtime thread
// towards a device that reads it as `script` says; the serving has 30 s.
struct UpdateUnderWay {
  UpdateUnderWay(const Json& script, const Bytes& image) {
    sim.script_download(script);
    updates.start("update", rtu_ota_from_file(http, quiet, sim.host(), sim.token(), image, "fw.bin"));
  }

  SimDevice sim{own_loopback(), "admin", {}, 80};
  ScopedSetting<std::chrono::steady_clock::duration> limit{serve_limit(), 30s};
  RtuHttp http;
  EventSink quiet;
  Updates updates;  // the first to go, ending the serving
};

// A device whose Wi-Fi dropped at 45 % leaves that connection open, unread,
// and downloads again by itself: the retry is served beside it and the
// update answers. Once the page ends the serving, nothing is served.
TEST(FirmwareCommands, ARetryBesideAStalledConnectionIsServedUntilTheServingIsEnded) {
  constexpr std::size_t kImage = 300000;
  const Bytes image = some_image(kImage);
  testing::internal::CaptureStdout();
  UpdateUnderWay update({{"buffer", 65536}, {"stop_reading", kImage * 45 / 100}, {"report_after_ms", 300},
                         {"end", "open"}, {"retry_after_ms", 300}},
                        image);
  auto& [sim, limit, http, quiet, updates] = update;
  auto answers = updates.answers(1);
  std::string out = testing::internal::GetCapturedStdout();
  using Answers = std::vector<std::pair<std::string, Json>>;
  ASSERT_EQ(answers, (Answers{{"update", nullptr}}));
  EXPECT_THAT(out, HasSubstr("[ota-server] conexión 2 desde"));
  Json downloads = firmware_downloads(sim, 2);
  ASSERT_EQ(downloads.size(), 2u);
  EXPECT_EQ(downloads[0]["size"], kImage * 45 / 100);
  EXPECT_EQ(downloads[1]["crc32"], crc32(image));
  EXPECT_EQ(ota_status_becoming(http, sim, holding(kImage, kImage)), holding(kImage, kImage));

  int port = url_port(ota_posts(sim)[0]["url"]);
  EXPECT_EQ(sockets_in_state(port, kEstablished), 1) << "the stalled connection, still open";
  EXPECT_EQ(sockets_in_state(port, kListening), 1);
  Reply ended = run_to_end(rtu_ota_end_serving());
  ASSERT_TRUE(ended.is_ok());
  EXPECT_TRUE(ended.value().is_null());
  EXPECT_FALSE(still_listening(port));
  // Only the device's status tells a dead connection from a slow one: it is
  // left its time, and a newer update ends it.
  EXPECT_EQ(sockets_in_state(port, kEstablished), 1) << "the stalled connection, left to the deadline";
  EXPECT_EQ(download("127.0.0.1", port), "") << "nothing is served";
}

// Ended before its answer, an update answers as one replaced by a newer one.
TEST(FirmwareCommands, EndingTheServingBeforeItsAnswerEndsTheUpdate) {
  SimDevice sim(own_loopback(), "admin", {}, 80);
  sim.control("POST", "/__sim/ota_script", R"({"download_after_ms": 20000})");
  RtuHttp http;
  EventSink quiet;
  Updates updates;
  updates.start("update", rtu_ota_from_file(http, quiet, sim.host(), sim.token(), some_image(5000), "fw.bin"));
  Json posts;
  for (int i = 0; i < 100 && (posts = ota_posts(sim)).empty(); ++i) std::this_thread::sleep_for(50ms);
  ASSERT_EQ(posts.size(), 1u);
  int port = url_port(posts[0]["url"]);
  EXPECT_TRUE(run_to_end(rtu_ota_end_serving()).is_ok());
  using Answers = std::vector<std::pair<std::string, Json>>;
  EXPECT_EQ(updates.answers(1), (Answers{{"update", "Actualización reemplazada por una nueva"}}));
  EXPECT_FALSE(still_listening(port));
}

// The page may end the serving while the device still downloads (its status
// told something else): the transfer in progress reaches the device whole
// and the update answers for it, while nothing new is served.
TEST(FirmwareCommands, EndingTheServingDuringATransferLetsItComplete) {
  // Larger than the sockets' buffers hold while the device pauses: the
  // serving is still writing when it is ended.
  constexpr std::size_t kLarge = 16 * 1024 * 1024, kPausedAt = kLarge / 4;
  const Bytes image = some_image(kLarge);
  testing::internal::CaptureStdout();
  UpdateUnderWay update({{"buffer", 65536}, {"pause", {{"at", kPausedAt}, {"ms", 1500}}}}, image);
  auto& [sim, limit, http, quiet, updates] = update;
  const Json paused = {{"active", true}, {"written", kPausedAt}, {"total", kLarge}};
  Json status = ota_status_becoming(http, sim, paused);
  Reply ended = run_to_end(rtu_ota_end_serving());
  Json posts = ota_posts(sim);
  bool listening = posts.size() == 1 && still_listening(url_port(posts[0]["url"]));
  auto answers = updates.answers(1);
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(status, paused) << "ended while the device was downloading";
  EXPECT_TRUE(ended.is_ok());
  EXPECT_FALSE(listening) << "nothing new is served";
  using Answers = std::vector<std::pair<std::string, Json>>;
  EXPECT_EQ(answers, (Answers{{"update", nullptr}}));
  Json downloads = firmware_downloads(sim, 1);
  ASSERT_EQ(downloads.size(), 1u);
  EXPECT_EQ(downloads[0]["size"], kLarge);
  EXPECT_EQ(downloads[0]["crc32"], crc32(image));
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
