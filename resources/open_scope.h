#pragma once
// The addresses the link-opening extension hands to the desktop.

#include <string_view>

inline constexpr std::string_view kOpenScope = R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)";

bool in_open_scope(std::string_view address);
