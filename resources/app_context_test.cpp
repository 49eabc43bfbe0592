/*
 * Checks the fixed values that make_app_context fills in for its single main window, and samples
 * the alpha channel of the icon built into the program at its corners and centre.
 */
#include "resources/app_context.h"
#include "resources/window_icon.h"

#include <gtest/gtest.h>

#include <tuple>

TEST(AppContext, ProductAndMainWindow) {
  // Empty spans are enough here, because none of the checked fields depend on assets or hashes.
  auto c = make_app_context({}, {});
  EXPECT_EQ(c.product_name, "Tamvik Configurator");
  EXPECT_EQ(std::tuple(c.version.major, c.version.minor, c.version.patch), std::tuple(5u, 0u, 3u));
  EXPECT_FALSE(c.content_security_policy);
  ASSERT_EQ(c.windows.size(), 1u);
  const auto& w = c.windows[0];
  EXPECT_EQ(w.label, "main");
  EXPECT_EQ(w.title, "Tamvik Configurator");
  EXPECT_EQ(w.page, "/index.html");
  EXPECT_EQ(std::pair(w.width, w.height), std::pair(1100, 720));
  EXPECT_EQ(std::pair(w.min_width, w.min_height), std::pair(800, 600));
  EXPECT_TRUE(w.resizable && w.maximizable && w.minimizable && w.closable && w.decorations);
  EXPECT_FALSE(w.fullscreen || w.maximized || w.zoom_keys);
  EXPECT_TRUE(w.file_drop && w.persistent_storage);
}

TEST(AppContext, IconIsOpaqueInsideTransparentAtCorners) {
  auto icon = window_icon();
  ASSERT_EQ(icon.size(), 4096u);
  // Byte 3 of each 4-byte RGBA pixel is alpha; for example, (16, 16) reads index (16*32+16)*4+3 =
  // 2115.
  auto alpha = [&](int x, int y) { return icon[(y * kIconSize + x) * 4 + 3]; };
  // Both corners lie outside the rounded edge's radius, so they stay clear.
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(31, 31), 0);
  EXPECT_EQ(alpha(16, 16), 255);
}
