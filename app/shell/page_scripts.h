#pragma once
// The scripts injected into the page before any of its own: the bridge
// (window.__TAMVIK__), the native-dialog script and the link-opening script.

#include <string>
#include <string_view>
#include <vector>

// The function the native side calls to hand an event to the page's listeners.
inline constexpr std::string_view kEmitFunction = "__TAMVIK_EMIT__";

std::vector<std::string> page_scripts(const std::string& invoke_key);
