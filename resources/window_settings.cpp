/*
 * Defines the one window the program opens. It is exposed as a span over a static table, so the
 * settings live for the whole run.
 */
#include "resources/window_settings.h"

namespace {
// Designated initializers must follow WindowSettings' member order, or this does not compile.
constexpr WindowSettings kWindows[] = {{
    .label = "main",
    .page = "/index.html",
    .title = "Tamvik Configurator",
    .width = 1100, .height = 720,
    .min_width = 800, .min_height = 600,
    .resizable = true, .maximizable = true, .minimizable = true, .closable = true,
    .decorations = true,
    .visible = true, .focused = true,
    .fullscreen = false, .maximized = false,
    .file_drop = true,
    .zoom_keys = false,
    .persistent_storage = true,
}};
}  // namespace

std::span<const WindowSettings> main_window_settings() { return kWindows; }
