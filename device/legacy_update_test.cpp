/*
 * Tests the legacy update against simulated devices that record every Modbus request and image
 * download. The first tests cover register choice at each range edge and URL packing, including
 * the cut at 99 bytes. ota_legacy runs the whole update to its end while collecting progress
 * events and standard output, and served_url takes the served URL from that output. Failure tests
 * show how far the sequence got by counting recorded requests. A timing test runs the version
 * check and the handover at once against a silent device with shortened limits.
 */
#include "device/legacy_update.h"

#include "device/firmware_commands.h"
#include "device/image_client_test_util.h"
#include "device/run_to_end.h"
#include "device/serving_test_util.h"
#include "device/sim_test_controls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

TEST(LegacyUpdate, RegistersByFirmwareVersion) {
  // Every range boundary and both ends of the 16-bit span are listed, so an off-by-one in the
  // table fails here.
  const std::pair<std::uint16_t, std::optional<LegacyRegisters>> table[] = {
      {0, std::nullopt},
      {3301, std::nullopt},
      {3302, LegacyRegisters{28, 78, 83, 4586}},
      {3303, LegacyRegisters{30, 80, 85, 5586}},
      {3399, LegacyRegisters{30, 80, 85, 5586}},
      {3400, LegacyRegisters{30, 80, 81, 5647}},
      {3401, LegacyRegisters{30, 80, 82, 5647}},
      {4200, LegacyRegisters{30, 80, 82, 5647}},
      {4201, LegacyRegisters{30, 80, 83, 5647}},
      {65535, LegacyRegisters{30, 80, 83, 5647}},
  };
  for (const auto& [version, registers] : table) {
    SCOPED_TRACE(version);
    EXPECT_EQ(legacy_registers(version), registers);
  }
}

TEST(LegacyUpdate, UrlPackedTwoBytesPerRegisterLowByteFirst) {
  // Even an empty URL yields one word, the NUL end.
  EXPECT_EQ(url_to_regs(""), (Registers{0}));
  EXPECT_EQ(url_to_regs("abc"), (Registers{0x6261, 0x0063}));
  EXPECT_EQ(url_to_regs("abcd"), (Registers{0x6261, 0x6463, 0x0000}));
  std::string url41 = "http://192.168.100.200:54321/firmware.bin";
  ASSERT_EQ(url41.size(), 41u);
  Registers regs41 = url_to_regs(url41);
  // 41/2+1 = 21 words; the last pairs byte 41, 'n', with a zero high byte, so it equals 'n'.
  ASSERT_EQ(regs41.size(), 21u);
  EXPECT_EQ(regs41.back(), 'n');
  // 107 bytes are cut to 99: 98 'x' then 'y'. That gives 99/2+1 = 50 words, the last holding 'y'
  // low and NUL high.
  Registers cut = url_to_regs(std::string(98, 'x') + "yz-beyond");
  ASSERT_EQ(cut.size(), 50u);
  EXPECT_EQ(cut.back(), 'y') << "the 99th byte, then a NUL";
}

// A simulated device on its own address, serving Modbus TCP at `version`.
struct LegacyDevice {
  explicit LegacyDevice(const std::string& host, int version) : sim(host, "admin", {"--modbus"}) {
    // Sets the version the simulated device answers for input register 8.
    modbus_behave(sim, {{"version", version}});
  }
  SimDevice sim;
};

struct Outcome {
  Reply reply;
  std::vector<Json> events;
  std::string out;
};

Outcome ota_legacy(const std::string& host, Bytes image) {
  // The shorter serving limit holds only while this object lives, so it must outlast run_to_end.
  ShortServeLimit serving;
  std::mutex lock;
  std::vector<Json> events;
  // The lock guards events against concurrent calls of the sink.
  EventSink sink{[&](const std::string&, const Json& payload) {
    std::lock_guard guard(lock);
    events.push_back(payload);
  }};
  // Output is captured around the whole run because the diagnostic lines, including the served
  // URL, are checked from it.
  testing::internal::CaptureStdout();
  Reply reply = run_to_end(answer_then_end_serving(rtu_ota_legacy(sink, host, std::move(image))));
  return {reply, events, testing::internal::GetCapturedStdout()};
}

std::string served_url(const std::string& out) {
  const std::string tag = "[ota-legacy] servidor en ";
  auto at = out.find(tag);
  // Takes the text after the tag up to the line's end, or empty when the tag was never printed.
  return at == std::string::npos ? "" : out.substr(at + tag.size(), out.find('\n', at) - at - tag.size());
}

