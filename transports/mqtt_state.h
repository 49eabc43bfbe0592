#pragma once
// The MQTT session kept between commands: at most one, behind an
// asynchronous mutex that is only held for short steps.

#include "core/async_mutex.h"
#include "transports/link_closure.h"
#include "transports/owed_answers.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

class MqttConnection;
struct MqttReplySlot;

struct MqttTimings {
  // Opening TCP and exchanging CONNECT/CONNACK, inside the event loop.
  std::chrono::milliseconds connect_timeout = std::chrono::seconds(5);
  // A ping is due when the client has sent nothing for this long; a broker
  // that leaves it unanswered ends the session. The library takes 5 s at least.
  std::chrono::seconds keep_alive{30};
  // How long mqtt_connect waits for the event loop's report.
  std::chrono::milliseconds connect_wait = std::chrono::seconds(8);
  // How long one RPC waits for its reply, counted from its publish.
  std::chrono::milliseconds rpc = std::chrono::seconds(15);
};

struct MqttSession {
  std::string topic;  // as given, not trimmed
  std::string device;  // broker host, port and topic: whose answers these are
  std::shared_ptr<MqttConnection> client;
  std::shared_ptr<MqttReplySlot> pending_reply;
  std::shared_ptr<AsyncMutex> rpc_lock;
  // Closed with the session: the calls waiting on it end at once.
  std::shared_ptr<LinkClosure> closure;
};

struct MqttState {
  AsyncMutex lock;
  std::optional<MqttSession> session;
  // Connects on their way; closed only under `lock`, where they are stored.
  LinkAttempts connecting;
  // Every session's requests that the devices have not answered yet.
  std::shared_ptr<OwedAnswers> owed = std::make_shared<OwedAnswers>();
  MqttTimings timings;
};
