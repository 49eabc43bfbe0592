/*
 * Reads JSON call arguments into typed values. Each reader either returns the value or returns
 * nullopt and fills `error` with a mismatch text built from describe_unexpected. The integer
 * readers share read_unsigned, which separates a value of the wrong type from one that is out of
 * range. NameText builds on the string reader and also refuses NUL bytes. The Json reader turns
 * binary data into a plain array of numbers. It refuses values nested deeper than kMaxJsonDepth,
 * measured with an explicit stack so the check itself does not recurse.
 */
#include "core/arg_types.h"

#include <limits>
#include <utility>

namespace {

// Walks the value with a list of its own, not by recursion.
bool nested_deeper_than(const Json& root, std::size_t limit) {
  // The root counts as depth 1, and each child is pushed at its parent's depth plus one.
  std::vector<std::pair<const Json*, std::size_t>> pending{{&root, 1}};
  while (!pending.empty()) {
    auto [value, depth] = pending.back();
    pending.pop_back();
    if (!value->is_structured()) continue;
    // Only arrays and objects count toward the depth, since scalars were skipped just above. With
    // a limit of 2, [[1]] passes because the 1 is never counted, while [[[]]] fails because its
    // innermost array sits at depth 3.
    if (depth > limit) return true;
    for (const auto& child : *value) pending.emplace_back(&child, depth + 1);
  }
  return false;
}

}  // namespace

std::string describe_unexpected(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
    // dump() quotes and escapes the string, so it appears exactly as JSON text.
    case Json::value_t::string: return "string " + v.dump();
    case Json::value_t::number_unsigned:
    case Json::value_t::number_integer: return "integer `" + v.dump() + "`";
    case Json::value_t::number_float: return "floating point `" + v.dump() + "`";
    case Json::value_t::array:
    // Byte arrays arrive as binary values and are named the same as arrays.
    case Json::value_t::binary: return "sequence";
    case Json::value_t::object: return "map";
    default: return "value";
  }
}

std::optional<std::uint64_t> read_unsigned(const Json& v, std::uint64_t max, const char* expected,
                                           std::string& error) {
  if (v.is_number_unsigned()) {
    auto n = v.get<std::uint64_t>();
    if (n <= max) return n;
  } else if (v.is_number_integer() && v.get<std::int64_t>() == 0) {
    return 0;  // "-0"
  } else if (!v.is_number_integer()) {
    error = "invalid type: " + describe_unexpected(v) + ", expected " + expected;
    return std::nullopt;
  }
  // Reached for an unsigned number above max or for any negative integer. For example, 300 read as
  // u8 gives "invalid value: integer `300`, expected u8".
  error = "invalid value: " + describe_unexpected(v) + ", expected " + expected;
  return std::nullopt;
}

std::optional<std::string> ArgReader<std::string>::read(const Json& v, std::string& error) {
  if (v.is_string()) return v.get<std::string>();
  error = "invalid type: " + describe_unexpected(v) + ", expected a string";
  return std::nullopt;
}

std::optional<NameText> ArgReader<NameText>::read(const Json& v, std::string& error) {
  auto text = ArgReader<std::string>::read(v, error);
  if (!text) return std::nullopt;
  if (text->find('\0') == std::string::npos) return NameText(std::move(*text));
  error = "invalid value: " + describe_unexpected(v) + ", expected a string without NUL characters";
  return std::nullopt;
}

std::optional<double> ArgReader<double>::read(const Json& v, std::string& error) {
  // Integer and floating kinds are both accepted; integers are converted to double.
  if (v.is_number()) return v.get<double>();
  error = "invalid type: " + describe_unexpected(v) + ", expected f64";
  return std::nullopt;
}

std::optional<bool> ArgReader<bool>::read(const Json& v, std::string& error) {
  if (v.is_boolean()) return v.get<bool>();
  error = "invalid type: " + describe_unexpected(v) + ", expected a boolean";
  return std::nullopt;
}

std::optional<Json> ArgReader<Json>::read(const Json& v, std::string& error) {
  if (v.is_binary()) return Json(static_cast<const std::vector<std::uint8_t>&>(v.get_binary()));
  if (!nested_deeper_than(v, kMaxJsonDepth)) return v;
  error = "recursion limit exceeded";
  return std::nullopt;
}
