/*
 * Vetoes navigations that refuses_navigation rejects. The decide-policy handler looks only at
 * navigation actions and passes on the target address and whether a link click started it. A
 * missing address counts as empty and is refused. Returning FALSE leaves every other decision to
 * WebKit.
 */
#include "app/shell/navigation_guard.h"

#include "app/shell/app_scheme.h"

#include <webkit2/webkit2.h>

namespace {

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  bool link_click = webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
  if (!refuses_navigation(uri ? uri : "", link_click)) return FALSE;
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

}  // namespace

bool refuses_navigation(std::string_view uri, bool link_click) {
  // WebKit hands the address over with its scheme in lower case.
  bool own_page = uri.starts_with(kScheme) && uri.substr(kScheme.size()).starts_with(':');
  return !link_click && !own_page;
}

void guard_navigation(WebKitWebView* view) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
}
