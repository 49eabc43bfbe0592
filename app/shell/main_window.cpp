#include "app/shell/main_window.h"

#include "app/shell/app_scheme.h"
#include "app/shell/automation.h"
#include "app/shell/ipc_handler.h"
#include "app/shell/navigation_guard.h"
#include "app/shell/refused_calls.h"
#include "app/shell/shell.h"
#include "resources/window_icon.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

namespace {

// Only pages of the program's own origin get the bridge and its key.
WebKitUserContentManager* content_with_scripts(const std::vector<std::string>& scripts) {
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  std::string own_pages = app_uri("/*");
  const char* allow[] = {own_pages.c_str(), nullptr};
  for (const auto& source : scripts) {
    WebKitUserScript* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
  }
  return content;
}

void set_icon(GtkWindow* window, std::span<const std::uint8_t> icon) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(icon.data(), GDK_COLORSPACE_RGB, TRUE, 8, kIconSize, kIconSize,
                                               kIconSize * 4, nullptr, nullptr);
  gtk_window_set_icon(window, pixbuf);
  g_object_unref(pixbuf);
}

}  // namespace

// Zoom keys stay off and file drops on: both are the web view's own defaults.
void open_main_window(Shell& shell, bool automation) {
  const WindowSettings& s = *shell.window_settings;
  // Overlay scrollbars fade in and out for seconds after the content changes
  // size, each frame a repaint on the CPU; classic scrollbars stay still.
  g_object_set(gtk_settings_get_default(), "gtk-overlay-scrolling", FALSE, nullptr);
  WebKitWebContext* context = s.persistent_storage ? webkit_web_context_get_default() : webkit_web_context_new_ephemeral();
  register_app_scheme(context, shell);
  if (automation) allow_automation(context, shell);
  WebKitUserContentManager* content = content_with_scripts(shell.page_scripts);
  listen_for_calls(content, shell);
  shell.view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                            content, "is-controlled-by-automation", automation, nullptr));
  g_object_unref(content);
  // The interface is forms and a few live texts: painting what changed on the
  // CPU costs a fraction of compositing the whole window on every change, which
  // without a GPU driver (remote desktops, virtual machines) is software
  // OpenGL at tens of milliseconds a frame; it also spares the web process
  // the compositor's buffers.
  webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(shell.view),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  guard_navigation(shell.view);
  release_unanswered_with_page(shell);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  shell.window = GTK_WINDOW(window);
  gtk_window_set_title(shell.window, std::string(s.title).c_str());
  gtk_window_set_default_size(shell.window, s.width, s.height);
  GdkGeometry limits{};
  limits.min_width = s.min_width;
  limits.min_height = s.min_height;
  gtk_window_set_geometry_hints(shell.window, nullptr, &limits, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(shell.window, s.resizable);
  gtk_window_set_decorated(shell.window, s.decorations);
  gtk_window_set_deletable(shell.window, s.closable);
  set_icon(shell.window, shell.context.icon);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(shell.view));

  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  // window.close() from the page or the driver closes the whole window.
  g_signal_connect_swapped(shell.view, "close", G_CALLBACK(gtk_widget_destroy), window);

  webkit_web_view_load_uri(shell.view, app_uri(s.page).c_str());
  if (s.maximized) gtk_window_maximize(shell.window);
  if (s.fullscreen) gtk_window_fullscreen(shell.window);
  if (s.visible) gtk_widget_show_all(window);
  if (s.focused) gtk_window_present(shell.window);
}
