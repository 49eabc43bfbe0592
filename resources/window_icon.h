#pragma once
// The window icon: 32 x 32 RGBA pixels (4096 bytes) held in the program.

#include <cstdint>
#include <span>

inline constexpr int kIconSize = 32;

std::span<const std::uint8_t> window_icon();
