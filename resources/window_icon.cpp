#include "resources/window_icon.h"

#include <array>

namespace {

struct Rgba {
  std::uint8_t r, g, b, a;
};

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kBrand{0x1f, 0x5f, 0x9f, 0xff};
constexpr Rgba kLetter{0xff, 0xff, 0xff, 0xff};

// A rounded brand-coloured square with a white "T": drawn at compile time so
// the program carries the pixels without an image decoder.
constexpr Rgba pixel(int x, int y) {
  constexpr int radius = 6, last = kIconSize - 1;
  int dx = x < radius ? radius - x : (x > last - radius ? x - (last - radius) : 0);
  int dy = y < radius ? radius - y : (y > last - radius ? y - (last - radius) : 0);
  if (dx * dx + dy * dy > radius * radius) return kClear;
  bool bar = y >= 7 && y <= 11 && x >= 7 && x <= 24;
  bool stem = y > 11 && y <= 25 && x >= 14 && x <= 17;
  return bar || stem ? kLetter : kBrand;
}

constexpr auto draw() {
  std::array<std::uint8_t, kIconSize * kIconSize * 4> bytes{};
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) {
      Rgba p = pixel(x, y);
      auto* out = &bytes[(y * kIconSize + x) * 4];
      out[0] = p.r, out[1] = p.g, out[2] = p.b, out[3] = p.a;
    }
  return bytes;
}

constexpr auto kIcon = draw();

}  // namespace

std::span<const std::uint8_t> window_icon() { return kIcon; }
