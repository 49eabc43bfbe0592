// Placeholder bodies until this group of commands is written.
#include "device/modbus_commands.h"

#include "app/not_built.h"

asio::awaitable<Reply> rtu_read_holding_regs(std::string /*host*/, std::uint16_t /*start*/, std::uint16_t /*count*/) { co_return not_built("rtu_read_holding_regs"); }
asio::awaitable<Reply> rtu_write_holding_regs(std::string /*host*/, std::uint16_t /*start*/, Registers /*values*/) { co_return not_built("rtu_write_holding_regs"); }
asio::awaitable<Reply> rtu_read_input_regs(std::string /*host*/, std::uint16_t /*start*/, std::uint16_t /*count*/) { co_return not_built("rtu_read_input_regs"); }
