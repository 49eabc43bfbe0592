#pragma once
// One HTTP request and what comes back, as the shared client takes and gives
// them. Building a request never fails: a bad URL or header value is kept in
// the request and reported when it is sent.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// How a request failed. The texts name the kind only, never the cause, so
// that the interface shows the same words whatever the system reported.
enum class HttpFailure {
  builder,   // the URL or a header value is not valid
  connect,   // refused, unreachable, host name not found
  timeout,   // the total time-out passed before a response head arrived
  send,      // any other failure before a response head arrived
  redirect,  // too many redirects
  body,      // the body could not be read in full, or does not decode
  too_large, // the body is longer than kMaxResponseBody
  library,   // libcurl cannot be used: the install is broken
};

// Far above any real reply; a peer sending more is refused before the
// program's memory follows it.
inline constexpr std::size_t kMaxResponseBody = 32u << 20;

struct HttpError {
  HttpFailure kind;
  std::string url;  // empty for the kinds that carry none

  // "builder error", "error sending request for url (...)", ...
  std::string text() const;
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// How much of the response the caller waits for.
enum class HttpRead {
  body,    // the whole body; one that cannot be read fails the request
  status,  // the whole body; one that cannot be read comes back empty, with body_error
  head,    // the final response head only: the body is neither awaited nor read
};

struct HttpRequest {
  std::string method;
  std::string url;
  HttpHeaders headers;
  std::optional<std::string> body;
  // Replaces the client's total time-out for this request only.
  std::optional<std::chrono::milliseconds> timeout;
  // Kept from building until sending, where it is reported instead.
  std::optional<HttpError> error;
  HttpRead read = HttpRead::body;

  bool has_header(const std::string& name) const;
  // Appends a header; a value with a control character (tab aside) makes the
  // request a builder error. A request that holds an error is left as it is.
  HttpRequest& header(std::string name, std::string value);
};

// Starts a request; a URL that does not parse becomes the request's error.
HttpRequest make_request(std::string method, std::string url);

struct HttpResponse {
  long status = 0;
  std::string body;
  // HttpRead::status only: why the body is empty.
  std::optional<HttpError> body_error;
};

using HttpOutcome = std::variant<HttpResponse, HttpError>;

struct UrlParts {
  std::string scheme;
  std::string host;  // an IPv6 address without brackets
};

// The parts of a URL that pick the proxy; none when the URL does not parse.
std::optional<UrlParts> url_parts(const std::string& url);
