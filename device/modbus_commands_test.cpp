/*
 * Runs each register command to the end with run_to_end, against a SimDevice started with --modbus
 * on the test's loopback address, or against no listener at all. modbus_behave sets how the
 * simulator answers until it is set again, and modbus_requests lists what it received. A test
 * forces one exceptional or malformed reply, checks the exact error text, then often shows that a
 * plain reply passes again.
 */
#include "device/modbus_commands.h"

#include "device/firmware_commands.h"

#include "device/run_to_end.h"
#include "device/sim_test_controls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <asio/detached.hpp>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Expects a failure and returns its text; if the call succeeds instead, its value is printed with
// the test failure.
std::string error_of(asio::awaitable<Reply> command) {
  Reply reply = run_to_end(std::move(command));
  EXPECT_FALSE(reply.is_ok()) << compact(reply.value());
  return reply.error();
}

TEST(ModbusCommands, OnlyIpLiteralsAreAccepted) {
  for (std::string host : {"localhost", "halvin.local", "127.0.0.1:502", "::1", "[::1", "", "01.2.3.4"}) {
    SCOPED_TRACE(host);
    EXPECT_EQ(error_of(rtu_read_input_regs(host, 8, 1)), "invalid socket address syntax");
  }
}

TEST(ModbusCommands, ReadAndWriteRegistersOfTheDevice) {
  SimDevice sim(own_loopback(), "admin", {"--modbus"});
  Reply version = run_to_end(rtu_read_input_regs(sim.host(), 8, 1));
  ASSERT_TRUE(version.is_ok()) << version.error();
  EXPECT_EQ(version.value(), Json::array({5003}));

  // Three registers written at 40 and five read from 39 show 39, 42 and 43 untouched at 0, and
  // 65535 comes back whole as an unsigned 16-bit value.
  Reply written = run_to_end(rtu_write_holding_regs(sim.host(), 40, {1, 65535, 0}));
  ASSERT_TRUE(written.is_ok()) << written.error();
  EXPECT_TRUE(written.value().is_null());
  Reply read = run_to_end(rtu_read_holding_regs(sim.host(), 39, 5));
  ASSERT_TRUE(read.is_ok()) << read.error();
  EXPECT_EQ(read.value(), Json::array({0, 1, 65535, 0, 0}));

  // The input read, the write and the holding read were recorded in that order; the write went out
  // as function 16 with its values as given.
  Json requests = modbus_requests(sim);
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[1]["function"], 16);
  EXPECT_EQ(requests[1]["values"], Json::array({1, 65535, 0}));
  for (const auto& r : requests) {
    EXPECT_EQ(r["unit"], 1);
    EXPECT_EQ(r["protocol"], 0);
  }
}

TEST(ModbusCommands, ExceptionsAreNamedByTheirCode) {
  SimDevice sim(own_loopback(), "admin", {"--modbus"});
  // Codes 7, 9, 12 and 255 have no name in the table and read as Custom; 255 is not below
  // MODBUS_EXCEPTION_MAX, so it takes the EMBBADEXC path instead of the MODBUS_ENOBASE offset.
  const std::pair<int, const char*> names[] = {
      {1, "Illegal function"},
      {2, "Illegal data address"},
      {3, "Illegal data value"},
      {4, "Server device failure"},
      {5, "Acknowledge"},
      {6, "Server device busy"},
      {7, "Custom"},
      {8, "Memory parity error"},
      {9, "Custom"},
      {10, "Gateway path unavailable"},
      {11, "Gateway target device failed to respond"},
      {12, "Custom"},
      {255, "Custom"},
  };
  for (auto [code, name] : names) {
    SCOPED_TRACE(code);
    modbus_behave(sim, {{"exceptions", {{{"code", code}}}}});
    EXPECT_EQ(error_of(rtu_read_holding_regs(sim.host(), 0, 1)), std::string("Modbus exception: ") + name);
    EXPECT_EQ(error_of(rtu_write_holding_regs(sim.host(), 0, {7})), std::string("Modbus exception: ") + name);
  }
}

