#pragma once
// Diagnostic lines of the firmware update ("[ota] ...") on standard output.

#include <cstdio>
#include <string>

// One write per line, so lines from concurrent tasks never interleave.
inline void print_diagnostic(const std::string& line) {
  std::string text = line + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}
