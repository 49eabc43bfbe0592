#pragma once
// Firmware update: from a file through the local image server, from a URL,
// its status, the packaged image, and the legacy path over Modbus TCP.

#include "core/arg_types.h"
#include "core/event_sink.h"
#include "core/reply.h"
#include "device/rtu_http.h"

#include <asio/awaitable.hpp>

#include <string>

asio::awaitable<Reply> rtu_ota_from_file(RtuHttp& http, EventSink& events, NameText host,
                                         std::string token, Bytes fileBytes, NameText fileName);
asio::awaitable<Reply> rtu_ota_from_url(RtuHttp& http, NameText host, std::string token, NameText url);
asio::awaitable<Reply> rtu_get_ota_status(RtuHttp& http, NameText host, std::string token);
asio::awaitable<Reply> rtu_read_build_bin();
// Ends the serving of an update from a file or legacy update, once the page
// has told its outcome: nothing new is served after that, while a transfer
// in progress finishes within the serving's limit (the device's status, not
// the page, says whether it still downloads).
asio::awaitable<Reply> rtu_ota_end_serving();
asio::awaitable<Reply> rtu_check_legacy_version(NameText host);
asio::awaitable<Reply> rtu_ota_legacy(EventSink& events, NameText host, Bytes fileBytes);
