#include "app/shell/run.h"

#include "app/invoke_key.h"
#include "app/open_file_limit.h"
#include "app/shell/context_thread.h"
#include "app/shell/fatal.h"
#include "app/shell/main_window.h"
#include "app/shell/page_events.h"
#include "app/shell/page_scripts.h"
#include "app/shell/shell.h"
#include "ui/embedded_assets.h"

#include <gtk/gtk.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// Settings of the web engine for a page that polls a small heap for hours.
// Set before any thread starts; the web process inherits them, and a value
// already in the environment stands. (This process chose its allocator when
// the engine's library was loaded.)
struct EngineSetting {
  const char* name;
  const char* value;
};
constexpr EngineSetting kEngineSettings[] = {
    // Left alone, the script engine starts a marking helper per core anew for
    // each collection, every few seconds, which costs more than the marking;
    // one thread marks such a heap as fast.
    {"JSC_numberOfGCMarkers", "1"},
    // The engine's own allocator hands freed pages back to the system after
    // each burst of work and faults them in again on the next poll: about a
    // third of a live page's CPU at rest. The system's allocator keeps them.
    // The page is the program's own, so the allocator's hardening against
    // hostile scripts is not needed.
    {"Malloc", "1"},
};

void set_engine_settings() {
  for (const auto& setting : kEngineSettings) g_setenv(setting.name, setting.value, FALSE);
}

}  // namespace

void run(Automation automation) {
  set_engine_settings();
  // A save past the file-size limit is an error the page shows, not the end
  // of the program.
  std::signal(SIGXFSZ, SIG_IGN);
  raise_open_file_limit();
  // Lives until the process ends: command tasks keep references into it.
  auto* shell = new Shell;
  shell->invoke_key = draw_invoke_key();
  shell->page_scripts = page_scripts(shell->invoke_key);
  shell->states = make_managed_states(page_event_sink(*shell));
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
