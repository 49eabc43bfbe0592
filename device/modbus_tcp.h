#pragma once
// Modbus TCP towards the device: port 502, unit 1, one fresh connection per
// exchange, and one deadline over the connect and every request together.

#include "core/reply.h"

#include <asio/awaitable.hpp>
#include <asio/ip/tcp.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

typedef struct _modbus modbus_t;

// How long a Modbus TCP exchange may take: a register command or version
// read, and the register writes that start a legacy update. The program keeps
// these; tests shorten them.
struct ModbusTimings {
  std::chrono::seconds exchange{5};
  std::chrono::seconds legacy_start{10};
};
ModbusTimings& modbus_timings();

// "Timeout Modbus TCP (5 s)" for a limit of 5 s.
std::string modbus_timeout_text(std::chrono::seconds limit);

// "{host}:502" read as a socket-address literal: an IPv4 address, or an IPv6
// address in brackets. Host names are refused without any look-up.
std::optional<asio::ip::tcp::endpoint> modbus_addr(const std::string& host, std::string& error);

// Blocking requests over a libmodbus client already connected with unit 1.
using ModbusExchange = std::function<Reply(modbus_t*)>;

// The requests of the register commands over such a client, with libmodbus's
// return values and errno. libmodbus 3.1.6 takes a TCP reply whatever its
// unit id, and with any protocol id but one whose two bytes are both set; these
// send the request raw and refuse a reply whose MBAP header differs from the
// request's (EMBBADSLAVE for the unit, EMBBADDATA for the rest).
int modbus_tcp_read(modbus_t* ctx, int function, int address, int count, std::uint16_t* values);
int modbus_tcp_write_register(modbus_t* ctx, int address, std::uint16_t value);
int modbus_tcp_write_registers(modbus_t* ctx, int address, int count, const std::uint16_t* values);

// Connects to `device` and runs `exchange` on a thread of its own. Answers the
// exchange's reply, the connect error's text, or nothing when `limit` passed
// first. A reply that arrives as the limit passes still counts.
asio::awaitable<std::optional<Reply>> modbus_tcp_session(asio::ip::tcp::endpoint device,
                                                         std::chrono::steady_clock::duration limit,
                                                         ModbusExchange exchange);
