// The floor of e2e/measure.js: a bare GTK window with a WebKitGTK view showing
// a static page from a custom scheme, at the program's window size and with
// its rendering setting (painting on the CPU, no compositing). Prints
// "loaded START READY PAINT" once the page has run and painted (epoch
// milliseconds of its navigation start, its DOMContentLoaded and its first
// contentful paint), then runs until killed.
//   bare-window [TICK_MS]
// With TICK_MS the page changes one text every TICK_MS milliseconds, as a
// live page does when one value changes on each poll.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <webkit2/webkit2.h>

static const char kPage[] =
    "<!doctype html><html lang=\"es\"><head><meta charset=\"utf-8\"><title>bare</title></head>"
    "<body><h1>Tamvik</h1><p>Una página estática.</p><p id=\"tick\"></p><script>"
    "const ms = Number(new URLSearchParams(location.search).get('tick'));"
    "if (ms > 0) setInterval(() => { document.getElementById('tick').textContent = new Date().toISOString(); }, ms);"
    "</script></body></html>";

static void serve(WebKitURISchemeRequest* request, gpointer data) {
  (void)data;
  GInputStream* stream = g_memory_input_stream_new_from_data(kPage, strlen(kPage), NULL);
  webkit_uri_scheme_request_finish(request, stream, strlen(kPage), "text/html");
  g_object_unref(stream);
}

static void printed(GObject* view, GAsyncResult* result, gpointer data) {
  (void)data;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, NULL);
  if (!value) return;
  char* times = jsc_value_to_string(value);
  printf("loaded %s\n", times);
  fflush(stdout);
  g_free(times);
  g_object_unref(value);
}

// The first paint may come after the load: wait for it, up to 5 s.
static void load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  (void)data;
  if (event != WEBKIT_LOAD_FINISHED) return;
  static const char kScript[] =
      "const paint = await new Promise((resolve) => {"
      "  const since = performance.now();"
      "  const look = () => {"
      "    const entry = performance.getEntriesByName('first-contentful-paint')[0];"
      "    if (entry || performance.now() - since > 5000) resolve(entry ? entry.startTime : NaN);"
      "    else setTimeout(look, 10);"
      "  };"
      "  look();"
      "});"
      "const nav = performance.getEntriesByType('navigation')[0];"
      "return [performance.timeOrigin, performance.timeOrigin + nav.domContentLoadedEventStart,"
      "        performance.timeOrigin + paint].map(Math.round).join(' ');";
  webkit_web_view_call_async_javascript_function(view, kScript, -1, NULL, NULL, NULL, NULL, printed, NULL);
}

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  WebKitWebContext* context = webkit_web_context_get_default();
  webkit_web_context_register_uri_scheme(context, "bare", serve, NULL, NULL);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1100, 720);
  GtkWidget* view = webkit_web_view_new_with_context(context);
  webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view)),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  g_signal_connect(view, "load-changed", G_CALLBACK(load_changed), NULL);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  gtk_container_add(GTK_CONTAINER(window), view);
  gtk_widget_show_all(window);
  gchar* uri = g_strdup_printf("bare://localhost/index.html?tick=%ld", argc > 1 ? strtol(argv[1], NULL, 10) : 0L);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), uri);
  g_free(uri);
  gtk_main();
  return 0;
}
