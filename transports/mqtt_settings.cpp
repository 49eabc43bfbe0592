/*
 * Cleans the broker address the user typed and forms a client identifier from the clock. Blanks
 * are stripped one White_Space entry at a time from each end. Scheme prefixes and trailing slashes
 * go after the blanks, so a blank left behind a prefix stays.
 */
#include "transports/mqtt_settings.h"

#include <algorithm>
#include <cstdint>

namespace {

// The Unicode White_Space characters, in UTF-8.
constexpr std::string_view white_space[] = {
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00A0", "\u1680", "\u2000",
    "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
    "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

// Removes only one leading blank per call and reports whether it did, so callers repeat it until
// it returns false.
bool strip_blank_front(std::string_view& text) {
  for (std::string_view blank : white_space)
    if (text.starts_with(blank)) return text.remove_prefix(blank.size()), true;
  return false;
}

bool strip_blank_back(std::string_view& text) {
  for (std::string_view blank : white_space)
    if (text.ends_with(blank)) return text.remove_suffix(blank.size()), true;
  return false;
}

void strip_prefixes(std::string_view& text, std::string_view prefix) {
  while (text.starts_with(prefix)) text.remove_prefix(prefix.size());
}

}  // namespace

std::string normalise_mqtt_host(std::string_view host) {
  while (strip_blank_front(host)) {
  }
  while (strip_blank_back(host)) {
  }
  strip_prefixes(host, "mqtts://");
  strip_prefixes(host, "mqtt://");
  while (host.ends_with('/')) host.remove_suffix(1);
  return std::string(host);
}

std::string mqtt_client_id(std::chrono::system_clock::time_point now) {
  auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
  // The clamp runs in the count's signed type before the cast, so a negative count cannot wrap to
  // a huge unsigned value.
  return "tamvik-cfg-" + std::to_string(static_cast<std::uint64_t>(std::max<decltype(nanoseconds)>(nanoseconds, 0)));
}
