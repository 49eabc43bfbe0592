#pragma once
// Opening a serial port the way the device needs it: exclusive, raw, 8 data
// bits, 1 stop bit, no flow control, non-blocking, at any baud rate.

#include <cstdint>
#include <string>
#include <utility>

enum class SerialParity { none, even, odd };

// The device's parity codes: 1 even, 2 odd, anything else none.
SerialParity serial_parity(std::uint8_t code);

// An open port's descriptor, closed when dropped; invalid after a failed open.
class SerialPort {
 public:
  SerialPort() = default;
  explicit SerialPort(int fd) : fd_(fd) {}
  SerialPort(SerialPort&& other) noexcept
      : fd_(std::exchange(other.fd_, -1)), exclusive_(std::exchange(other.exclusive_, false)) {}
  SerialPort& operator=(SerialPort&& other) noexcept {
    std::swap(fd_, other.fd_);
    std::swap(exclusive_, other.exclusive_);
    return *this;
  }
  ~SerialPort();
  int fd() const { return fd_; }
  // Refuses further opens of the tty until this port closes; false with errno set on failure.
  bool make_exclusive();

 private:
  int fd_ = -1;
  // Exclusive mode that we set: it outlives our descriptor while anyone else
  // has the tty open, so it is lifted again on close.
  bool exclusive_ = false;
};

struct SerialOpen {
  SerialPort port;
  std::string error;  // the opener's description when the port is not open
};

SerialOpen open_serial_port(const std::string& path, std::uint32_t baud, SerialParity parity);