// Each request goes out with transaction id 0, unit 1 and protocol 0.
TEST(ModbusCommands, AReplyWithAnotherTransactionUnitOrProtocolIsAnError) {
  SimDevice sim(own_loopback(), "admin", {"--modbus"});
  struct Case {
    Json header;
    const char* error;
  };
  // 0x0100 sets only the high byte of the protocol id, which libmodbus alone would accept;
  // exchange_raw compares whole fields. A wrong unit gives EMBBADSLAVE's text, every other
  // mismatch EMBBADDATA's.
  const Case cases[] = {
      {{{"transaction", 1}}, "Invalid data"},
      {{{"transaction", 0x0100}}, "Invalid data"},
      {{{"transaction", 0xFFFF}}, "Invalid data"},
      {{{"unit", 2}}, "Response not from requested slave"},
      {{{"unit", 255}}, "Response not from requested slave"},
      {{{"protocol", 1}}, "Invalid data"},
      {{{"protocol", 0x0100}}, "Invalid data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header.dump());
    modbus_behave(sim, {{"reply_header", c.header}});
    EXPECT_EQ(error_of(rtu_read_holding_regs(sim.host(), 0, 2)), c.error);
    EXPECT_EQ(error_of(rtu_read_input_regs(sim.host(), 8, 1)), c.error);
    EXPECT_EQ(error_of(rtu_write_holding_regs(sim.host(), 0, {7})), c.error);
    EXPECT_EQ(error_of(rtu_check_legacy_version(sim.host())), c.error);
  }
  // An empty header object lets the simulator answer normally again.
  modbus_behave(sim, {{"reply_header", Json::object()}});
  EXPECT_TRUE(run_to_end(rtu_read_input_regs(sim.host(), 8, 1)).is_ok());
}

TEST(ModbusCommands, AWriteReplyEchoingAnotherAddressOrQuantityIsAnError) {
  SimDevice sim(own_loopback(), "admin", {"--modbus"});
  // Three registers written at 40: the reply must say 40 and 3.
  const Json echoes[] = {
      {{"count", 2}},     {{"count", 4}},          {{"count", 0}},
      {{"address", 41}}, {{"address", 0x8028}}, {{"address", 39}, {"count", 4}},
  };
  // Each echo differs from address 40 and count 3: 0x8028 matches 40 (0x28) in its low byte only,
  // and 39 with 4 covers the same registers yet differs in both fields.
  for (const auto& echo : echoes) {
    SCOPED_TRACE(echo.dump());
    modbus_behave(sim, {{"write_echo", echo}});
    EXPECT_EQ(error_of(rtu_write_holding_regs(sim.host(), 40, {1, 2, 3})), "Invalid data");
  }
  modbus_behave(sim, {{"write_echo", {{"address", 40}, {"count", 3}}}});
  Reply echoed = run_to_end(rtu_write_holding_regs(sim.host(), 40, {1, 2, 3}));
  EXPECT_TRUE(echoed.is_ok()) << echoed.error();
}

TEST(ModbusCommands, AReadReplyHoldingAnotherQuantityIsAnError) {
  SimDevice sim(own_loopback(), "admin", {"--modbus"});
  // Two registers asked: the reply carries these many instead.
  for (int registers : {0, 1, 3, 125}) {
    SCOPED_TRACE(registers);
    // The byte count then says 2 × n bytes; only n = 2 matches what was asked, and even 125, the
    // most a read may carry, is refused.
    modbus_behave(sim, {{"read_count", registers}});
    EXPECT_EQ(error_of(rtu_read_holding_regs(sim.host(), 40, 2)), "Invalid data");
    EXPECT_EQ(error_of(rtu_read_input_regs(sim.host(), 8, 2)), "Invalid data");
  }
  modbus_behave(sim, {{"read_count", 2}});
  Reply asked = run_to_end(rtu_read_input_regs(sim.host(), 8, 2));
  ASSERT_TRUE(asked.is_ok()) << asked.error();
  EXPECT_EQ(asked.value().size(), 2u);
}

// Replies that look right at their start: the function code of another
// request, or more bytes than their byte count or their fixed form says.
TEST(ModbusCommands, AReplyOfAnotherFunctionOrLengthIsAnError) {
  SimDevice sim(own_loopback(), "admin", {"--modbus"});
  const std::string host = sim.host();
  using Command = std::function<asio::awaitable<Reply>()>;
  const Command read_holding = [&] { return rtu_read_holding_regs(host, 40, 2); };
  const Command read_input = [&] { return rtu_read_input_regs(host, 8, 1); };
  const Command write_several = [&] { return rtu_write_holding_regs(host, 40, {1, 2, 3}); };
  struct Case {
    const char* command;
    const Command& run;
    Json behaviour;
  };
  // Functions 3 and 4 share a reply form, as do 16 and 6, so only the function comparison tells
  // them apart; extra bytes make the MBAP length exceed what libmodbus reads.
  const Case cases[] = {
      // Each answered with a sibling function whose reply has the same form.
      {"read holding", read_holding, {{"reply_function", 4}}},
      {"read input", read_input, {{"reply_function", 3}}},
      {"write several", write_several, {{"reply_function", 6}}},
      {"read holding", read_holding, {{"reply_extra", 1}}},
      {"read holding", read_holding, {{"reply_extra", 2}}},
      {"read input", read_input, {{"reply_extra", 2}}},
      {"write several", write_several, {{"reply_extra", 1}}},
      {"write several", write_several, {{"reply_extra", 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.behaviour.dump());
    modbus_behave(sim, c.behaviour);
    EXPECT_EQ(error_of(c.run()), "Invalid data");
    // Resetting before the plain call keeps one case's behaviour out of the next.
    sim.control("POST", "/__sim/modbus/reset");
    Reply normal = run_to_end(c.run());
    EXPECT_TRUE(normal.is_ok()) << normal.error();
  }
}

TEST(ModbusCommands, QuantitiesBeyondTheProtocolAreRefusedBeforeSending) {
  SimDevice sim(own_loopback(), "admin", {"--modbus"});
  // 126 to read and 124 to write exceed MODBUS_MAX_READ_REGISTERS and MODBUS_MAX_WRITE_REGISTERS,
  // so EMBMDATA comes back with no request recorded; 125 is still read.
  EXPECT_EQ(error_of(rtu_read_holding_regs(sim.host(), 0, 126)), "Too many data");
  EXPECT_EQ(error_of(rtu_write_holding_regs(sim.host(), 0, Registers(124, 1))), "Too many data");
  EXPECT_TRUE(modbus_requests(sim).empty());
  EXPECT_EQ(run_to_end(rtu_read_holding_regs(sim.host(), 0, 125)).value().size(), 125u);
}

TEST(ModbusCommands, QuantityZeroIsSentAsItIs) {
  SimDevice sim(own_loopback(), "admin", {"--modbus"});
  // No local check stops a zero count: the request is recorded as sent, and the simulator answers
  // with exception 3.
  EXPECT_EQ(error_of(rtu_read_input_regs(sim.host(), 8, 0)), "Modbus exception: Illegal data value");
  Json requests = modbus_requests(sim);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["function"], 4);
  EXPECT_EQ(requests[0]["address"], 8);
  EXPECT_EQ(requests[0]["count"], 0);
}

TEST(ModbusCommands, NoListenerGivesTheSystemsText) {
  EXPECT_EQ(error_of(rtu_read_holding_regs(own_loopback(), 0, 1)), "Connection refused");
}

TEST(ModbusCommands, AResponseThatPausesMidwayIsStillTakenWithinTheDeadline) {
  SimDevice sim(own_loopback(), "admin", {"--modbus"});
  // run_exchange turns libmodbus's byte timeout off, so a 1.5 s gap inside a reply passes while
  // the whole stays within the 5 s limit.
  modbus_behave(sim, {{"pause", 1.5}});
  Reply version = run_to_end(rtu_read_input_regs(sim.host(), 8, 1));
  ASSERT_TRUE(version.is_ok()) << version.error();
  EXPECT_EQ(version.value(), Json::array({5003}));
}

TEST(ModbusCommands, CallsOnSeveralRuntimeThreadsRunIndependently) {
  SimDevice sim(own_loopback(), "admin", {"--modbus"});
  const std::string host = sim.host();
  // Forty calls share four threads of one io_context; finishing under 3 s shows none of them ran
  // into the 5 s exchange limit.
  constexpr int kCalls = 40;
  std::atomic<int> answered = 0;
  asio::io_context io;
  for (int i = 0; i < kCalls; ++i) {
    asio::co_spawn(io, [&]() -> asio::awaitable<void> {
      Reply reply = co_await rtu_read_input_regs(host, 8, 1);
      if (reply.is_ok() && reply.value() == Json::array({5003})) ++answered;
    }, asio::detached);
  }
  auto started = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  for (int i = 0; i < 4; ++i) workers.emplace_back([&io] { io.run(); });
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(answered, kCalls);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s) << "no call waits for its deadline";
}

TEST(ModbusCommands, ASilentDeviceTimesOutAfterTheExchangeLimit) {
  EXPECT_EQ(modbus_timings().exchange, 5s);
  EXPECT_EQ(modbus_timeout_text(5s), "Timeout Modbus TCP (5 s)");
  // With the exchange limit at 1 s, as the expected text shows, the deadline shuts the socket down
  // and the failed read counts as the time-out.
  ShortModbusTimings shorter{1s, 2s};
  SimDevice sim(own_loopback(), "admin", {"--modbus"});
  modbus_behave(sim, {{"silent", true}});
  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(error_of(rtu_read_holding_regs(sim.host(), 0, 1)), "Timeout Modbus TCP (1 s)");
  auto took = std::chrono::steady_clock::now() - started;
  EXPECT_GE(took, 900ms);
  EXPECT_LT(took, 3s);
  EXPECT_EQ(modbus_requests(sim).size(), 1u) << "the request was sent before the wait";
}

}  // namespace
