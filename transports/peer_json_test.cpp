/*
 * Checks that read_peer_json reads nesting up to kMaxJsonDepth, refuses anything deeper with its
 * own message, and still gives the reader's own text for syntax errors.
 */
#include "transports/peer_json.h"

#include <gtest/gtest.h>

namespace {

// Depth 2 gives "[[]]".
std::string nested_arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Depth 2 gives {"a":{"a":1}}.
std::string nested_objects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"a":)";
  return text + "1" + std::string(depth, '}');
}

TEST(PeerJson, DeepNestingIsRefusedBeforeItCanOverflowTheStack) {
  const std::string refused = "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels";
  const int limit = kMaxJsonDepth;
  // The last case is limit+1 openings, limit+1 closings and one ']' more, so the stray ']' is at
  // column 2*limit+3; the syntax error wins over the depth refusal.
  const struct {
    std::string text;
    std::string error;  // empty: read
  } cases[] = {
      {nested_arrays(limit), ""},
      {nested_objects(limit - 1), ""},
      {nested_arrays(limit + 1), refused},
      {nested_objects(limit + 1), refused},
      // Would take the program down once written out for the page.
      {nested_arrays(300000), refused},
      // Broken text still tells the reader's own description.
      {nested_arrays(limit + 1) + "]", "parse error at line 1, column " + std::to_string(2 * limit + 3) + ": syntax error while parsing value - "
                                  "unexpected ']'; expected end of input"},
  };
  // Cases that read must round-trip, which works because the builders write no spaces.
  for (const auto& c : cases) {
    auto read = read_peer_json(c.text);
    if (c.error.empty()) {
      ASSERT_TRUE(std::holds_alternative<Json>(read)) << std::get<std::string>(read);
      EXPECT_EQ(compact(std::get<Json>(read)), c.text);
    } else {
      // Reports the text's size rather than the text, since one case is 600000 characters long.
      ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text.size();
      EXPECT_EQ(std::get<std::string>(read), c.error) << c.text.size();
    }
  }
}

}  // namespace
