#include "transports/mqtt_commands.h"

#include "transports/mqtt_connection.h"
#include "transports/mqtt_settings.h"
#include "transports/peer_json.h"
#include "transports/utf8_lossy.h"

#include <asio/experimental/as_tuple.hpp>
#include <asio/experimental/awaitable_operators.hpp>
#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include <chrono>
#include <utility>

using namespace asio::experimental::awaitable_operators;

namespace {

constexpr auto receive = asio::experimental::as_tuple(asio::use_awaitable);

constexpr const char* kNoSession = "No hay sesión MQTT directa activa";
constexpr const char* kInterrupted = "Conexión MQTT interrumpida";

// Ends the calls that wait on the session, queues the DISCONNECT and stops
// the event loop; the rest goes with the last holder.
void end_session(std::optional<MqttSession>& stored) {
  if (auto session = std::exchange(stored, std::nullopt)) {
    session->closure->close();
    session->client->disconnect();
  }
}

// "15s" for whole seconds, "250ms" otherwise.
std::string duration_text(std::chrono::milliseconds duration) {
  if (duration.count() % 1000 == 0) return std::to_string(duration.count() / 1000) + "s";
  return std::to_string(duration.count()) + "ms";
}

Reply parse_reply(const std::string& payload) {
  auto read = read_peer_json(utf8_lossy(payload));
  if (auto* error = std::get_if<std::string>(&read)) return Reply::fail("JSON inválido en respuesta MQTT: " + *error);
  return Reply::ok(std::get<Json>(std::move(read)));
}

}  // namespace

asio::awaitable<Reply> mqtt_connect(MqttState& state, NameText host, std::uint16_t port, NameText topic,
                                    NameText username, NameText password) {
  LinkAttempts::Attempt attempt(state.connecting);
  MqttTimings timings;
  {
    auto guard = co_await state.lock.lock();
    end_session(state.session);
    timings = state.timings;
  }

  auto created = MqttConnection::create({normalise_mqtt_host(host), port,
                                         mqtt_client_id(std::chrono::system_clock::now()), std::move(username),
                                         std::move(password), topic + "/response", timings.connect_timeout,
                                         timings.keep_alive});
  if (auto* error = std::get_if<std::string>(&created)) co_return Reply::fail(*error);
  auto client = std::get<std::shared_ptr<MqttConnection>>(std::move(created));
  // A disconnect meanwhile stops the attempt: its wait below ends at once.
  auto stop_on_close = attempt.closure()->watch([client] { client->disconnect(); });
  if (!stop_on_close) co_return Reply::fail(kInterrupted);

  auto executor = co_await asio::this_coro::executor;
  auto pending_reply = std::make_shared<MqttReplySlot>();
  auto report = std::make_shared<MqttReportChannel>(executor, 1);
  client->start(pending_reply, report);

  asio::steady_timer timer(executor, timings.connect_wait);
  auto outcome = co_await (report->async_receive(receive) || timer.async_wait(asio::use_awaitable));
  if (outcome.index() == 1) {
    client->stop();
    co_return Reply::fail("Timeout conectando al broker MQTT");
  }
  auto [closed, error] = std::get<0>(std::move(outcome));
  if (closed || error) {
    client->stop();
    co_return Reply::fail(closed ? kInterrupted : *error);
  }

  auto guard = co_await state.lock.lock();
  // Up, but a disconnect came first: it has stopped the client already.
  if (attempt.closure()->closed()) co_return Reply::fail(kInterrupted);
  stop_on_close.reset();
  end_session(state.session);
  state.session = MqttSession{std::move(topic), std::move(client), std::move(pending_reply),
                              std::make_shared<AsyncMutex>(), attempt.closure()};
  co_return Reply::ok();
}

asio::awaitable<Reply> mqtt_disconnect(MqttState& state) {
  auto guard = co_await state.lock.lock();
  end_session(state.session);
  state.connecting.close_all();
  co_return Reply::ok();
}

asio::awaitable<Reply> mqtt_rpc(MqttState& state, std::string method, Json params) {
  MqttSession session;
  MqttTimings timings;
  {
    auto guard = co_await state.lock.lock();
    if (!state.session) co_return Reply::fail(kNoSession);
    session = *state.session;
    timings = state.timings;
  }

  // Calls on one session run one after the other, in arrival order.
  auto turn = co_await session.rpc_lock->lock();
  auto executor = co_await asio::this_coro::executor;
  auto reply = std::make_shared<MqttReplyChannel>(executor, 1);
  // Closing the session answers the call at once, as if it had come without one.
  auto on_close =
      session.closure->watch([reply] { reply->try_send(asio::error_code{}, MqttDelivery{true, kNoSession}); });
  if (!on_close) co_return Reply::fail(kNoSession);
  session.pending_reply->install(reply);

  // Members by name: "method" then "params", as the device expects.
  Json request = {{"method", method}, {"params", std::move(params)}};
  if (auto error = session.client->publish(session.topic, compact(request))) {
    session.pending_reply->clear();
    co_return Reply::fail("Error publicando RPC MQTT: " + *error);
  }

  asio::steady_timer timer(executor, timings.rpc);
  auto outcome = co_await (reply->async_receive(receive) || timer.async_wait(asio::use_awaitable));
  if (outcome.index() == 1) {
    session.pending_reply->clear();
    co_return Reply::fail("Timeout (" + duration_text(timings.rpc) + ") esperando respuesta MQTT para '" + method +
                          "'");
  }
  auto [closed, delivery] = std::get<0>(std::move(outcome));
  if (closed) co_return Reply::fail("Canal de respuesta MQTT cerrado");
  if (delivery.is_error) co_return Reply::fail(delivery.text);
  co_return parse_reply(delivery.text);
}
