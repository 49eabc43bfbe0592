#pragma once
// The argument types of the command surface and how each is read from the
// page's JSON. Mismatch texts follow the wording technicians' logs have always
// shown ("invalid type: ..., expected u32").

#include "core/reply.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using Registers = std::vector<std::uint16_t>;

// Read one value as T; on a mismatch returns the reader's description.
template <class T>
struct ArgReader;

// Describes a JSON value the way mismatch texts name it.
std::string describe_unexpected(const Json& value);

// Reads an integer in [0, max]; `expected` names the type ("u8", ...).
std::optional<std::uint64_t> read_unsigned(const Json& value, std::uint64_t max,
                                           const char* expected, std::string& error);

template <class Int, const char* Name>
struct UnsignedReader {
  static std::optional<Int> read(const Json& v, std::string& error) {
    auto n = read_unsigned(v, static_cast<std::uint64_t>(Int(~Int(0))), Name, error);
    if (!n) return std::nullopt;
    return static_cast<Int>(*n);
  }
};

inline constexpr char kU8[] = "u8";
inline constexpr char kU16[] = "u16";
inline constexpr char kU32[] = "u32";
inline constexpr char kU64[] = "u64";

template <> struct ArgReader<std::uint8_t> : UnsignedReader<std::uint8_t, kU8> {};
template <> struct ArgReader<std::uint16_t> : UnsignedReader<std::uint16_t, kU16> {};
template <> struct ArgReader<std::uint32_t> : UnsignedReader<std::uint32_t, kU32> {};
template <> struct ArgReader<std::uint64_t> : UnsignedReader<std::uint64_t, kU64> {};

template <>
struct ArgReader<std::string> {
  static std::optional<std::string> read(const Json& v, std::string& error);
};

// A text that names something: a host, URL, path, topic, identifier or file
// name. Such texts end up in C strings, where a NUL would silently cut them
// short, so a NUL is refused when the argument is read.
struct NameText : std::string {
  NameText() = default;
  NameText(std::string text) : std::string(std::move(text)) {}
  NameText(const char* text) : std::string(text) {}
};

template <>
struct ArgReader<NameText> {
  static std::optional<NameText> read(const Json& v, std::string& error);
};

template <>
struct ArgReader<double> {
  static std::optional<double> read(const Json& v, std::string& error);
};

template <>
struct ArgReader<bool> {
  static std::optional<bool> read(const Json& v, std::string& error);
};

// Any JSON value; nlohmann keeps object members ordered by name already.
// Values nested deeper than kMaxJsonDepth levels are refused: copying or writing one out
// recurses once per level and would overflow the stack.
template <>
struct ArgReader<Json> {
  static std::optional<Json> read(const Json& v, std::string& error);
};

template <class Elem>
struct ArgReader<std::vector<Elem>> {
  static std::optional<std::vector<Elem>> read(const Json& v, std::string& error) {
    // A byte array read straight from the call's text (app/call_json.h).
    if (v.is_binary()) return std::vector<Elem>(v.get_binary().begin(), v.get_binary().end());
    if (!v.is_array()) {
      error = "invalid type: " + describe_unexpected(v) + ", expected a sequence";
      return std::nullopt;
    }
    std::vector<Elem> out;
    out.reserve(v.size());
    for (const auto& item : v) {
      auto elem = ArgReader<Elem>::read(item, error);
      if (!elem) return std::nullopt;
      out.push_back(*elem);
    }
    return out;
  }
};

// Absent and null both mean "not given".
template <class T>
struct ArgReader<std::optional<T>> {
  static std::optional<std::optional<T>> read(const Json& v, std::string& error) {
    if (v.is_null()) return std::optional<T>{};
    auto inner = ArgReader<T>::read(v, error);
    if (!inner) return std::nullopt;
    return std::optional<T>{std::move(*inner)};
  }
};

template <class T>
inline constexpr bool is_optional_arg = false;
template <class T>
inline constexpr bool is_optional_arg<std::optional<T>> = true;
