#pragma once
// Calls refused for their key get no answer, so the page's promise stays
// pending. The web view answers a reply released unanswered by itself, so
// each refused call is kept until its page is gone, and released then.

struct Shell;
typedef struct _WebKitScriptMessageReply WebKitScriptMessageReply;
typedef struct _WebKitURISchemeRequest WebKitURISchemeRequest;

void keep_unanswered(Shell& shell, WebKitScriptMessageReply* reply);
void keep_unanswered(Shell& shell, WebKitURISchemeRequest* request);

// From now on, each new page of the view releases what the one before kept.
void release_unanswered_with_page(Shell& shell);
