/*
 * Looks up each key in a call's arguments and words the cursor's one error: a bytes payload or
 * unreadable JSON fails at the first key read, and an absent key fails as missing.
 */
#include "app/arg_cursor.h"

const Json* ArgCursor::find(std::string_view key) {
  if (std::holds_alternative<Bytes>(args_)) {
    fail(key, "command " + std::string(command_) + " expected a value for key " + std::string(key) +
                  " but the IPC call used a bytes payload");
    return nullptr;
  }
  if (auto* unreadable = std::get_if<UnreadableJson>(&args_)) {
    fail(key, unreadable->why);
    return nullptr;
  }
  const Json& object = std::get<Json>(args_);
  // A payload that is not an object has no keys, so every key reads as absent.
  if (object.is_object()) {
    auto it = object.find(key);
    if (it != object.end()) return &*it;
  }
  return nullptr;
}

void ArgCursor::missing(std::string_view key) {
  fail(key, "command " + std::string(command_) + " missing required key " + std::string(key));
}

void ArgCursor::fail(std::string_view key, const std::string& why) {
  error_ = "invalid args `" + std::string(key) + "` for command `" + std::string(command_) + "`: " + why;
}
