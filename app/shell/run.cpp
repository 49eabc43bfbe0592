#include "app/shell/run.h"

#include "app/invoke_key.h"
#include "app/shell/context_thread.h"
#include "app/shell/fatal.h"
#include "app/shell/main_window.h"
#include "app/shell/page_events.h"
#include "app/shell/page_scripts.h"
#include "app/shell/shell.h"
#include "ui/embedded_assets.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// The page polls a small heap for hours. Left alone, the script engine starts
// a marking helper per core anew for each collection, every few seconds,
// which costs more than the marking; one thread marks such a heap as fast.
// Set before any thread starts; the web process inherits it, and a value
// already in the environment stands.
void mark_the_heap_on_one_thread() { g_setenv("JSC_numberOfGCMarkers", "1", FALSE); }

}  // namespace

void run(Automation automation) {
  mark_the_heap_on_one_thread();
  // Lives until the process ends: command tasks keep references into it.
  auto* shell = new Shell;
  shell->invoke_key = draw_invoke_key();
  shell->page_scripts = page_scripts(shell->invoke_key);
  try {
    shell->states = make_managed_states(page_event_sink(*shell));
  } catch (const std::exception& e) {
    fatal(std::string("failed to build the HTTP client: ") + e.what());
  }
  shell->context = create_context_on_thread(embedded_assets(), embedded_script_hashes());
  shell->window_settings = &shell->context.windows.front();

  // The web view keeps its storage under the program's name: the identifier,
  // whatever the executable is called.
  g_set_prgname(std::string(shell->context.identifier).c_str());
  if (!gtk_init_check(nullptr, nullptr)) fatal("Failed to initialize gtk backend!");
  open_main_window(*shell, automation == Automation::allowed);

  gtk_main();
  // Nothing is saved or closed first: sessions and tasks end with the process.
  std::fflush(nullptr);
  std::_Exit(0);
}
