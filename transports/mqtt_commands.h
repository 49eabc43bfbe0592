/*
 * Coroutines that connect, disconnect and call the device over MQTT on a shared MqttState.
 * Connecting ends any stored session first, and a call without a session fails.
 */
#pragma once
// JSON-RPC to the device through an MQTT broker.

#include "core/arg_types.h"
#include "core/reply.h"
#include "transports/mqtt_state.h"

#include <asio/awaitable.hpp>

#include <cstdint>
#include <string>

asio::awaitable<Reply> mqtt_connect(MqttState& state, NameText host, std::uint16_t port,
                                    NameText topic, NameText username, NameText password);
asio::awaitable<Reply> mqtt_disconnect(MqttState& state);
asio::awaitable<Reply> mqtt_rpc(MqttState& state, std::string method, Json params);
