#pragma once
// The device's RPC through a ThingsBoard server.

#include "core/arg_types.h"
#include "core/reply.h"
#include "device/rtu_http.h"

#include <asio/awaitable.hpp>

#include <cstdint>
#include <optional>
#include <string>

asio::awaitable<Reply> tb_login(RtuHttp& http, NameText server, std::string username, std::string password);
asio::awaitable<Reply> tb_rpc_twoway(RtuHttp& http, NameText server, NameText deviceId, std::string jwt,
                                     std::string method, Json params, std::optional<std::uint64_t> timeoutMs);
asio::awaitable<Reply> tb_rpc_oneway(RtuHttp& http, NameText server, NameText deviceId, std::string jwt,
                                     std::string method, Json params);
