#pragma once
// The short-lived HTTP server that hands a firmware image to the device: one
// image, whatever the request, to its connections side by side, at most four
// that asked for it, until the time is up or it is stopped.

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

// How long a connection has to send its request: 5 s in the program; tests
// shorten it.
std::chrono::steady_clock::duration& request_limit();

// How long the serving waits after an accept failed for lack of descriptors,
// having freed what it could: 100 ms in the program; tests shorten it.
std::chrono::steady_clock::duration& accept_pause();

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

// Ends a serving from any thread, whether it runs already or starts later.
class ServingStop {
 public:
  ServingStop();
  ~ServingStop();
  ServingStop(const ServingStop&) = delete;
  ServingStop& operator=(const ServingStop&) = delete;

  // At once: the serving closes its listener and every connection, and
  // answers stopped if it had not answered yet.
  void request();
  // Gently: the serving closes its listener and the connections that have
  // not asked; a transfer in progress goes on until it ends or the deadline
  // passes. Unless it had answered already, the serving answers completed
  // if such a transfer completes, else stopped (failed after the fourth
  // connection that asked).
  void drain();

  // Complete once the stop, or the drain, was requested (for the serving itself).
  asio::awaitable<void> requested();
  asio::awaitable<void> drain_requested();

 private:
  struct Bell;
  std::unique_ptr<Bell> stop_, drain_;
};

// Serves `image` on `listener` until `deadline`, every connection side by
// side: one that stops reading or never asks holds back no other. Only a
// connection that sent a request within `request_limit()` counts, numbered
// in the order they asked, four in all; one that did not is closed. An
// accept that fails for lack of descriptors counts for nothing: the
// connections that have not asked are closed to free some. Emits
// "ota-progress" per chunk of each connection.
// Answers once: completed when a connection was written the whole image and
// its device acknowledged every byte or the connection ended after that (a
// device may reset, or read at its own pace, as long as the deadline
// allows); failed when four connections that asked all failed; timed out;
// stopped. After a completed answer the serving goes on, for a device that
// connects again, until `deadline`, `stop`, or the end of its fourth
// connection or of the transfers a drain let finish; its end closes the
// listener and every connection.
asio::awaitable<ServeOutcome> serve_firmware_timeout(asio::ip::tcp::acceptor listener, Bytes image, EventSink events,
                                                     std::shared_ptr<ServingStop> stop,
                                                     std::chrono::steady_clock::time_point deadline);
