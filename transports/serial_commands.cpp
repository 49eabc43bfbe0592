/*
 * Coroutine commands that open and close the serial session kept in SerialState, and a blocking
 * call that lists the usable ports. Connect drops any old session under the state lock, opens the
 * new one on the blocking pool with the lock released, and locks again only to store it.
 */
#include "transports/serial_commands.h"

#include "core/blocking.h"
#include "transports/serial_ports.h"
#include "transports/serial_session.h"

#include <utility>

asio::awaitable<Reply> serial_connect(SerialState& state, NameText port, std::uint32_t baudRate,
                                      std::uint8_t parity, std::uint8_t slaveId) {
  std::chrono::milliseconds probe_timeout;
  {
    // The old session is closed first, so that its port can be opened exclusively again.
    auto guard = co_await state.lock.lock();
    state.session.reset();
    probe_timeout = state.probe_timeout;
  }
  // Captured by value because it runs on another thread while this frame is suspended.
  auto open = [=] { return SerialSession::open(port, baudRate, parity, slaveId, probe_timeout); };
  auto opened = co_await blocking(std::move(open));
  // On failure the state stays with no session, since it was reset above.
  if (!opened.session) co_return Reply::fail(opened.error);
  auto guard = co_await state.lock.lock();
  state.session = std::move(opened.session);
  co_return Reply::ok();
}

asio::awaitable<Reply> serial_disconnect(SerialState& state) {
  auto guard = co_await state.lock.lock();
  state.session.reset();
  co_return Reply::ok();
}

Reply list_serial_ports() {
  auto listed = list_serial_port_nodes();
  if (auto* error = std::get_if<std::string>(&listed)) return Reply::fail(*error);
  return Reply::ok(std::get<std::vector<std::string>>(std::move(listed)));
}
