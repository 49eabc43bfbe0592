#pragma once
// What every command answers: a JSON value for the page, or an error text.
// There are no error codes: the text is what the technician reads.

#include "core/json_number.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

using Json = nlohmann::json;

// Deepest nesting accepted from the page or a peer: copying or writing a value
// out recurses once per level, so a few hundred kilobytes of brackets would
// otherwise overflow a thread's stack. No device reply comes near it.
constexpr int kMaxJsonDepth = 128;

// Compact JSON text; bytes that are not UTF-8 become U+FFFD instead of throwing.
inline std::string compact(const Json& value) {
  return with_shortest_doubles(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

class Reply {
 public:
  static Reply ok(Json value = nullptr) { return Reply(true, std::move(value), {}); }
  static Reply fail(std::string error) { return Reply(false, nullptr, std::move(error)); }

  bool is_ok() const { return ok_; }
  const Json& value() const { return value_; }
  const std::string& error() const { return error_; }

 private:
  Reply(bool ok, Json value, std::string error)
      : ok_(ok), value_(std::move(value)), error_(std::move(error)) {}
  bool ok_;
  Json value_;
  std::string error_;
};
