/*
 * Keeps an extra reference on each refused reply or request in shell.unanswered, paired with a
 * closure that drops it, and when a new page commits it runs and clears every closure, so the
 * refusals of the page before are let go only once it has been replaced.
 */
#include "app/shell/refused_calls.h"

#include "app/shell/shell.h"

#include <webkit2/webkit2.h>

void keep_unanswered(Shell& shell, WebKitScriptMessageReply* reply) {
  webkit_script_message_reply_ref(reply);
  shell.unanswered.push_back([reply] { webkit_script_message_reply_unref(reply); });
}

void keep_unanswered(Shell& shell, WebKitURISchemeRequest* request) {
  g_object_ref(request);
  shell.unanswered.push_back([request] { g_object_unref(request); });
}

void release_unanswered_with_page(Shell& shell) {
  g_signal_connect(shell.view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer data) {
                     // Starting or finishing a load leaves the list as it is.
                     if (event != WEBKIT_LOAD_COMMITTED) return;
                     auto& unanswered = static_cast<Shell*>(data)->unanswered;
                     for (auto& release : unanswered) release();
                     unanswered.clear();
                   }),
                   &shell);
}
