#pragma once
// A failed system call as the page shows it: the system's text and number.

#include "core/reply.h"

#include <cstring>
#include <string>

inline Reply os_error(int code) {
  return Reply::fail(std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")");
}
