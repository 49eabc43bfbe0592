#pragma once
// JSON-RPC to the device through an MQTT broker.

#include "core/reply.h"
#include "transports/mqtt_state.h"

#include <asio/awaitable.hpp>

#include <cstdint>
#include <string>

asio::awaitable<Reply> mqtt_connect(MqttState& state, std::string host, std::uint16_t port,
                                    std::string topic, std::string username, std::string password);
asio::awaitable<Reply> mqtt_disconnect(MqttState& state);
asio::awaitable<Reply> mqtt_rpc(MqttState& state, std::string method, Json params);
