#pragma once
// The short-lived HTTP server that hands a firmware image to the device: one
// image, one connection at a time, at most four connections, whatever the
// request, until one transfer completes, the time is up or it is stopped.

#include "core/arg_types.h"
#include "core/event_sink.h"

#include <asio/awaitable.hpp>
#include <asio/ip/tcp.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

// How long the device has to download the image: 360 s in the program; tests
// shorten it.
std::chrono::steady_clock::duration& serve_limit();

struct OtaListener {
  asio::ip::tcp::acceptor acceptor;
  std::string url;  // "http://{ip}:{port}/{file name}"
};

struct ServeOutcome {
  enum class Kind { completed, failed, timed_out, stopped };
  Kind kind;
  std::string error;  // the last connection's error, when failed
};

// The local IPv4 address the system would use to reach `host` (blocking; the
// name look-up included).
std::optional<std::string> local_ip_towards(const std::string& host, std::string& error);

// Listens on an ephemeral port of `ip`; the device may connect from now on.
std::optional<OtaListener> start_ota_server(const asio::any_io_executor& executor, const std::string& ip,
                                            const std::string& file_name, std::string& error);

// Ends a serving from any thread, at once: the serving, whether it runs
// already or starts later, closes its listener and connection and ends as
// stopped.
class ServingStop {
 public:
  explicit ServingStop(const asio::any_io_executor& executor);
  ~ServingStop();
  ServingStop(const ServingStop&) = delete;
  ServingStop& operator=(const ServingStop&) = delete;

  void request();
  // Completes once a stop was requested (for the serving itself).
  asio::awaitable<void> requested();

 private:
  struct Bell;
  std::unique_ptr<Bell> bell_;
};

// Serves `image` on `listener` within `limit`, emitting "ota-progress" per chunk.
// Once the whole image is written on a connection, the transfer completes
// when the device has acknowledged every byte or the connection ends in any
// way: a device may reset, or read at its own pace, as long as `limit` allows.
// The listener is closed when this returns.
asio::awaitable<ServeOutcome> serve_firmware_timeout(asio::ip::tcp::acceptor listener, Bytes image,
                                                     EventSink& events, ServingStop& stop,
                                                     std::chrono::steady_clock::duration limit = serve_limit());
