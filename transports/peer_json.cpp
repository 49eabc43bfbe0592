#include "transports/peer_json.h"

#include "transports/json_reader_error.h"

std::variant<Json, std::string> read_peer_json(std::string_view text) {
  bool too_deep = false;
  // Containers below the limit are skipped rather than built.
  auto limit = [&](int depth, Json::parse_event_t event, Json&) {
    bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxJsonDepth) too_deep = true;
    return !too_deep;
  };
  try {
    Json value = Json::parse(text, limit);
    if (too_deep) return "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return value;
  } catch (const Json::exception& e) {  // a syntax error, or a number out of range
    return json_reader_error(e);
  }
}
