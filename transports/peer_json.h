#pragma once
// Reading the JSON text a peer answered. Nesting is limited: writing a value
// out again recurses once per level, so a reply of a few hundred kilobytes of
// brackets would otherwise overflow the stack when it goes back to the page.

#include "app/reply.h"

#include <string>
#include <string_view>
#include <variant>

constexpr int kPeerJsonDepth = 1000;

// The value, or the JSON reader's description of why the text is not one.
std::variant<Json, std::string> read_peer_json(std::string_view text);
