// Placeholder bodies until this group of commands is written.
#include "transports/mqtt_commands.h"

#include "app/not_built.h"

asio::awaitable<Reply> mqtt_connect(MqttState& /*state*/, std::string /*host*/, std::uint16_t /*port*/, std::string /*topic*/, std::string /*username*/, std::string /*password*/) { co_return not_built("mqtt_connect"); }
asio::awaitable<Reply> mqtt_disconnect(MqttState& /*state*/) { co_return not_built("mqtt_disconnect"); }
asio::awaitable<Reply> mqtt_rpc(MqttState& /*state*/, std::string /*method*/, Json /*params*/) { co_return not_built("mqtt_rpc"); }
