#pragma once
// The key every call from the page must carry: 16 random bytes drawn once at
// start-up, written as 20 characters of Z85.

#include <array>
#include <cstdint>
#include <string>

std::string z85_encode(const std::array<std::uint8_t, 16>& bytes);

// Aborts the process when the system's random source fails.
std::string draw_invoke_key();
