/*
 * Each public command wraps one blocking libmodbus register request in a ModbusExchange that turns
 * its result into a Reply. register_command then parses the host, runs that exchange in a fresh
 * Modbus TCP session under the current exchange limit, and answers. Any request failure becomes
 * the text modbus_failure_text gives for errno.
 */
#include "device/modbus_commands.h"

#include "device/modbus_exceptions.h"
#include "device/modbus_tcp.h"

#include <modbus/modbus.h>

#include <cerrno>

namespace {

// One register command: address, one exchange under its deadline, answer.
asio::awaitable<Reply> register_command(const std::string& host, ModbusExchange exchange) {
  std::string error;
  auto device = modbus_addr(host, error);
  if (!device) co_return Reply::fail(error);
  // The limit is read on every call, so a change to modbus_timings applies to the next command.
  auto limit = modbus_timings().exchange;
  auto reply = co_await modbus_tcp_session(*device, limit, std::move(exchange));
  // No reply means the deadline came first; with a 5 s limit the text is "Timeout Modbus TCP (5
  // s)".
  co_return reply ? *reply : Reply::fail(modbus_timeout_text(limit));
}

ModbusExchange read_registers(int function, std::uint16_t start, std::uint16_t count) {
  // The exchange runs later on another thread, so function, start and count are captured by copy.
  return [=](modbus_t* ctx) {
    Registers values(count);
    if (modbus_tcp_read(ctx, function, start, count, values.data()) < 0) return Reply::fail(modbus_failure_text(errno));
    return Reply::ok(values);
  };
}

}  // namespace

asio::awaitable<Reply> rtu_read_holding_regs(NameText host, std::uint16_t start, std::uint16_t count) {
  ModbusExchange read = read_registers(MODBUS_FC_READ_HOLDING_REGISTERS, start, count);
  co_return co_await register_command(host, std::move(read));
}

asio::awaitable<Reply> rtu_read_input_regs(NameText host, std::uint16_t start, std::uint16_t count) {
  ModbusExchange read = read_registers(MODBUS_FC_READ_INPUT_REGISTERS, start, count);
  co_return co_await register_command(host, std::move(read));
}

asio::awaitable<Reply> rtu_write_holding_regs(NameText host, std::uint16_t start, Registers values) {
  ModbusExchange write = [start, values = std::move(values)](modbus_t* ctx) {
    if (modbus_tcp_write_registers(ctx, start, int(values.size()), values.data()) < 0)
      return Reply::fail(modbus_failure_text(errno));
    return Reply::ok();
  };
  co_return co_await register_command(host, std::move(write));
}
