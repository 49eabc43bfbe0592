/*
 * Builds HTTP requests whose URL and header values are checked as they are built, and keeps any
 * failure in the request instead of throwing. It also turns each failure kind into fixed text.
 * CurlUrl wraps libcurl's URL handle and is used by both make_request and url_parts. Header checks
 * stop once a request holds an error, so the first error found is the one reported.
 */
#include "device/http_request.h"

#include "device/libcurl.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace {

// Bytes are cast to unsigned so that values above 0x7F are not read as negative and rejected. An
// empty value passes.
bool valid_header_value(const std::string& value) {
  return std::none_of(value.begin(), value.end(), [](char c) {
    auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && b != '\t') || b == 0x7F;
  });
}

// Null when libcurl cannot be used; the reason went to standard error once.
const LibCurl* opened_libcurl() {
  try {
    return &libcurl();
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Without libcurl no URL parses.
struct CurlUrl {
  // Members initialize in declaration order, so curl is set before handle reads it, and a null
  // curl leaves handle null.
  const LibCurl* curl = opened_libcurl();
  CURLU* handle = curl ? curl->url() : nullptr;
  ~CurlUrl() {
    if (handle) curl->url_cleanup(handle);
  }
  bool parse(const std::string& url) {
    // CURLU_URLENCODE percent-encodes characters that need it, so the URL read back can differ
    // from the input.
    return handle && curl->url_set(handle, CURLUPART_URL, url.c_str(), CURLU_URLENCODE) == CURLUE_OK;
  }
  std::string part(CURLUPart which) const {
    char* text = nullptr;
    // Call only after parse succeeded, since curl and handle are used unchecked here. A part
    // libcurl cannot give comes back empty.
    if (curl->url_get(handle, which, &text, 0) != CURLUE_OK) return {};
    std::string out(text);
    curl->free(text);
    return out;
  }
};

}  // namespace

std::string HttpError::text() const {
  switch (kind) {
    case HttpFailure::builder: return "builder error";
    case HttpFailure::redirect: return "error following redirect for url (" + url + ")";
    case HttpFailure::body: return "error decoding response body";
    case HttpFailure::too_large: return "response body larger than 32 MiB for url (" + url + ")";
    case HttpFailure::library: return missing_library_text(kLibCurl);
    // Connect, timeout and send all fall through to this sending text.
    default: return "error sending request for url (" + url + ")";
  }
}

bool HttpRequest::has_header(const std::string& name) const {
  // Names match without regard to ASCII case, and a match anywhere in the list counts.
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return strcasecmp(h.first.c_str(), name.c_str()) == 0; });
}

HttpRequest& HttpRequest::header(std::string name, std::string value) {
  if (error) return *this;
  if (!valid_header_value(value)) {
    error = HttpError{HttpFailure::builder, {}};
    return *this;
  }
  headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

HttpRequest make_request(std::string method, std::string url) {
  HttpRequest request{std::move(method), std::move(url), {}, std::nullopt, std::nullopt, std::nullopt};
  CurlUrl parsed;
  // The library is checked first; without it parse also fails and would be reported as a builder
  // error.
  if (!parsed.curl)
    request.error = HttpError{HttpFailure::library, {}};
  else if (!parsed.parse(request.url))
    request.error = HttpError{HttpFailure::builder, {}};
  else
    request.url = parsed.part(CURLUPART_URL);
  return request;
}


std::optional<UrlParts> url_parts(const std::string& url) {
  CurlUrl parsed;
  if (!parsed.parse(url)) return std::nullopt;
  std::string host = parsed.part(CURLUPART_HOST);
  // Drops the brackets around an IPv6 host, so "[::1]" becomes "::1"; the size check needs at
  // least two characters before cutting.
  if (host.size() > 1 && host.front() == '[') host = host.substr(1, host.size() - 2);
  return UrlParts{parsed.part(CURLUPART_SCHEME), std::move(host)};
}
