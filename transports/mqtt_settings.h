#pragma once
// How the broker address and the client identifier are formed from what the
// user typed at login and from the clock.

#include <chrono>
#include <string>
#include <string_view>

// Blanks around, "mqtts://" and then "mqtt://" prefixes and trailing "/"
// removed; the rest (a port, a path) stays part of the host.
std::string normalise_mqtt_host(std::string_view host);

// "tamvik-cfg-{nanoseconds since 1970}", 0 for a clock set before 1970.
std::string mqtt_client_id(std::chrono::system_clock::time_point now);
