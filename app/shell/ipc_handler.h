#pragma once
// A command call from the page: key check, then the shell's own commands or
// the program's dispatcher; the answer settles the page's fetch.

#include <string>

struct Shell;
typedef struct _WebKitURISchemeRequest WebKitURISchemeRequest;

void handle_ipc(Shell& shell, WebKitURISchemeRequest* request, std::string command);
