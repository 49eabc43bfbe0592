#pragma once
// One call from the page, as the window shell (or the test tool) hands it over.

#include "core/arg_types.h"
#include "core/reply.h"

#include <functional>
#include <string>
#include <variant>

// A JSON body the reader could not take (a lone surrogate in a string, say):
// every argument read reports the reader's description.
struct UnreadableJson {
  std::string why;
};

// The page sends a JSON object; a raw byte payload is refused by every reader.
using CallArgs = std::variant<Json, Bytes, UnreadableJson>;

struct Call {
  std::string name;
  CallArgs args;
  // Answers the call exactly once; may be called from any thread.
  std::function<void(Reply)> respond;
};
