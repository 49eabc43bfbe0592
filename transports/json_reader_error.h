#pragma once
// The JSON reader's description of a parse failure, without its tag. Besides
// parse errors the reader throws out_of_range for numbers beyond a double.

#include <nlohmann/json.hpp>

#include <string>

inline std::string json_reader_error(const nlohmann::json::exception& error) {
  std::string description = error.what();
  // "[json.exception.parse_error.101] parse error at ...": the tag tells the user nothing.
  if (auto tag_end = description.find("] "); tag_end != std::string::npos) description.erase(0, tag_end + 2);
  return description;
}
