#pragma once
// What the window shell holds while the event loop runs.

#include "app/states.h"
#include "resources/app_context.h"

#include <functional>
#include <string>
#include <vector>

typedef struct _GtkWindow GtkWindow;
typedef struct _WebKitWebView WebKitWebView;

struct Shell {
  std::string invoke_key;
  // Injected into every page before its own scripts: bridge, dialogs, links.
  std::vector<std::string> page_scripts;
  ManagedStates states;
  AppContext context;
  const WindowSettings* window_settings = nullptr;
  GtkWindow* window = nullptr;
  WebKitWebView* view = nullptr;
  // Calls of the current page refused for their key, released with it.
  std::vector<std::function<void()>> unanswered;
};
