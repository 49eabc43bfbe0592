/*
 * Produces the key each call must carry: 16 bytes from getrandom, or from the device files where
 * the kernel lacks that call, written out as four 4-byte groups of five Z85 characters. Any other
 * failure of the random source aborts, so a caller only ever gets a full 20-character key.
 */
#include "app/invoke_key.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/random.h>
#include <unistd.h>

namespace {

constexpr char kZ85[] =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";

// Retries a system call that a signal interrupted.
template <class F>
auto retrying(F call) {
  decltype(call()) result;
  // An interrupted call runs again; any other result, an error included with errno as it was left,
  // goes back to the caller.
  while ((result = call()) < 0 && errno == EINTR) {
  }
  return result;
}

}  // namespace

std::string z85_encode(const std::array<std::uint8_t, 16>& bytes) {
  std::string out;
  for (std::size_t group = 0; group < 16; group += 4) {
    std::uint32_t n = (std::uint32_t(bytes[group]) << 24) | (std::uint32_t(bytes[group + 1]) << 16) |
                      (std::uint32_t(bytes[group + 2]) << 8) | bytes[group + 3];
    char digits[5];
    // Digits are filled from the right, least significant first; 0xFFFFFFFF is 85 × 50529027, so
    // its last digit is index 0, '0'.
    for (int i = 4; i >= 0; --i, n /= 85) digits[i] = kZ85[n % 85];
    out.append(digits, 5);
  }
  return out;
}

bool read_device_random(std::span<std::uint8_t> out) {
  int random = retrying([] { return ::open("/dev/random", O_RDONLY | O_CLOEXEC); });
  if (random < 0) return false;
  pollfd ready{random, POLLIN, 0};
  // With no timeout this blocks until /dev/random reads as ready; that descriptor is used only for
  // this wait, and the bytes come from /dev/urandom.
  int polled = retrying([&] { return ::poll(&ready, 1, -1); });
  ::close(random);
  int urandom = polled < 0 ? -1 : retrying([] { return ::open("/dev/urandom", O_RDONLY | O_CLOEXEC); });
  if (urandom < 0) return false;
  std::size_t got = 0;
  while (got < out.size()) {
    ssize_t n = retrying([&] { return ::read(urandom, out.data() + got, out.size() - got); });
    // End of file or an error other than EINTR ends the loop, and the shortfall makes the result
    // false; an empty span reads nothing and returns true.
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(urandom);
  return got == out.size();
}

std::string draw_invoke_key() {
  std::array<std::uint8_t, 16> bytes{};
  std::span<std::uint8_t> left(bytes);
  while (!left.empty()) {
    ssize_t n = retrying([&] { return getrandom(left.data(), left.size(), 0); });
    if (n >= 0) {
      // A short draw leaves the rest of the span for the next round, and the fallback fills only
      // what is left.
      left = left.subspan(static_cast<std::size_t>(n));
      continue;
    }
    // A kernel without the call: the device files stand in.
    if (errno == ENOSYS && read_device_random(left)) break;
    std::perror("random source failed");
    std::abort();
  }
  return z85_encode(bytes);
}
