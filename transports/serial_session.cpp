/*
 * Opens a Modbus RTU session: it configures the serial line, builds a libmodbus client on the
 * port's descriptor, and proves with one register read that a unit answers before handing the
 * session out. Each failure becomes a finished Spanish error text for the command's reply, and a
 * failed probe drops the session again.
 */
#include "transports/serial_session.h"

#include "device/modbus_exceptions.h"

#include <modbus/modbus.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace {

// libmodbus takes parity as a letter; any value other than even or odd becomes 'N'.
constexpr char parity_letter(SerialParity parity) {
  return parity == SerialParity::even ? 'E' : parity == SerialParity::odd ? 'O' : 'N';
}

// Turns the errno left by a failed libmodbus call into text: a time-out means the port opened but
// nothing answered, a Modbus exception is named, and anything else goes through modbus_strerror.
std::string probe_failure(int errnum) {
  if (errnum == ETIMEDOUT) return "Timeout: el puerto abrió pero no hay un equipo Halvin respondiendo";
  if (auto code = modbus_exception_code(errnum))
    return "El equipo respondió con un error Modbus: " + modbus_exception_name(*code);
  return "Error de comunicación serie: " + std::string(modbus_strerror(errnum));
}

}  // namespace

SerialSession::~SerialSession() { modbus_free(client_); }

SerialSession::Opened SerialSession::open(const std::string& path, std::uint32_t baud, std::uint8_t parity_code,
                                          std::uint8_t unit, std::chrono::milliseconds probe_timeout) {
  auto parity = serial_parity(parity_code);
  auto opened = open_serial_port(path, baud, parity);
  // A negative descriptor means the port did not open; the text names the path and the opener's
  // own error.
  if (opened.port.fd() < 0) return {nullptr, "No se pudo abrir el puerto " + path + ": " + opened.error};

  // The line is already set up: libmodbus only keeps the speed for its RTS timing, which is not used.
  modbus_t* client = modbus_new_rtu(path.c_str(), static_cast<int>(std::clamp<std::uint32_t>(baud, 1, INT_MAX)),
                                    parity_letter(parity), 8, 1);
  if (!client) return {nullptr, "Error de comunicación serie: " + std::string(modbus_strerror(errno))};
  // The session takes the port before the client is pointed at its descriptor, so a failed probe
  // that drops the session both closes the port and frees the client in the destructor.
  auto session = std::make_shared<SerialSession>(std::move(opened.port), client);
  modbus_set_socket(client, session->port_.fd());
  // No limit between bytes: the probe's time-out covers the whole reply.
  auto probe_ms = static_cast<std::uint32_t>(probe_timeout.count());
  // The probe time-out is split into seconds and microseconds: 3000 ms gives 3 s and 0 µs, 2500 ms
  // gives 2 s and 500000 µs.
  modbus_set_response_timeout(client, probe_ms / 1000, probe_ms % 1000 * 1000);
  modbus_set_byte_timeout(client, 0, 0);
  std::uint16_t value = 0;
  // The read must return exactly one register; errno is read straight after, before anything else
  // can change it.
  if (modbus_set_slave(client, unit) != 0 || modbus_read_input_registers(client, 0, 1, &value) != 1)
    return {nullptr, probe_failure(errno)};
  return {std::move(session), {}};
}
