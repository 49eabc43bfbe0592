/*
 * Holds the main window's grant table and decides whether a command of the form
 * plugin:EXTENSION|COMMAND matches a grant for the calling window.
 */
#include "resources/permissions.h"

namespace {
// Nine extensions get their whole default set; dialog and shell get only the commands listed here.
constexpr PermissionGrant kMainGrants[] = {
    {"main", "path", kDefaultSet},     {"main", "event", kDefaultSet},   {"main", "window", kDefaultSet},
    {"main", "webview", kDefaultSet},  {"main", "app", kDefaultSet},     {"main", "image", kDefaultSet},
    {"main", "resources", kDefaultSet}, {"main", "menu", kDefaultSet},   {"main", "tray", kDefaultSet},
    {"main", "dialog", "message"},     {"main", "dialog", "open"},       {"main", "dialog", "save"},
    {"main", "shell", "open"},
};

constexpr std::string_view kPrefix = "plugin:";
}  // namespace

std::span<const PermissionGrant> main_window_grants() { return kMainGrants; }

bool command_allowed(std::span<const PermissionGrant> grants, std::string_view window, std::string_view command) {
  // A command without the prefix, such as one of the program's own, gets false here.
  if (!command.starts_with(kPrefix)) return false;
  command.remove_prefix(kPrefix.size());
  auto bar = command.find('|');
  if (bar == std::string_view::npos) return false;
  // The split is at the first bar, so "plugin:dialog|message" gives extension "dialog" and name
  // "message". Names compare exactly, so "messages" fails.
  std::string_view extension = command.substr(0, bar), name = command.substr(bar + 1);
  for (const auto& g : grants)
    if (g.window == window && g.extension == extension && (g.command == kDefaultSet || g.command == name))
      return true;
  return false;
}
