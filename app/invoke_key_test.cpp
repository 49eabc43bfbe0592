/*
 * Checks the Z85 digits against fixed byte patterns, that drawn keys are 20 alphabet characters
 * and differ between draws, and that the device-file fallback fills its buffers.
 */
#include "app/invoke_key.h"

#include <gtest/gtest.h>

TEST(InvokeKey, Z85OfKnownBytes) {
  // The Z85 reference vector: 0x86 0x4F 0xD2 0x6F 0xB5 0x59 0xF7 0x5B -> "HelloWorld".
  std::array<std::uint8_t, 16> bytes{0x86, 0x4F, 0xD2, 0x6F, 0xB5, 0x59, 0xF7, 0x5B};
  EXPECT_EQ(z85_encode(bytes).substr(0, 10), "HelloWorld");
  // All-zero bytes give digit 0 in every place, five '0' per group.
  EXPECT_EQ(z85_encode({}), std::string(20, '0'));
  std::array<std::uint8_t, 16> ones;
  ones.fill(0xFF);
  EXPECT_EQ(z85_encode(ones), "%nSc0%nSc0%nSc0%nSc0");
}

TEST(InvokeKey, DrawsTwentyAlphabetCharactersAnewEachTime) {
  const std::string alphabet =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
  auto a = draw_invoke_key(), b = draw_invoke_key();
  EXPECT_EQ(a.size(), 20u);
  EXPECT_EQ(a.find_first_not_of(alphabet), std::string::npos);
  EXPECT_NE(a, b);
}

TEST(InvokeKey, DeviceFilesStandInForTheSystemCall) {
  std::array<std::uint8_t, 16> a{}, b{};
  ASSERT_TRUE(read_device_random(a));
  ASSERT_TRUE(read_device_random(b));
  EXPECT_NE(a, b);
  // An empty buffer needs no bytes, so it still counts as filled.
  EXPECT_TRUE(read_device_random({}));
}
