#pragma once
// An update through the local image server: find the local address facing the
// device, open the listener, tell the device the URL, serve the image.

#include "core/arg_types.h"
#include "core/event_sink.h"
#include "core/reply.h"

#include "device/ota_server.h"

#include <asio/awaitable.hpp>

#include <functional>
#include <optional>
#include <string>

// Hands the image URL to the device; an error text ends the update unserved.
using TellDevice = std::function<asio::awaitable<std::optional<std::string>>(const std::string& url)>;

// Null once a connection was written the whole image and the device took it
// or let go of it (only its own status says whether it kept it); then the
// serving goes on, within `limit` of its start, for a device that connects
// again. `timeout_text` when `limit` passes first. Starting one ends any other
// still serving, which then answers "Actualización reemplazada por una nueva"
// if it had not answered.
asio::awaitable<Reply> update_through_local_server(std::string host, std::string file_name, Bytes image,
                                                   EventSink& events, TellDevice tell, std::string timeout_text,
                                                   std::chrono::steady_clock::duration limit = serve_limit());

// Ends the serving still running or listening, if any, as a newer update
// would: its listener and every connection are closed at once.
void end_serving();

// Ends the serving still running or listening, if any, without cutting a
// transfer in progress (`ServingStop::drain`); an update that had not
// answered and whose transfers do not complete answers as a replaced one.
void drain_serving();
