/*
 * Lets a WebDriver session drive the program. allow_automation enables automation on the context.
 * For each session that starts, on_started labels it with the product name and version from the
 * shell's context, and answers the session's requests for a new view with the shell's existing
 * view.
 */
#include "app/shell/automation.h"

#include "app/shell/shell.h"

#include <webkit2/webkit2.h>

#include <string>

namespace {

// The driver drives the one existing view instead of opening new ones.
WebKitWebView* existing_view(WebKitAutomationSession*, gpointer shell) { return static_cast<Shell*>(shell)->view; }

void on_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, std::string(shell.context.product_name).c_str());
  const Version& v = shell.context.version;
  webkit_application_info_set_version(info, v.major, v.minor, v.patch);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  // The shell is read when the driver asks for a view, so shell.view only needs to be set by then.
  g_signal_connect(session, "create-web-view", G_CALLBACK(existing_view), data);
}

}  // namespace

void allow_automation(WebKitWebContext* context, Shell& shell) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(context, "automation-started", G_CALLBACK(on_started), &shell);
}
