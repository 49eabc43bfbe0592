/*
 * Assembles the fixed application context from product constants and the window, icon and grant
 * tables, adding the caller's assets and script hashes.
 */
#include "resources/app_context.h"

#include "resources/window_icon.h"

// Spans are views, so the caller's assets and hashes must outlive the returned context.
AppContext make_app_context(std::span<const EmbeddedAsset> assets, std::span<const std::string_view> script_hashes) {
  return AppContext{
      .product_name = "Tamvik Configurator",
      .version = {5, 0, 3},
      .identifier = "com.tamvik.configurator",
      .windows = main_window_settings(),
      .icon = window_icon(),
      .content_security_policy = std::nullopt,
      .grants = main_window_grants(),
      .assets = assets,
      .script_hashes = script_hashes,
  };
}
