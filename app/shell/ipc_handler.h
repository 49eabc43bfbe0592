#pragma once
// A command call from the page: key check, then the shell's own commands or
// the program's dispatcher; the answer settles the page's promise.

#include <string>

struct Shell;
typedef struct _WebKitURISchemeRequest WebKitURISchemeRequest;
typedef struct _JSCValue JSCValue;
typedef struct _WebKitScriptMessageReply WebKitScriptMessageReply;
typedef struct _WebKitUserContentManager WebKitUserContentManager;

// A call whose arguments are raw bytes, as a POST.
void handle_ipc(Shell& shell, WebKitURISchemeRequest* request, std::string command);

// A call whose arguments are JSON, as a script message.
void handle_ipc_message(Shell& shell, JSCValue* message, WebKitScriptMessageReply* reply);

// Makes the page's script messages of calls reach handle_ipc_message.
void listen_for_calls(WebKitUserContentManager* content, Shell& shell);
