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
  std::string error;    // the last connection's error, when failed
  int connections = 0;  // the number of the connection that completed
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
  ServingStop();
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

// Serves `image` on `listener` until `deadline`, emitting "ota-progress" per
// chunk, one connection at a time, numbered from `first_connection`, four in
// all. Once the whole image is written on a connection, the transfer
// completes when the device has acknowledged every byte or the connection
// ends in any way: a device may reset, or read at its own pace, as long as
// the deadline allows. A completed serving leaves the listener open (the
// caller may serve a device that connects again); any other end closes it.
asio::awaitable<ServeOutcome> serve_firmware_timeout(asio::ip::tcp::acceptor& listener, const Bytes& image,
                                                     EventSink& events, ServingStop& stop,
                                                     std::chrono::steady_clock::time_point deadline,
                                                     int first_connection = 1);
