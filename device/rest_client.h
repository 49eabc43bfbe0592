#pragma once
// Requests to the device's REST API and its reply envelope {ok, error, data}:
// the HTTP status is never looked at, only the envelope decides.

#include "core/reply.h"
#include "device/rtu_http.h"

#include <asio/awaitable.hpp>

#include <optional>
#include <string>
#include <variant>

struct ApiResponse {
  bool ok = false;
  std::optional<std::string> error;  // absent also when empty or only blanks
  Json data;  // null when absent
};

HttpRequest client_request(RtuHttp& http, std::string method, std::string url);
HttpRequest add_token_header(HttpRequest request, const std::string& token);
// Compact body; Content-Type "application/json" unless one is set already.
HttpRequest set_json_body(HttpRequest request, const Json& value);

Json json_string(const std::string& text);
std::string json_to_text(const Json& value);

// The envelope of a received reply, or "error decoding response body".
std::variant<ApiResponse, HttpError> read_api_response(const HttpResponse& response);
// data when ok; else the error text, or "Error desconocido".
Reply api_result(const ApiResponse& response);
// Both steps on a received reply.
Reply api_reply(const HttpResponse& response);

// The whole exchange: send, read the envelope, apply the rule above.
asio::awaitable<Reply> api_get(RtuHttp& http, std::string host, std::string path, std::string token);
asio::awaitable<Reply> api_post(RtuHttp& http, std::string host, std::string path, std::string token, Json body);
// The POST's envelope itself, for a caller that tells the device's refusal
// from a reply that never came.
asio::awaitable<std::variant<ApiResponse, HttpError>> api_post_envelope(RtuHttp& http, std::string host, std::string path,
                                                                        std::string token, Json body);
