#pragma once
// Register access over Modbus TCP: port 502, unit 1, a fresh connection per call.

#include "core/arg_types.h"
#include "core/reply.h"

#include <asio/awaitable.hpp>

#include <cstdint>
#include <string>

asio::awaitable<Reply> rtu_read_holding_regs(NameText host, std::uint16_t start, std::uint16_t count);
asio::awaitable<Reply> rtu_write_holding_regs(NameText host, std::uint16_t start, Registers values);
asio::awaitable<Reply> rtu_read_input_regs(NameText host, std::uint16_t start, std::uint16_t count);
