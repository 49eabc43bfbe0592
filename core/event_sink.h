#pragma once
// Events from native code to the page ("ota-progress"). The window shell
// delivers them to the web view; the test tool prints them.

#include "core/reply.h"

#include <functional>
#include <string>

struct EventSink {
  std::function<void(const std::string& event, const Json& payload)> emit;

  void operator()(const std::string& event, const Json& payload) const {
    if (emit) emit(event, payload);
  }
};
