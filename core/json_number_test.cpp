// Doubles as the native side writes them in JSON: shortest digits, always a
// fraction or an exponent, the exponent bare.
#include "core/reply.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The cases reach each branch of json_double: 1e15 has point 16 and length 1, so one digit, 15
// zeros and ".0"; 1e16 has point 17 and takes the exponent form; 1e-5 has point -4, still inside
// the "0." branch; 1e-6 has point -5 and becomes "1e-6".
TEST(JsonNumbers, ShortestFormWithFractionOrExponent) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {5, "5.0"},          {0.1, "0.1"},        {1e-7, "1e-7"},         {1e300, "1e300"},
      {-1.5e-300, "-1.5e-300"}, {0.0, "0.0"},   {-0.0, "-0.0"},         {100, "100.0"},
      {1e15, "1000000000000000.0"}, {1e16, "1e16"}, {1.5e16, "1.5e16"}, {123.456, "123.456"},
      {0.0001, "0.0001"},  {1e-5, "0.00001"}, {1e-6, "1e-6"},      {0.3, "0.3"},           {2.0 / 3, "0.6666666666666666"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compact(Json(c.value)), c.text) << c.text;
    // The sign is checked apart from the value, because == cannot tell -0.0 from 0.0.
    EXPECT_EQ(std::signbit(Json::parse(c.text).get<double>()), std::signbit(c.value)) << c.text;
    EXPECT_EQ(Json::parse(c.text).get<double>(), c.value) << c.text;
  }
}

TEST(JsonNumbers, OnlyNumbersAreRewritten) {
  // The escaped quote and backslash check that the string skipper ends each string at its real
  // closing quote.
  Json value = {{"a", 1e-7}, {"b", "1e-07 and 1e+300"}, {"c", {1, -2, 3.5, 1e300}}, {"d\"e+05", "x\\"}};
  EXPECT_EQ(compact(value), R"({"a":1e-7,"b":"1e-07 and 1e+300","c":[1,-2,3.5,1e300],"d\"e+05":"x\\"})");
  // Integers at the 64-bit limits have no '.' or 'e', so they are copied as written instead of
  // going through a double, which would lose digits.
  EXPECT_EQ(compact(Json::parse("[18446744073709551615,-9223372036854775808]")),
            "[18446744073709551615,-9223372036854775808]");
}
