#pragma once
// Reading the shell commands' own arguments.

#include "core/reply.h"

#include <optional>
#include <string>

// The string member `key`; none when absent, null or not a string.
inline std::optional<std::string> string_member(const Json& args, const char* key) {
  auto it = args.find(key);
  if (it == args.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}
