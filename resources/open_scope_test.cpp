/*
 * Checks in_open_scope against a table of cases: only lowercase http(s), mailto and tel addresses
 * pass, and only with at least one word character after the scheme and at least one more character
 * after that.
 */
#include "resources/open_scope.h"

#include <gtest/gtest.h>

TEST(OpenScope, OnlyWebMailAndPhoneAddresses) {
  struct Case {
    const char* address;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.com/doc", true},
      {"http://192.168.4.1/", true},
      {"mailto:soporte@example.com", true},
      {"tel:+34600000000", false},  // "+" is not a word character
      {"tel:600000000", true},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {" https://example.com", false},
      {"ftp://example.com", false},
      {"HTTPS://EXAMPLE.COM", false},
  };
  // The address goes into the failure message, so a failure names its case.
  for (const auto& c : cases) EXPECT_EQ(in_open_scope(c.address), c.allowed) << c.address;
}
