#pragma once
// The application context: the fixed settings the window shell opens the
// interface with. Plain data, built once at start-up; no GTK here.

#include "resources/permissions.h"
#include "resources/window_settings.h"
#include "ui/embedded_assets.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

struct Version {
  unsigned major, minor, patch;
};

struct AppContext {
  std::string_view product_name;
  Version version;
  std::string_view identifier;
  std::span<const WindowSettings> windows;
  // 32 x 32 RGBA, rows top to bottom.
  std::span<const std::uint8_t> icon;
  // No policy is configured, so the script hashes go unused.
  std::optional<std::string_view> content_security_policy;
  std::span<const PermissionGrant> grants;
  std::span<const EmbeddedAsset> assets;
  std::span<const std::string_view> script_hashes;
};

AppContext make_app_context(std::span<const EmbeddedAsset> assets, std::span<const std::string_view> script_hashes);
