/*
 * Builds the ThingsBoard login and RPC requests, sends them through RtuHttp and turns each outcome
 * into a Reply. Transport errors, statuses outside 2xx, bodies that could not be read and bodies
 * that do not decode each become a failure text. The time-outs come from the process-wide
 * tb_timings, read anew on each call so tests can shorten them in between.
 */
#include "transports/tb_commands.h"

#include "device/rest_client.h"
#include "transports/http_reason.h"
#include "transports/peer_json.h"
#include "transports/utf8_lossy.h"

#include <chrono>
#include <limits>

namespace {

// Sent as the RPC's time-out when the caller gives none, and on every one-way call.
constexpr std::uint64_t default_rpc_timeout_ms = 10000;
const char* const undecodable = "error decoding response body";

// Any 2xx counts, 204 included, even though it carries no body.
bool success(const HttpResponse& response) { return response.status >= 200 && response.status <= 299; }

// The device's own time-out plus a margin for the server; huge values saturate.
std::chrono::milliseconds request_timeout(std::uint64_t device_timeout_ms) {
  constexpr auto most = std::chrono::milliseconds::max();
  auto reply_margin = tb_timings().reply_margin;
  // Adding the margin to a huge count would overflow the signed millisecond count, so anything
  // above max minus the margin saturates to max; otherwise 1000 ms with the 5 s margin gives 6000
  // ms.
  if (device_timeout_ms > static_cast<std::uint64_t>((most - reply_margin).count())) return most;
  return std::chrono::milliseconds(device_timeout_ms) + reply_margin;
}

// `kind` selects the path segment, "twoway" or "oneway"; `server` is prefixed as given, with no
// scheme added.
HttpRequest rpc_request(RtuHttp& http, const char* kind, const std::string& server, const std::string& device_id,
                        const std::string& jwt, const std::string& method, Json params, std::uint64_t timeout_ms) {
  auto request = client_request(http, "POST", server + "/api/plugins/rpc/" + kind + "/" + device_id);
  request.header("X-Authorization", "Bearer " + jwt);
  // Members by name: method, params, timeout.
  return set_json_body(std::move(request),
                       {{"method", json_string(method)}, {"params", std::move(params)}, {"timeout", timeout_ms}});
}

}  // namespace

// A function-local static: one instance for the whole process, made on first use.
TbTimings& tb_timings() {
  static TbTimings timings;
  return timings;
}

asio::awaitable<Reply> tb_login(RtuHttp& http, NameText server, std::string username, std::string password) {
  auto request = set_json_body(client_request(http, "POST", server + "/api/auth/login"),
                               {{"password", json_string(password)}, {"username", json_string(username)}});
  // A refusal whose body cannot be read still tells its status.
  request.read = HttpRead::status;
  HttpOutcome outcome = co_await http.send(std::move(request));
  if (auto* error = std::get_if<HttpError>(&outcome)) co_return Reply::fail(error->text());
  const auto& response = std::get<HttpResponse>(outcome);
  // Status text plus whatever body arrived, decoded lossily to UTF-8 so bytes that are not UTF-8
  // cannot break the reply.
  if (!success(response))
    co_return Reply::fail("Login ThingsBoard falló (" + http_status_text(response.status) +
                          "): " + utf8_lossy(response.body));
  // The status was 2xx, but the body could not be read whole.
  if (response.body_error) co_return Reply::fail(response.body_error->text());
  // With exceptions off, bad JSON yields a discarded value, which is not an object and so fails
  // the check below.
  Json body = Json::parse(response.body, nullptr, false);
  if (!body.is_object() || !body.contains("token") || !body["token"].is_string()) co_return Reply::fail(undecodable);
  co_return Reply::ok(body["token"]);
}

asio::awaitable<Reply> tb_rpc_twoway(RtuHttp& http, NameText server, NameText deviceId, std::string jwt,
                                     std::string method, Json params, std::optional<std::uint64_t> timeoutMs) {
  std::uint64_t timeout_ms = timeoutMs.value_or(default_rpc_timeout_ms);
  auto request = rpc_request(http, "twoway", server, deviceId, jwt, method, std::move(params), timeout_ms);
  // The server waits for the device, so the request waits the device's time-out plus the margin,
  // saturated by request_timeout.
  request.timeout = request_timeout(timeout_ms);
  request.read = HttpRead::status;
  HttpOutcome outcome = co_await http.send(std::move(request));
  if (auto* error = std::get_if<HttpError>(&outcome)) co_return Reply::fail(error->text());
  const auto& response = std::get<HttpResponse>(outcome);
  if (!success(response))
    co_return Reply::fail("TB RPC error " + http_status_text(response.status) + ": " + utf8_lossy(response.body));
  if (response.body_error) co_return Reply::fail(response.body_error->text());
  // Also refuses nesting too deep to be written out for the page.
  auto body = read_peer_json(response.body);
  if (!std::holds_alternative<Json>(body)) co_return Reply::fail(undecodable);
  co_return Reply::ok(std::get<Json>(std::move(body)));
}

asio::awaitable<Reply> tb_rpc_oneway(RtuHttp& http, NameText server, NameText deviceId, std::string jwt,
                                     std::string method, Json params) {
  // The body still carries the default time-out, but the request itself waits only the fixed
  // one-way time.
  auto request = rpc_request(http, "oneway", server, deviceId, jwt, method, std::move(params), default_rpc_timeout_ms);
  request.timeout = tb_timings().oneway;
  // Only the status counts: the body is not even waited for.
  request.read = HttpRead::head;
  HttpOutcome outcome = co_await http.send(std::move(request));
  if (auto* error = std::get_if<HttpError>(&outcome)) co_return Reply::fail(error->text());
  const auto& response = std::get<HttpResponse>(outcome);
  // Only the head was read, so the failure text has no body.
  if (!success(response)) co_return Reply::fail("TB RPC error " + http_status_text(response.status));
  co_return Reply::ok();
}
