/*
 * Tests an address against kOpenScope, which is compiled once on first use.
 */
#include "resources/open_scope.h"

#include <regex>
#include <string>

bool in_open_scope(std::string_view address) {
  static const std::regex scope{std::string(kOpenScope)};
  return std::regex_search(address.begin(), address.end(), scope);
}
