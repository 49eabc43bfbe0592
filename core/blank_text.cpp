#include "core/blank_text.h"

#include <algorithm>
#include <optional>

namespace {

struct Range {
  char32_t first, last;
};

// Tab to carriage return, the Unicode space separators, the line and
// paragraph separators, next line, and the zero-width characters.
constexpr Range kBlanks[] = {
    {0x09, 0x0D}, {0x20, 0x20},     {0x85, 0x85},     {0xA0, 0xA0},     {0x1680, 0x1680}, {0x180E, 0x180E},
    {0x2000, 0x200D}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x2060}, {0x3000, 0x3000}, {0xFEFF, 0xFEFF},
};

bool blank(char32_t c) {
  return std::any_of(std::begin(kBlanks), std::end(kBlanks), [c](Range r) { return r.first <= c && c <= r.last; });
}

// The code point at `at`, moving past it; none for a malformed sequence.
std::optional<char32_t> next_code_point(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  if (more < 0 || lead > 0xF4 || at + more > text.size()) return std::nullopt;
  char32_t c = lead & (0x3F >> more);
  for (int i = 0; i < more; ++i) {
    const auto byte = static_cast<unsigned char>(text[at++]);
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte & 0x3F);
  }
  return c;
}

}  // namespace

bool is_blank(std::string_view utf8) {
  for (size_t at = 0; at < utf8.size();) {
    auto c = next_code_point(utf8, at);
    if (!c || !blank(*c)) return false;
  }
  return true;
}
