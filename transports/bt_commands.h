#pragma once
// Bluetooth LE: scan, connect, disconnect and JSON-RPC on the GATT service.

#include "core/arg_types.h"
#include "core/reply.h"
#include "transports/bt_state.h"

#include <asio/awaitable.hpp>

#include <string>

asio::awaitable<Reply> list_bt_devices(BtState& state);
asio::awaitable<Reply> bt_connect(BtState& state, NameText address);
asio::awaitable<Reply> bt_disconnect(BtState& state);
asio::awaitable<Reply> bt_rpc(BtState& state, std::string method, Json params);
