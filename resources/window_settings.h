#pragma once
// The settings the program chooses for its windows; everything else is the
// window shell's default.

#include <span>
#include <string_view>

struct WindowSettings {
  std::string_view label;
  std::string_view page;  // key in the embedded asset table
  std::string_view title;
  int width, height;
  int min_width, min_height;
  bool resizable, maximizable, minimizable, closable;
  bool decorations;
  bool visible, focused;
  bool fullscreen, maximized;
  bool file_drop;
  bool zoom_keys;
  // Local storage kept between runs; false would be a private session.
  bool persistent_storage;
};

std::span<const WindowSettings> main_window_settings();
