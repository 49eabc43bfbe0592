#pragma once
// The key every call from the page must carry: 16 random bytes drawn once at
// start-up, written as 20 characters of Z85.

#include <array>
#include <cstdint>
#include <span>
#include <string>

std::string z85_encode(const std::array<std::uint8_t, 16>& bytes);

// Fills `out` from /dev/urandom once /dev/random reports that it is readable,
// where the kernel lacks getrandom. False when the files cannot be read.
bool read_device_random(std::span<std::uint8_t> out);

// Aborts the process when the system's random source fails.
std::string draw_invoke_key();
