#pragma once
// One broker connection on libmosquitto with its own event-loop thread.
// The loop never reconnects: the first error ends it for good, and it is
// reported to the connect wait or to the RPC that waits at that moment.

#include "transports/mqtt_reply.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

class MqttGuard;
class OwedAnswers;
struct mosquitto;
struct mosquitto_message;

struct MqttSettings {
  std::string host;  // already normalised
  std::uint16_t port = 0;
  std::string client_id;
  std::string username;  // no credentials when empty
  std::string password;
  std::string subscription;  // filter subscribed at QoS 0 once accepted
  std::chrono::milliseconds connect_timeout{5000};
  std::chrono::seconds keep_alive{30};
};

// Both directions: a packet over this size is a connection error.
inline constexpr std::size_t mqtt_packet_limit = 10240;

// Size of a PUBLISH packet on the wire.
std::size_t mqtt_publish_packet_size(std::size_t topic_bytes, std::size_t payload_bytes, int qos);

class MqttConnection : public std::enable_shared_from_this<MqttConnection> {
 public:
  // Creates the client with the subscription queued; the library's text on refusal.
  static std::variant<std::shared_ptr<MqttConnection>, std::string> create(MqttSettings settings);
  ~MqttConnection();
  MqttConnection(const MqttConnection&) = delete;
  MqttConnection& operator=(const MqttConnection&) = delete;

  // Starts the event loop; it reports the broker's answer once over `report`.
  // Each message is an answer of `device`: `owed` tells whose.
  void start(std::shared_ptr<MqttReplySlot> pending_reply, std::shared_ptr<MqttReportChannel> report,
             std::shared_ptr<OwedAnswers> owed, std::string device);
  // Queues a QoS 1 publish without retain; the library's text when refused.
  std::optional<std::string> publish(const std::string& topic, const std::string& payload);
  // Why the event loop has ended, once it has.
  std::optional<std::string> ended();
  // Queues a DISCONNECT (a refusal is of no interest) and stops the loop, so
  // that a waiting RPC is not told of a disconnection it asked for.
  void disconnect();
  // Ends the event loop at its next turn, without waiting for it.
  void stop();

 private:
  explicit MqttConnection(MqttSettings settings);
  void run();
  // The text of an error that the client's loop returned.
  std::string connection_error(int code, int system_error) const;
  void end_with(const std::string& error);
  void fail_later(std::string error);
  std::string take_failure();
  void on_connect(int result);
  void on_disconnect(int result);
  void on_message(const mosquitto_message& message);

  MqttSettings settings_;
  mosquitto* mosq_ = nullptr;
  std::unique_ptr<MqttGuard> guard_;  // loop thread only

  // Guards the handle's life against other threads' requests.
  std::mutex handle_mutex_;
  // Once the loop has ended: why, for every later request to name.
  std::optional<std::string> ended_;

  std::mutex failure_mutex_;
  std::string failure_;  // set by callbacks and publishers, read by the loop

  std::atomic<bool> stopping_{false};
  bool accepted_ = false;    // loop thread only
  int disconnect_code_ = 0;  // loop thread only
  std::shared_ptr<MqttReplySlot> pending_reply_;
  std::shared_ptr<MqttReportChannel> report_;
  std::shared_ptr<OwedAnswers> owed_;
  std::string device_;
};
