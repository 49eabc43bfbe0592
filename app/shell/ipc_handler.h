#pragma once
// A command call from the page: key check, then the shell's own commands or
// the program's dispatcher; the answer settles the page's promise.

#include <string>

struct Shell;
typedef struct _WebKitURISchemeRequest WebKitURISchemeRequest;
typedef struct _WebKitUserContentManager WebKitUserContentManager;

// A call whose arguments are raw bytes, as a POST.
void handle_ipc(Shell& shell, WebKitURISchemeRequest* request, std::string command);

// Answers the calls whose arguments are JSON, sent as script messages.
void listen_for_calls(WebKitUserContentManager* content, Shell& shell);
