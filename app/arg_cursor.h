#pragma once
// Reads a command's arguments in their table order. The first missing or
// mismatched key is remembered and later reads are skipped, so the error names
// that key even when later keys are missing too.

#include "core/arg_types.h"
#include "core/call.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

class ArgCursor {
 public:
  ArgCursor(std::string_view command, CallArgs args, std::span<const std::string_view> keys)
      : command_(command), args_(std::move(args)), keys_(keys) {}

  template <class T>
  T next() {
    std::string_view key = keys_[index_++];
    if (error_) return T{};
    const Json* value = find(key);
    if (!value) {
      if (!error_ && !is_optional_arg<T>) missing(key);
      return T{};
    }
    std::string mismatch;
    if (auto read = ArgReader<T>::read(*value, mismatch)) return std::move(*read);
    fail(key, mismatch);
    return T{};
  }

  const std::optional<std::string>& error() const { return error_; }

 private:
  // Null when the key is absent or the payload is raw bytes (recorded as the error).
  const Json* find(std::string_view key);
  void missing(std::string_view key);
  void fail(std::string_view key, const std::string& why);

  std::string_view command_;
  CallArgs args_;
  std::span<const std::string_view> keys_;
  std::size_t index_ = 0;
  std::optional<std::string> error_;
};
