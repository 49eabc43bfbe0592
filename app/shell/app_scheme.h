#pragma once
// The page's origin: a custom URI scheme that serves the embedded interface
// and carries the page's command calls.

#include <string>
#include <string_view>

struct Shell;
typedef struct _WebKitWebContext WebKitWebContext;

inline constexpr std::string_view kScheme = "tamvik";

// The address of an asset of the table, e.g. "/index.html".
std::string app_uri(std::string_view key);

void register_app_scheme(WebKitWebContext* context, Shell& shell);
