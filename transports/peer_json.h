#pragma once
// Reading the JSON text a peer answered, nesting limited to kMaxJsonDepth.

#include "core/reply.h"

#include <string>
#include <string_view>
#include <variant>

// The value, or the JSON reader's description of why the text is not one.
std::variant<Json, std::string> read_peer_json(std::string_view text);
