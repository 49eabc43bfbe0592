#pragma once
// The short-lived HTTP server that hands a firmware image to the device: one
// image, one connection at a time, at most four connections, whatever the
// request, until one transfer completes or the time is up.

#include "core/arg_types.h"
#include "core/event_sink.h"

#include <asio/awaitable.hpp>
#include <asio/ip/tcp.hpp>

#include <chrono>
#include <optional>
#include <string>

// How long the device has to download the image: 360 s in the program; tests
// shorten it.
std::chrono::steady_clock::duration& serve_limit();

// Once the last byte is written, how long the device may go without taking
// any of what its connection still holds before the attempt counts as failed.
constexpr std::chrono::seconds kStallLimit{5};

struct OtaListener {
  asio::ip::tcp::acceptor acceptor;
  std::string url;  // "http://{ip}:{port}/{file name}"
};

struct ServeOutcome {
  enum class Kind { completed, failed, timed_out };
  Kind kind;
  std::string error;  // the last connection's error, when failed
};

// The local IPv4 address the system would use to reach `host` (blocking; the
// name look-up included).
std::optional<std::string> local_ip_towards(const std::string& host, std::string& error);

// Listens on an ephemeral port of `ip`; the device may connect from now on.
std::optional<OtaListener> start_ota_server(const asio::any_io_executor& executor, const std::string& ip,
                                            const std::string& file_name, std::string& error);

// Serves `image` on `listener` within `limit`, emitting "ota-progress" per chunk.
// A transfer completes once the device has acknowledged every byte; `stall`
// bounds its silence after the last write. The listener is closed when this returns.
asio::awaitable<ServeOutcome> serve_firmware_timeout(asio::ip::tcp::acceptor listener, Bytes image,
                                                     EventSink& events,
                                                     std::chrono::steady_clock::duration limit = serve_limit(),
                                                     std::chrono::steady_clock::duration stall = kStallLimit);
