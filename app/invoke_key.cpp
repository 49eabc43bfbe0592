#include "app/invoke_key.h"

#include <cstdio>
#include <cstdlib>
#include <sys/random.h>

namespace {
constexpr char kZ85[] =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
}

std::string z85_encode(const std::array<std::uint8_t, 16>& bytes) {
  std::string out;
  for (std::size_t group = 0; group < 16; group += 4) {
    std::uint32_t n = (std::uint32_t(bytes[group]) << 24) | (std::uint32_t(bytes[group + 1]) << 16) |
                      (std::uint32_t(bytes[group + 2]) << 8) | bytes[group + 3];
    char digits[5];
    for (int i = 4; i >= 0; --i, n /= 85) digits[i] = kZ85[n % 85];
    out.append(digits, 5);
  }
  return out;
}

std::string draw_invoke_key() {
  std::array<std::uint8_t, 16> bytes{};
  std::size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = getrandom(bytes.data() + got, bytes.size() - got, 0);
    if (n < 0) {
      std::perror("random source failed");
      std::abort();
    }
    got += static_cast<std::size_t>(n);
  }
  return z85_encode(bytes);
}
