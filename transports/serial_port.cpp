/*
 * Opens a tty through kernel ioctls with termios2, so that BOTHER can set any whole baud rate.
 * open_serial_port takes exclusive mode and an flock, writes raw 8-bit settings, then reads them
 * back and fails if the line bits or the output speed differ. SerialPort owns the descriptor and
 * lifts exclusive mode on close only when it was the one that set it.
 */
#include "transports/serial_port.h"

// termios2 (any baud rate through BOTHER) clashes with <termios.h>: only the kernel's header here.
#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// Declared by hand because no libc ioctl header is included.
extern "C" int ioctl(int fd, unsigned long request, ...);

namespace {

// The bits compared after the settings are applied.
constexpr tcflag_t kLineBits = CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS;

tcflag_t parity_bits(SerialParity parity) {
  switch (parity) {
    case SerialParity::even:
      return PARENB;
    case SerialParity::odd:
      return PARENB | PARODD;
    case SerialParity::none:
      break;
  }
  return 0;
}

void make_raw(termios2& t, std::uint32_t baud, SerialParity parity) {
  // INPCK is cleared here and set again only when parity is asked for.
  t.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | INPCK | IGNPAR);
  if (parity != SerialParity::none) t.c_iflag |= INPCK;
  t.c_oflag &= ~OPOST;
  t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // Both the output and the input (shifted by IBSHIFT) baud fields are cleared, so BOTHER makes
  // the kernel use c_ispeed and c_ospeed.
  t.c_cflag &= ~(kLineBits | CBAUD | (CBAUD << IBSHIFT));
  t.c_cflag |= CS8 | CLOCAL | CREAD | BOTHER | parity_bits(parity);
  t.c_ispeed = baud;
  t.c_ospeed = baud;
  // With VMIN and VTIME both 0, a read returns at once with whatever bytes are waiting.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
}

std::string system_error() { return std::strerror(errno); }

}  // namespace

SerialParity serial_parity(std::uint8_t code) {
  return code == 1 ? SerialParity::even : code == 2 ? SerialParity::odd : SerialParity::none;
}

SerialPort::~SerialPort() {
  if (fd_ < 0) return;
  if (exclusive_) ::ioctl(fd_, TIOCNXCL);
  ::close(fd_);
}

bool SerialPort::make_exclusive() {
  int already = 0;
  if (::ioctl(fd_, TIOCGEXCL, &already) != 0 || ::ioctl(fd_, TIOCEXCL) != 0) return false;
  // Ownership is recorded only when the mode was off before; if another opener had set it, closing
  // this port leaves it in place.
  exclusive_ = already == 0;
  return true;
}

SerialOpen open_serial_port(const std::string& path, std::uint32_t baud, SerialParity parity) {
  SerialPort port(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  // The text comes from errno as set by open.
  if (port.fd() < 0) return {{}, system_error()};
  // TIOCEXCL refuses later opens (except by root); the lock also stops root.
  if (!port.make_exclusive()) return {{}, system_error()};
  if (::flock(port.fd(), LOCK_EX | LOCK_NB) != 0) return {{}, "Unable to acquire exclusive lock on serial port"};
  termios2 wanted{};
  if (::ioctl(port.fd(), TCGETS2, &wanted) != 0) return {{}, system_error()};
  make_raw(wanted, baud, parity);
  if (::ioctl(port.fd(), TCSETS2, &wanted) != 0) return {{}, system_error()};
  termios2 applied{};
  if (::ioctl(port.fd(), TCGETS2, &applied) != 0) return {{}, system_error()};
  // A driver that drops a bit, such as PARENB on a pseudo-terminal, fails here; the input speed is
  // not compared.
  if ((applied.c_cflag & kLineBits) != (wanted.c_cflag & kLineBits) || applied.c_ospeed != baud)
    return {{}, "Settings did not apply correctly"};
  return {std::move(port), {}};
}
