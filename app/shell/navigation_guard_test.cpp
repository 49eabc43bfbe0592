#include "app/shell/navigation_guard.h"

#include <gtest/gtest.h>

TEST(NavigationGuard, OnlyLinksLeaveTheProgramsPages) {
  struct Case {
    const char* uri;
    bool link_click;
    bool refused;
  };
  const Case cases[] = {
      {"file:///home/tecnico/config.json", false, true},  // a dropped file
      {"https://example.com/manual", false, true},        // a dropped web address
      {"about:blank", false, true},
      {"", false, true},
      {"tamvik://localhost/index.html", false, false},    // the start page
      {"tamvik:", false, false},
      {"tamvikx://localhost/index.html", false, true},
      // Links keep the web view's own behaviour, "file:" ones included.
      {"file:///home/tecnico/config.json", true, false},
      {"https://example.com/manual", true, false},
      {"tamvik://localhost/index.html", true, false},
  };
  for (const auto& c : cases) EXPECT_EQ(refuses_navigation(c.uri, c.link_click), c.refused) << c.uri;
}
