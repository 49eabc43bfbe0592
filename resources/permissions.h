#pragma once
// Which of the window shell's own commands ("plugin:EXTENSION|COMMAND") a
// window may call. The program's own commands are not subject to it.

#include <span>
#include <string_view>

// Stands for every command of the extension's default set.
inline constexpr std::string_view kDefaultSet = "*";

struct PermissionGrant {
  std::string_view window;
  std::string_view extension;
  std::string_view command;  // or kDefaultSet
};

std::span<const PermissionGrant> main_window_grants();

// True when `command` is a shell command that `window` is granted.
bool command_allowed(std::span<const PermissionGrant> grants, std::string_view window, std::string_view command);
