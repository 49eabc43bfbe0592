#pragma once
// Reads the JSON text of a call's arguments. A firmware image arrives as an
// array of millions of numbers: an argument that is an array of integers 0 to
// 255 is read straight into bytes (a binary value) instead of one JSON value
// per element, and the argument readers take it as the same array. Anything
// else, and any text that is not a plain object, goes through the JSON reader
// whole, with its usual descriptions.

#include "core/call.h"

#include <string_view>

CallArgs read_call_json(std::string_view text);
