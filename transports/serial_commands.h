#pragma once
// The serial Modbus RTU session and the list of serial ports.

#include "core/arg_types.h"
#include "core/reply.h"
#include "transports/serial_state.h"

#include <asio/awaitable.hpp>

#include <cstdint>
#include <string>

asio::awaitable<Reply> serial_connect(SerialState& state, NameText port, std::uint32_t baudRate,
                                      std::uint8_t parity, std::uint8_t slaveId);
asio::awaitable<Reply> serial_disconnect(SerialState& state);
// Blocking (it may open the ports to try them): run on the blocking pool.
Reply list_serial_ports();
