#include "app/shell/page_events.h"

#include "app/shell/main_thread.h"
#include "app/shell/page_scripts.h"
#include "app/shell/shell.h"

#include <webkit2/webkit2.h>

EventSink page_event_sink(Shell& shell) {
  return {[&shell](const std::string& event, const Json& payload) {
    // JSON text is a valid script expression, so both go in as literals.
    std::string script = "window." + std::string(kEmitFunction) + "(" + compact(Json(event)) + "," +
                         compact(payload) + ")";
    on_main_thread([&shell, script = std::move(script)] {
      if (shell.view)
        webkit_web_view_evaluate_javascript(shell.view, script.c_str(), gssize(script.size()), nullptr, nullptr,
                                            nullptr, nullptr, nullptr);
    });
  }};
}
