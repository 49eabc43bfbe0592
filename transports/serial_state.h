#pragma once
// The serial Modbus RTU session kept between commands: at most one, behind an
// asynchronous mutex that is only held to empty or fill it.

#include "core/async_mutex.h"

#include <chrono>
#include <memory>

// An open port with its Modbus RTU client (transports/serial_session.h).
class SerialSession;

struct SerialState {
  AsyncMutex lock;
  // Dropping it closes the port.
  std::shared_ptr<SerialSession> session;
  // How long the probe at connect may take for its whole reply.
  std::chrono::milliseconds probe_timeout = std::chrono::seconds(3);
};
