#pragma once
// Picks the proxy for one URL from the environment's proxy variables, the
// way technicians' machines have always been set up: ALL_PROXY for both
// schemes, HTTP_PROXY / HTTPS_PROXY over it, upper case before lower case,
// HTTP_PROXY ignored under CGI (REQUEST_METHOD set), NO_PROXY exceptions.
// libcurl's own choice differs, so the client sets the result per request.

#include <functional>
#include <optional>
#include <string>

using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment.
std::optional<std::string> process_env(const char* name);

// The proxy URL for a request to `scheme`://`host`, or an empty text for a
// direct connection. `host` is bare (an IPv6 address without brackets).
std::string proxy_for(const std::string& scheme, const std::string& host, const EnvLookup& env = process_env);