TEST(LegacyUpdate, WritesTheSequenceAndServesTheImage) {
  LegacyDevice device(own_loopback(), 3400);
  Bytes image(10000, 0x5A);
  Outcome run = ota_legacy(device.sim.host(), image);
  ASSERT_TRUE(run.reply.is_ok()) << run.reply.error() << " (the test's limit for the download: "
                                 << ShortServeLimit::kLimit.count() << " s)";
  EXPECT_TRUE(run.reply.value().is_null());

  std::string url = served_url(run.out);
  ASSERT_THAT(url, testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/firmware\\.bin"));
  Registers packed = url_to_regs(url);
  // Version 3400 maps to protection 81, script_run 5647, ota_data 30 and ota_ctrl 80. Modbus
  // functions 4, 6, 6, 16, 6 are a read of input registers, two single writes, a multiple write
  // and a final single write. The read carries no values.
  Json expected = Json::array({
      {{"function", 4}, {"address", 8}, {"count", 1}, {"values", nullptr}},
      {{"function", 6}, {"address", 81}, {"count", 1}, {"values", {50947}}},
      {{"function", 6}, {"address", 5647}, {"count", 1}, {"values", {0}}},
      {{"function", 16}, {"address", 30}, {"count", packed.size()}, {"values", packed}},
      {{"function", 6}, {"address", 80}, {"count", 1}, {"values", {101}}},
  });
  Json requests = modbus_requests(device.sim);
  // Transaction and protocol vary by session and unit is checked apart, so all three are removed
  // before the sequence is compared.
  for (auto& r : requests) {
    EXPECT_EQ(r["unit"], 1);
    for (const char* key : {"transaction", "protocol", "unit"}) r.erase(key);
  }
  EXPECT_EQ(requests, expected);

  Json downloads = firmware_downloads(device.sim, 1);
  ASSERT_EQ(downloads.size(), 1u);
  EXPECT_EQ(downloads[0]["url"], url);
  EXPECT_EQ(downloads[0]["size"], image.size());
  ASSERT_FALSE(run.events.empty());
  // The last progress event reports the whole 10000-byte image as sent.
  EXPECT_EQ(run.events.back(), (Json{{"sent", 10000}, {"total", 10000}}));

  EXPECT_THAT(run.out, HasSubstr("[ota-legacy] versión=3400, ota_data=30, ota_ctrl=80, protection=81, "
                                 "script_run=5647\n[ota-legacy] script detenido\n[ota-legacy] url=" +
                                 url + " (" + std::to_string(packed.size()) + " regs)\n"));
  EXPECT_THAT(run.out, HasSubstr("[ota-server] conexión 1 desde 127.0.0.1:"));
}

TEST(LegacyUpdate, AnOldVersionIsRefusedBeforeAnyWrite) {
  LegacyDevice device(own_loopback(), 3301);
  Outcome run = ota_legacy(device.sim.host(), Bytes(100, 1));
  EXPECT_EQ(run.reply.error(), "Versión de firmware 3301 no soportada. Versión mínima para actualizar desde aquí: 3302.");
  // Only the version read reached the device.
  EXPECT_EQ(modbus_requests(device.sim).size(), 1u);
  std::string url = served_url(run.out);
  ASSERT_FALSE(url.empty());
  // The local server still started and printed its URL before the refusal, and its port no longer
  // accepts connections afterwards.
  EXPECT_LT(connect_loopback("127.0.0.1", url_port(url)), 0) << "the listener is closed";
}

TEST(LegacyUpdate, ARefusedUnlockStopsTheSequence) {
  LegacyDevice device(own_loopback(), 3400);
  // Exception code 2 on a write to 81, the 3400 protection register, makes the unlock fail with
  // that exception's text.
  modbus_behave(device.sim, {{"exceptions", {{{"code", 2}, {"function", 6}, {"address", 81}}}}});
  Outcome run = ota_legacy(device.sim.host(), Bytes(100, 1));
  EXPECT_EQ(run.reply.error(), "No se pudo desbloquear protección Modbus: Illegal data address");
  // The version read plus the refused unlock.
  EXPECT_EQ(modbus_requests(device.sim).size(), 2u);
  EXPECT_TRUE(firmware_downloads(device.sim).empty());
}

TEST(LegacyUpdate, AUrlWriteEchoedWithAnotherQuantityStopsBeforeTheStartCode) {
  LegacyDevice device(own_loopback(), 3400);
  // The URL write's echo carries a quantity of 1 instead of the packed size, which comes back as
  // "Invalid data".
  modbus_behave(device.sim, {{"write_echo", {{"count", 1}}}});
  Outcome run = ota_legacy(device.sim.host(), Bytes(100, 1));
  EXPECT_EQ(run.reply.error(), "Invalid data");
  Json requests = modbus_requests(device.sim);
  // Version read, unlock, script stop and URL block; the start code never went out.
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests.back()["function"], 16);
  EXPECT_TRUE(firmware_downloads(device.sim).empty());
}

TEST(LegacyUpdate, VersionCheckReadsInputRegisterEight) {
  LegacyDevice device(own_loopback(), 3303);
  Reply version = run_to_end(rtu_check_legacy_version(device.sim.host()));
  ASSERT_TRUE(version.is_ok()) << version.error();
  EXPECT_EQ(version.value(), 3303);
  // A host name rather than an address fails in modbus_addr before any connection.
  EXPECT_EQ(run_to_end(rtu_check_legacy_version("halvin.local")).error(), "invalid socket address syntax");
}

TEST(LegacyUpdate, ASilentDeviceTimesOutAfterEachLimit) {
  EXPECT_EQ(modbus_timings().exchange, 5s);
  EXPECT_EQ(modbus_timings().legacy_start, 10s);
  // Exchanges are limited to 1 s and the legacy start to 3 s while this object lives.
  ShortModbusTimings shorter{1s, 3s};
  LegacyDevice device(own_loopback(), 3400);
  modbus_behave(device.sim, {{"silent", true}});
  auto started = std::chrono::steady_clock::now();
  // Both run at once: each has its own connection and deadline.
  std::thread check([&] {
    EXPECT_EQ(run_to_end(rtu_check_legacy_version(device.sim.host())).error(),
              "No hubo respuesta del dispositivo por Modbus");
    // Under 2.5 s shows the check used its own 1 s limit and did not wait behind the handover.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2500ms);
  });
  Outcome run = ota_legacy(device.sim.host(), Bytes(100, 1));
  check.join();
  EXPECT_EQ(run.reply.error(), "Timeout Modbus TCP (3 s)");
  auto took = std::chrono::steady_clock::now() - started;
  // The 2.9 s to 6 s window brackets the 3 s legacy_start limit with room for scheduling.
  EXPECT_GE(took, 2900ms);
  EXPECT_LT(took, 6s);
}

}  // namespace
