#include "device/proxy_env.h"

#include <arpa/inet.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

std::optional<std::string> process_env(const char* name) {
  // The value is copied into the result, so the caller holds no pointer into the environment.
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

namespace {

// An empty value counts as unset, so the other spelling is tried.
std::optional<std::string> first_set(const EnvLookup& env, const char* upper, const char* lower) {
  // The upper-case name is looked up first, so it wins when both spellings are set and non-empty.
  for (const char* name : {upper, lower}) {
    auto value = env(name);
    if (value && !value->empty()) return value;
  }
  return std::nullopt;
}

std::string with_scheme(std::string proxy) {
  return proxy.find("://") == std::string::npos ? "http://" + proxy : proxy;
}

struct Address {
  // Stays 0 until parse_ip has recognised an address. bytes then holds 4 or 16 bytes in network
  // order.
  int family = 0;
  std::array<std::uint8_t, 16> bytes{};
  // The full prefix length of the family, used when an entry has no "/n".
  int bits() const { return family == AF_INET ? 32 : 128; }
};

std::optional<Address> parse_ip(const std::string& text) {
  Address a;
  if (inet_pton(AF_INET, text.c_str(), a.bytes.data()) == 1) {
    a.family = AF_INET;
    return a;
  }
  if (inet_pton(AF_INET6, text.c_str(), a.bytes.data()) == 1) {
    a.family = AF_INET6;
    return a;
  }
  return std::nullopt;
}

// For bits 12, whole is 1 and rest is 4: the first byte is compared whole, and the second under
// the mask 0xF0. bits never exceeds the family's size, because entry_matches checks it, so
// bytes[whole] is read only when rest is non-zero.
bool same_prefix(const Address& a, const Address& b, int bits) {
  if (a.family != b.family) return false;
  int whole = bits / 8, rest = bits % 8;
  if (std::memcmp(a.bytes.data(), b.bytes.data(), whole) != 0) return false;
  if (rest == 0) return true;
  std::uint8_t mask = static_cast<std::uint8_t>(0xFF << (8 - rest));
  return (a.bytes[whole] & mask) == (b.bytes[whole] & mask);
}

// An entry "10.0.0.0/8" or "::1" matches addresses; anything else is a
// domain: "*" matches all, "example.org" and ".example.org" match the domain
// and its subdomains.
bool entry_matches(const std::string& entry, const std::string& host, const std::optional<Address>& host_ip) {
  if (entry == "*") return true;
  auto slash = entry.find('/');
  // With no slash, substr(0, npos) takes the whole entry.
  auto net = parse_ip(entry.substr(0, slash));
  if (net) {
    // An address entry matches only an address host, never a name.
    if (!host_ip) return false;
    int bits = net->bits();
    if (slash != std::string::npos) {
      char* end = nullptr;
      long n = std::strtol(entry.c_str() + slash + 1, &end, 10);
      // Trailing text after the number, or a length outside 0 to the family's bits, makes this
      // entry match nothing.
      if (*end != '\0' || n < 0 || n > bits) return false;
      bits = static_cast<int>(n);
    }
    return same_prefix(*net, *host_ip, bits);
  }
  // An address host is matched only by address entries or "*".
  if (host_ip) return false;
  if (entry == host || (entry[0] == '.' && entry.substr(1) == host)) return true;
  // With "example.org", "badexample.org" passes this suffix check, but the test below rejects it
  // because the character before the suffix is 'b'.
  if (host.size() <= entry.size() || host.compare(host.size() - entry.size(), entry.size(), entry) != 0)
    return false;
  // An entry with a leading dot already starts at a label boundary. Otherwise the host must have a
  // '.' just before the suffix. entry is non-empty here, because blank entries were skipped.
  return entry[0] == '.' || host[host.size() - entry.size() - 1] == '.';
}

bool excluded(const std::string& list, const std::string& host) {
  // Parsed once for the whole list instead of once per entry.
  auto host_ip = parse_ip(host);
  std::stringstream parts(list);
  std::string entry;
  while (std::getline(parts, entry, ',')) {
    auto first = entry.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    entry = entry.substr(first, entry.find_last_not_of(" \t") - first + 1);
    if (entry_matches(entry, host, host_ip)) return true;
  }
  return false;
}

}  // namespace

std::string proxy_for(const std::string& scheme, const std::string& host, const EnvLookup& env) {
  std::optional<std::string> proxy = first_set(env, "ALL_PROXY", "all_proxy");
  std::optional<std::string> specific;
  if (scheme == "https")
    specific = first_set(env, "HTTPS_PROXY", "https_proxy");
  else if (scheme == "http" && !env("REQUEST_METHOD"))
    // Under CGI a request header can set HTTP_PROXY: never trust it there.
    specific = first_set(env, "HTTP_PROXY", "http_proxy");
  // Schemes other than http and https use ALL_PROXY alone.
  if (specific) proxy = specific;
  if (!proxy) return {};
  auto no_proxy = first_set(env, "NO_PROXY", "no_proxy");
  // NO_PROXY is read only when some proxy was chosen.
  if (no_proxy && excluded(*no_proxy, host)) return {};
  return with_scheme(*proxy);
}
