#pragma once
// Finishing a request of the app scheme with bytes and a content type.

#include <string>

typedef struct _WebKitURISchemeRequest WebKitURISchemeRequest;

void finish_request(WebKitURISchemeRequest* request, int status, const std::string& content_type, std::string body);
