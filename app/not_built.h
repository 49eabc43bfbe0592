#pragma once
// The answer of a command whose body has not been written yet.

#include "core/reply.h"

#include <string>

inline Reply not_built(const char* command) {
  return Reply::fail(std::string("El comando ") + command + " todavía no está disponible en esta versión");
}
