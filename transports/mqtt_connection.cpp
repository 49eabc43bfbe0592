#include "transports/mqtt_connection.h"

#include "transports/libmosquitto.h"
#include "transports/mqtt_guard.h"
#include "transports/owed_answers.h"

#include <netdb.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <thread>

namespace {

// How long one turn of the loop may sleep: bounds how late a stop is seen.
constexpr int loop_turn_ms = 100;

std::string error_text(int code, int system_error) {
  switch (code) {
    case MOSQ_ERR_ERRNO: return std::strerror(system_error);
    case MOSQ_ERR_EAI: return gai_strerror(system_error);
    // The library has no text of its own for this one.
    case MOSQ_ERR_KEEPALIVE: return "Keep-alive timed out: the broker did not answer a ping.";
    default: return libmosquitto().strerror(code);
  }
}

std::string oversize_text(const char* direction, std::size_t bytes) {
  return oversize_packet_text(direction, bytes, mqtt_packet_limit);
}

// A packet on the wire: type byte, remaining length, then that many bytes.
std::size_t packet_size(std::size_t remaining) {
  std::size_t length_bytes = 1;
  for (std::size_t n = remaining; n >= 128; n /= 128) ++length_bytes;
  return 1 + length_bytes + remaining;
}

// Each text goes with its two-byte length.
std::size_t connect_packet_size(const MqttSettings& settings) {
  constexpr std::size_t fixed = 10;  // protocol name and level, flags, keep-alive
  std::size_t credentials = settings.username.empty() ? 0 : 4 + settings.username.size() + settings.password.size();
  return packet_size(fixed + 2 + settings.client_id.size() + credentials);
}

// One filter: packet id, the filter, its QoS byte.
std::size_t subscribe_packet_size(const std::string& filter) { return packet_size(2 + 2 + filter.size() + 1); }

}  // namespace

std::size_t mqtt_publish_packet_size(std::size_t topic_bytes, std::size_t payload_bytes, int qos) {
  return packet_size(2 + topic_bytes + (qos > 0 ? 2 : 0) + payload_bytes);
}

