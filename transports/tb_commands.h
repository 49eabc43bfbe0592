#pragma once
// The device's RPC through a ThingsBoard server.

#include "core/arg_types.h"
#include "core/reply.h"
#include "device/rtu_http.h"

#include <asio/awaitable.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// How long the calls wait for the server: a two-way call the device's
// time-out plus `reply_margin`, a one-way call `oneway`. The program keeps
// these; tests shorten them.
struct TbTimings {
  std::chrono::milliseconds reply_margin = std::chrono::seconds(5);
  std::chrono::milliseconds oneway = std::chrono::seconds(15);
};
TbTimings& tb_timings();

asio::awaitable<Reply> tb_login(RtuHttp& http, NameText server, std::string username, std::string password);
asio::awaitable<Reply> tb_rpc_twoway(RtuHttp& http, NameText server, NameText deviceId, std::string jwt,
                                     std::string method, Json params, std::optional<std::uint64_t> timeoutMs);
asio::awaitable<Reply> tb_rpc_oneway(RtuHttp& http, NameText server, NameText deviceId, std::string jwt,
                                     std::string method, Json params);
