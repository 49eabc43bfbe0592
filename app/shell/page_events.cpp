#include "app/shell/page_events.h"

#include "app/shell/main_thread.h"
#include "app/shell/page_scripts.h"
#include "app/shell/shell.h"

#include <webkit2/webkit2.h>

#include <memory>
#include <mutex>

namespace {

// Events not yet handed to the page. A firmware transfer sends a thousand
// progress events, and one script evaluation costs far more than the
// handlers it runs: the events that gather until the main thread gets to
// them go in together, each still passed to every listener, in order.
struct PendingEvents {
  std::mutex mutex;
  std::string items;  // ",[event,payload]" per event
};

std::string delivery_script(const std::string& items) {
  // JSON text is a valid script expression, so the events go in as literals.
  // One listener's failure must not keep the later events from the others.
  return "for (const [e, p] of [" + items.substr(1) + "]) try { window." + std::string(kEmitFunction) +
         "(e, p); } catch (error) { console.error(error); }";
}

}  // namespace

EventSink page_event_sink(Shell& shell) {
  auto pending = std::make_shared<PendingEvents>();
  return {[&shell, pending](const std::string& event, const Json& payload) {
    std::string item = ",[" + compact(Json(event)) + "," + compact(payload) + "]";
    {
      std::lock_guard guard(pending->mutex);
      bool delivery_on_its_way = !pending->items.empty();
      pending->items += item;
      if (delivery_on_its_way) return;
    }
    on_main_thread([&shell, pending] {
      std::string items;
      {
        std::lock_guard guard(pending->mutex);
        items.swap(pending->items);
      }
      std::string script = delivery_script(items);
      if (shell.view)
        webkit_web_view_evaluate_javascript(shell.view, script.c_str(), gssize(script.size()), nullptr, nullptr,
                                            nullptr, nullptr, nullptr);
    });
  }};
}
