#pragma once
// Keeps the view on the program's page: a file or a web address dropped onto
// the window would otherwise replace the page and throw away the technician's
// unsaved work. Only a link click leaves the page, as links always did.

#include <string_view>

typedef struct _WebKitWebView WebKitWebView;

// True for a main-frame navigation away from the program's own pages that no
// link click started (a drop, or a load from outside the page).
bool refuses_navigation(std::string_view uri, bool link_click);

void guard_navigation(WebKitWebView* view);