std::variant<std::shared_ptr<MqttConnection>, std::string> MqttConnection::create(MqttSettings settings) {
  try {
    libmosquitto();
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
  if (int code = libmosquitto().validate_utf8(settings.subscription.data(), static_cast<int>(settings.subscription.size()));
      code != MOSQ_ERR_SUCCESS)
    return error_text(code, 0);
  // The limit holds for every packet sent: these two are refused before any connection is opened.
  for (std::size_t bytes : {connect_packet_size(settings), subscribe_packet_size(settings.subscription)})
    if (bytes > mqtt_packet_limit) return oversize_text("Outgoing", bytes);
  std::shared_ptr<MqttConnection> connection(new MqttConnection(std::move(settings)));
  if (!connection->mosq_) return error_text(errno == ENOMEM ? MOSQ_ERR_NOMEM : MOSQ_ERR_INVAL, 0);
  return connection;
}

MqttConnection::MqttConnection(MqttSettings settings) : settings_(std::move(settings)) {
  const LibMosquitto& lib = libmosquitto();
  mosq_ = lib.create(settings_.client_id.c_str(), true, this);
  if (!mosq_) return;
  lib.threaded_set(mosq_, true);
  lib.int_option(mosq_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
  if (!settings_.username.empty())
    lib.username_pw_set(mosq_, settings_.username.c_str(), settings_.password.c_str());
  lib.connect_callback_set(mosq_, [](mosquitto*, void* self, int result) {
    static_cast<MqttConnection*>(self)->on_connect(result);
  });
  lib.disconnect_callback_set(mosq_, [](mosquitto*, void* self, int result) {
    static_cast<MqttConnection*>(self)->on_disconnect(result);
  });
  lib.message_callback_set(mosq_, [](mosquitto*, void* self, const mosquitto_message* message) {
    static_cast<MqttConnection*>(self)->on_message(*message);
  });
}

MqttConnection::~MqttConnection() {
  if (mosq_) libmosquitto().destroy(mosq_);
}

void MqttConnection::start(std::shared_ptr<MqttReplySlot> pending_reply, std::shared_ptr<MqttReportChannel> report,
                           std::shared_ptr<OwedAnswers> owed, std::string device) {
  pending_reply_ = std::move(pending_reply);
  report_ = std::move(report);
  owed_ = std::move(owed);
  device_ = std::move(device);
  std::thread([self = shared_from_this()] { self->run(); }).detach();
}

std::optional<std::string> MqttConnection::publish(const std::string& topic, const std::string& payload) {
  std::lock_guard guard(handle_mutex_);
  if (ended_) return *ended_;
  if (std::size_t bytes = mqtt_publish_packet_size(topic.size(), payload.size(), 1); bytes > mqtt_packet_limit) {
    // A bad topic is refused at once, as always; the size only breaks the connection.
    if (int code = libmosquitto().pub_topic_check2(topic.data(), topic.size()); code != MOSQ_ERR_SUCCESS)
      return error_text(code, 0);
    fail_later(oversize_text("Outgoing", bytes));
    return std::nullopt;
  }
  int code = libmosquitto().publish(mosq_, nullptr, topic.c_str(), static_cast<int>(payload.size()), payload.data(), 1,
                               false);
  if (code != MOSQ_ERR_SUCCESS) return error_text(code, errno);
  return std::nullopt;
}

std::optional<std::string> MqttConnection::ended() {
  std::lock_guard guard(handle_mutex_);
  return ended_;
}

void MqttConnection::disconnect() {
  stopping_ = true;
  std::lock_guard guard(handle_mutex_);
  if (!ended_) libmosquitto().disconnect(mosq_);
}

void MqttConnection::stop() { stopping_ = true; }

void MqttConnection::run() {
  std::string error;
  if (int code = libmosquitto().connect_async(mosq_, settings_.host.c_str(), settings_.port,
                                         static_cast<int>(settings_.keep_alive.count()));
      code != MOSQ_ERR_SUCCESS)
    error = error_text(code, errno);
  else
    // Taken over before the first read: every incoming packet passes the guard.
    guard_ = std::make_unique<MqttGuard>(libmosquitto().socket(mosq_), mqtt_packet_limit);
  const auto deadline = std::chrono::steady_clock::now() + settings_.connect_timeout;
  while (error.empty() && !stopping_) {
    int code = libmosquitto().loop(mosq_, loop_turn_ms, 1);
    int system_error = errno;
    error = take_failure();
    if (error.empty() && code != MOSQ_ERR_SUCCESS) error = connection_error(code, system_error);
    if (error.empty() && !accepted_ && std::chrono::steady_clock::now() >= deadline) error = std::strerror(ETIMEDOUT);
  }
  {
    // Ended before the waiting call hears of it, so that its next call is
    // refused at the publish instead of queued on a dead connection, and
    // told why even when no call waited as the connection broke.
    std::lock_guard guard(handle_mutex_);
    ended_ = error.empty() ? error_text(MOSQ_ERR_NO_CONN, 0) : error;
    libmosquitto().destroy(std::exchange(mosq_, nullptr));
  }
  guard_.reset();
  if (!stopping_) end_with(error);
  // An attempt that ends without a report closes the channel instead.
  if (report_) report_->close();
}

std::string MqttConnection::connection_error(int code, int system_error) const {
  // The guard knows why it ended the stream; the client only saw it end.
  if (std::string why = guard_ ? guard_->failure() : std::string(); !why.empty()) return why;
  return error_text(disconnect_code_ != MOSQ_ERR_SUCCESS ? disconnect_code_ : code, system_error);
}

void MqttConnection::end_with(const std::string& error) {
  if (auto report = std::exchange(report_, nullptr)) report->try_send(asio::error_code{}, error);
  pending_reply_->deliver({true, "MQTT desconectado: " + error});
}

void MqttConnection::fail_later(std::string error) {
  std::lock_guard guard(failure_mutex_);
  if (failure_.empty()) failure_ = std::move(error);
}

std::string MqttConnection::take_failure() {
  std::lock_guard guard(failure_mutex_);
  return std::exchange(failure_, {});
}

void MqttConnection::on_connect(int result) {
  if (result != 0) {
    fail_later(libmosquitto().connack_string(result));
    return;
  }
  accepted_ = true;
  // Subscribed before the acceptance is reported, so no RPC can publish
  // ahead of it; a broker that refuses it only shows as RPC time-outs.
  libmosquitto().subscribe(mosq_, nullptr, settings_.subscription.c_str(), 0);
  if (auto report = std::exchange(report_, nullptr)) report->try_send(asio::error_code{}, std::nullopt);
}

void MqttConnection::on_disconnect(int result) { disconnect_code_ = result; }

void MqttConnection::on_message(const mosquitto_message& message) {
  std::size_t bytes = mqtt_publish_packet_size(std::strlen(message.topic), message.payloadlen, message.qos);
  if (bytes > mqtt_packet_limit) {
    fail_later(oversize_text("Incoming", bytes));
    return;
  }
  {
    // Whatever follows a fatal packet in the same read is not a reply.
    std::lock_guard guard(failure_mutex_);
    if (!failure_.empty()) return;
  }
  // A link being closed passes nothing on: the next link to the device may
  // see the same answer, and it must be counted once.
  if (stopping_) return;
  // A retained message is sent for the subscription, not as an answer.
  if (!message.retain && owed_->drop_answer(device_)) return;
  pending_reply_->deliver({false, std::string(static_cast<const char*>(message.payload), message.payloadlen)});
}
