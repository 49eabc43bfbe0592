/*
 * Finishes an app-scheme request with a status, a content type and a body, handing the body to the
 * response's stream without copying it.
 */
#include "app/shell/scheme_response.h"

#include <webkit2/webkit2.h>

void finish_request(WebKitURISchemeRequest* request, int status, const std::string& content_type, std::string body) {
  // The string is freed by the GBytes free function once the last reference to the bytes goes, not
  // when this function returns.
  auto* text = new std::string(std::move(body));
  GBytes* data = g_bytes_new_with_free_func(text->data(), text->size(),
                                            [](gpointer s) { delete static_cast<std::string*>(s); }, text);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(data);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, gint64(text->size()));
  webkit_uri_scheme_response_set_status(response, status, nullptr);
  webkit_uri_scheme_response_set_content_type(response, content_type.c_str());
  // The content type in a header too, so that fetch() in the page sees it.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", content_type.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  // These unrefs drop only the references this function took with the _new calls.
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(data);
}
