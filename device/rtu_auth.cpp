// The login: the device password for a session token, with one retry for a
// device that is still waking up or whose network is coming up.
#include "device/rest_client.h"
#include "device/rest_commands.h"

#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include <chrono>

namespace {

constexpr int kAttempts = 2;

// Only a device that could not be reached is worth a second try.
std::optional<std::string> unreachable_text(const HttpError& error, const std::string& host) {
  if (error.kind == HttpFailure::timeout) return "No se puede alcanzar el dispositivo en " + host + ".";
  if (error.kind == HttpFailure::connect) return "Conexión rechazada por " + host + ".";
  return std::nullopt;
}

Reply token_of(const Json& data) {
  if (data.is_object())
    if (auto token = data.find("token"); token != data.end() && token->is_string()) return Reply::ok(*token);
  return Reply::fail("Respuesta sin token");
}

}  // namespace

std::chrono::milliseconds& rtu_auth_retry_pause() {
  static std::chrono::milliseconds pause = std::chrono::seconds(2);
  return pause;
}

Task rtu_auth(RtuHttp& http, NameText host, Str password) {
  const std::string url = "http://" + host + "/api/v1/auth";
  const Json body = {{"password", json_string(password)}};
  std::string last_failure;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) {
      asio::steady_timer pause(co_await asio::this_coro::executor, rtu_auth_retry_pause());
      co_await pause.async_wait(asio::use_awaitable);
    }
    HttpOutcome outcome = co_await http.send(set_json_body(client_request(http, "POST", url), body));
    if (auto* error = std::get_if<HttpError>(&outcome)) {
      auto unreachable = unreachable_text(*error, host);
      if (!unreachable) co_return Reply::fail(error->text());
      last_failure = std::move(*unreachable);
      continue;
    }
    Reply result = api_reply(std::get<HttpResponse>(outcome));
    co_return result.is_ok() ? token_of(result.value()) : result;
  }
  co_return Reply::fail(last_failure);
}
