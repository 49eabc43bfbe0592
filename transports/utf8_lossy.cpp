#include "transports/utf8_lossy.h"

#include "core/reply.h"

// The JSON writer already knows how to replace bad bytes; reading its
// output back gives the repaired text.
std::string utf8_lossy(const std::string& bytes) { return Json::parse(compact(Json(bytes))).get<std::string>(); }
