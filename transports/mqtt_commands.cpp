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
const std::string kPublishFailed = "Error publicando RPC MQTT: ";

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

// The device a session talks to: the same topic on the same broker.
std::string device_key(const std::string& host, std::uint16_t port, const std::string& topic) {
  return std::to_string(host.size()) + ":" + host + ":" + std::to_string(port) + ":" + topic;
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

  const std::string broker = normalise_mqtt_host(host);
  auto created = MqttConnection::create({broker, port,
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
  const std::string device = device_key(broker, port, topic);
  client->start(pending_reply, report, state.owed, device);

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
  state.session = MqttSession{std::move(topic), device, std::move(client), std::move(pending_reply),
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
  std::shared_ptr<OwedAnswers> owed;
  {
    auto guard = co_await state.lock.lock();
    if (!state.session) co_return Reply::fail(kNoSession);
    session = *state.session;
    timings = state.timings;
    owed = state.owed;
  }

  // Calls on one session run one after the other, in arrival order, and
  // after whatever the device still owes to earlier sessions.
  auto turn = co_await session.rpc_lock->lock();
  // A dead session fails at its publish: at once, not after its turn.
  if (session.closure->closed()) co_return Reply::fail(kNoSession);
  if (auto error = session.client->ended()) co_return Reply::fail(kPublishFailed + *error);
  if (!co_await owed->wait_turn(session.device, session.closure)) co_return Reply::fail(kNoSession);
  auto executor = co_await asio::this_coro::executor;
  auto reply = std::make_shared<MqttReplyChannel>(executor, 1);
  // Closing the session answers the call at once, as if it had come without one.
  auto on_close =
      session.closure->watch([reply] { reply->try_send(asio::error_code{}, MqttDelivery{true, kNoSession}); });
  if (!on_close) co_return Reply::fail(kNoSession);
  session.pending_reply->install(reply);

  // Members by name: "method" then "params", as the device expects.
  Json request = {{"method", method}, {"params", std::move(params)}};
  OwedAnswers::Request owing(owed, session.device, OwedAnswers::Clock::now() + timings.rpc);
  if (auto error = session.client->publish(session.topic, compact(request))) {
    owing.settle();
    session.pending_reply->clear();
    co_return Reply::fail(kPublishFailed + *error);
  }

  asio::steady_timer timer(executor, timings.rpc);
  auto outcome = co_await (reply->async_receive(receive) || timer.async_wait(asio::use_awaitable));
  if (outcome.index() == 1) {
    owing.settle();
    session.pending_reply->clear();
    co_return Reply::fail("Timeout (" + duration_text(timings.rpc) + ") esperando respuesta MQTT para '" + method +
                          "'");
  }
  auto [closed, delivery] = std::get<0>(std::move(outcome));
  if (closed) co_return Reply::fail("Canal de respuesta MQTT cerrado");
  // Closed or broken under the call: its answer, should it come, is dropped.
  if (delivery.is_error) co_return Reply::fail(delivery.text);
  owing.settle();
  co_return parse_reply(delivery.text);
}
