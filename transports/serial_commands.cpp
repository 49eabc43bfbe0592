// Placeholder bodies until this group of commands is written.
#include "transports/serial_commands.h"

#include "app/not_built.h"

asio::awaitable<Reply> serial_connect(SerialState& /*state*/, std::string /*port*/, std::uint32_t /*baudRate*/, std::uint8_t /*parity*/, std::uint8_t /*slaveId*/) { co_return not_built("serial_connect"); }
asio::awaitable<Reply> serial_disconnect(SerialState& /*state*/) { co_return not_built("serial_disconnect"); }
Reply list_serial_ports() { return not_built("list_serial_ports"); }
