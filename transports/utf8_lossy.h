#pragma once
// Text received from a peer: bytes that are not UTF-8 become U+FFFD.

#include <string>

std::string utf8_lossy(const std::string& bytes);
