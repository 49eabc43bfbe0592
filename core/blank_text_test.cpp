// The blank texts against the table that the web interface is checked
// against too.
#include "core/blank_text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ranges = std::vector<std::pair<char32_t, char32_t>>;

// "U+202F" -> 0x202F.
char32_t point(const nlohmann::json& name) {
  // Drops the two-character prefix and parses the rest as hexadecimal; stoul throws if no hex
  // digits follow.
  return char32_t(std::stoul(name.get<std::string>().substr(2), nullptr, 16));
}

// Encodes by hand from the code point's range. For example, 0x202F is below 0x10000, so it becomes
// the three bytes E2 80 AF.
std::string utf8(char32_t c) {
  if (c < 0x80) return std::string(1, char(c));
  if (c < 0x800) return {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
  if (c < 0x10000) return {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
  return {char(0xF0 | c >> 18), char(0x80 | (c >> 12 & 0x3F)), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
}

std::string name(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", unsigned(c));
  return text;
}

struct BlankTable : ::testing::Test {
  // The source directory is spliced in at compile time by literal concatenation, so the table is
  // found whatever the working directory is.
  nlohmann::json table = nlohmann::json::parse(std::ifstream(TAMVIK_SOURCE_DIR "/core/blank_text_table.json"));
  // Runs during construction and relies on `table` being declared above, since members initialise
  // in declaration order.
  Ranges ranges = [this] {
    Ranges all;
    for (const char* group : {"blanks", "bidi_controls", "marks"})
      for (const auto& range : table.at(group)) all.emplace_back(point(range[0]), point(range[1]));
    return all;
  }();

  bool in_range(char32_t c) const {
    for (auto [first, last] : ranges)
      if (first <= c && c <= last) return true;
    return false;
  }
};

TEST_F(BlankTable, EveryCodePointIsBlankAloneAndAfterOthers) {
  // A table that failed to load fully would leave few ranges, and the loops below would then pass
  // with almost nothing checked.
  ASSERT_GT(ranges.size(), 300u);
  for (auto [first, last] : ranges) {
    for (char32_t c = first; c <= last; ++c) {
      EXPECT_TRUE(is_blank(utf8(c))) << name(c);
      // Surrounds the code point with other characters to check that decoding carries on correctly
      // past multi-byte sequences.
      EXPECT_TRUE(is_blank(" " + utf8(c) + "\u200E")) << name(c) << " among others";
    }
  }
}

TEST_F(BlankTable, NeighboursAndVisibleCharactersAreNotBlank) {
  std::vector<char32_t> visible;
  for (auto [first, last] : ranges)
    for (char32_t c : {first - 1, last + 1})
      if (first > 0 && !in_range(c)) visible.push_back(c);
  for (const auto& c : table.at("visible")) visible.push_back(point(c));
  for (char32_t c : visible) {
    EXPECT_FALSE(is_blank(utf8(c))) << name(c);
    // A visible character must make the text non-blank even when it sits between U+2066, the
    // combining U+0301 and a space.
    EXPECT_FALSE(is_blank("\u2066" + utf8(c) + "\u0301 ")) << name(c) << " among blanks";
  }
}

}  // namespace
