/*
 * Hands work to the default GLib main context as a heap-held std::function, which runs once and is
 * then deleted by the destroy callback.
 */
#include "app/shell/main_thread.h"

#include <glib.h>

void on_main_thread(std::function<void()> work) {
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(work)),
      [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}
