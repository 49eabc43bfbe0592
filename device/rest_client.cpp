#include "device/rest_client.h"

#include "core/blank_text.h"

#include <set>

HttpRequest client_request(RtuHttp&, std::string method, std::string url) {
  return make_request(std::move(method), std::move(url));
}

HttpRequest add_token_header(HttpRequest request, const std::string& token) {
  request.header("X-Token", token);
  return request;
}

HttpRequest set_json_body(HttpRequest request, const Json& value) {
  // A request already carrying an error is passed on untouched, with no body added.
  if (request.error) return request;
  request.body = json_to_text(value);
  // A Content-Type the caller set is kept.
  if (!request.has_header("Content-Type")) request.header("Content-Type", "application/json");
  return request;
}

Json json_string(const std::string& text) { return Json(text); }

std::string json_to_text(const Json& value) { return compact(value); }

namespace {

// Parses the body, refusing a member of the envelope that appears twice
// (nlohmann would silently keep the last one) and nesting beyond kMaxJsonDepth.
Json parse_envelope(const std::string& body, bool& refused) {
  std::set<std::string> seen;
  // depth: the number of containers open around the event.
  auto watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        // A container at depth kMaxJsonDepth or deeper stops the parse and marks the body refused.
        if (depth < kMaxJsonDepth) break;
        // Not built; the parser only scans the rest.
        refused = true;
        return false;
      case Json::parse_event_t::key:
        // Only top-level keys are tracked. Repeats deeper down, or of keys other than ok, error
        // and data, are allowed.
        if (depth == 1 && !seen.insert(parsed.get<std::string>()).second) {
          const auto& key = parsed.get_ref<const std::string&>();
          refused = refused || key == "ok" || key == "error" || key == "data";
        }
        break;
      default: break;
    }
    return true;
  };
  // With exceptions off, invalid text yields a discarded value instead of a throw.
  return Json::parse(body, watch, false);
}

}  // namespace

std::variant<ApiResponse, HttpError> read_api_response(const HttpResponse& response) {
  const HttpError unreadable{HttpFailure::body, {}};
  bool refused = false;
  Json body = parse_envelope(response.body, refused);
  if (body.is_discarded() || refused || !body.is_object()) return unreadable;
  auto ok = body.find("ok");
  // The ok member must be a JSON boolean: "ok": 1 is unreadable.
  if (ok == body.end() || !ok->is_boolean()) return unreadable;
  ApiResponse envelope;
  envelope.ok = ok->get<bool>();
  // A null error reads the same as one that is absent.
  if (auto error = body.find("error"); error != body.end() && !error->is_null()) {
    if (!error->is_string()) return unreadable;
    // A refusal without words is still a refusal: it reads as one with no text.
    const auto& text = error->get_ref<const std::string&>();
    if (!is_blank(text)) envelope.error = text;
  }
  // Without a data member, envelope.data keeps its default.
  if (auto data = body.find("data"); data != body.end()) envelope.data = std::move(*data);
  return envelope;
}

Reply api_result(const ApiResponse& response) {
  if (response.ok) return Reply::ok(response.data);
  // A failure that carries no text is reported with a fixed generic message.
  return Reply::fail(response.error.value_or("Error desconocido"));
}

Reply api_reply(const HttpResponse& response) {
  auto envelope = read_api_response(response);
  if (auto* error = std::get_if<HttpError>(&envelope)) return Reply::fail(error->text());
  return api_result(std::get<ApiResponse>(envelope));
}

namespace {

asio::awaitable<Reply> exchange(RtuHttp& http, HttpRequest request) {
  HttpOutcome outcome = co_await http.send(std::move(request));
  if (auto* error = std::get_if<HttpError>(&outcome)) co_return Reply::fail(error->text());
  co_return api_reply(std::get<HttpResponse>(outcome));
}

}  // namespace

asio::awaitable<Reply> api_get(RtuHttp& http, std::string host, std::string path, std::string token) {
  auto request = add_token_header(client_request(http, "GET", "http://" + host + path), token);
  co_return co_await exchange(http, std::move(request));
}

asio::awaitable<Reply> api_post(RtuHttp& http, std::string host, std::string path, std::string token, Json body) {
  // The token header is added before the JSON body.
  auto request = set_json_body(add_token_header(client_request(http, "POST", "http://" + host + path), token), body);
  co_return co_await exchange(http, std::move(request));
}

asio::awaitable<std::variant<ApiResponse, HttpError>> api_post_envelope(RtuHttp& http, std::string host, std::string path,
                                                                        std::string token, Json body) {
  auto request = set_json_body(add_token_header(client_request(http, "POST", "http://" + host + path), token), body);
  HttpOutcome outcome = co_await http.send(std::move(request));
  // Transport errors are returned as they are; only a received response is read as an envelope.
  if (auto* error = std::get_if<HttpError>(&outcome)) co_return *error;
  co_return read_api_response(std::get<HttpResponse>(outcome));
}
