#pragma once
// Start-up failures end the process: the program never starts half-way.

#include <string_view>

[[noreturn]] void fatal(std::string_view message);
