#pragma once
// An HTTP status as people read it: "401 Unauthorized".

#include <string>

// The number, a blank and the standard reason phrase, or
// "<unknown status code>" for a number that has none.
std::string http_status_text(long status);
