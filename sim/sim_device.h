#pragma once
// Starts the simulated Halvin device (sim/halvin) as a child process on a
// loopback address for one test, talks to its /__sim/ controls, and kills it
// when it goes out of scope.

#include "sim/own_loopback.h"

#include <nlohmann/json.hpp>

#include <string>
#include <sys/types.h>
#include <vector>

class SimDevice {
 public:
  // `host`: the test's own address, own_loopback(). Port 0: any free port.
  // Extra arguments start other services: "--modbus",
  // "--mqtt", "127.0.0.1:1883", "--topic", "t", ...; "--tls-cert", PEM serves HTTPS.
  // Throws std::runtime_error when the device does not come up within 10 s.
  explicit SimDevice(std::string host, std::string password = "admin", std::vector<std::string> extra_args = {},
                     int port = 0);
  ~SimDevice();
  SimDevice(const SimDevice&) = delete;
  SimDevice& operator=(const SimDevice&) = delete;

  const std::string& host() const { return host_; }
  int port() const { return port_; }
  // "host:port", as the commands take it.
  std::string address() const { return host_ + ":" + std::to_string(port_); }

  // Recorded API requests: {method, path, time, peer (the client's port),
  // headers [[name, value]], body, body_b64, has_body}, oldest first.
  nlohmann::json requests() const;
  void clear_requests() const;
  nlohmann::json state() const;
  std::string token() const;
  // {"reply": {"status", "body"}, "count"}, {"silent": true}, {"redirect": n|null}, {"password": p}.
  void behave(const nlohmann::json& behaviour) const;
  void reset() const;
  // How the next firmware update's download reads the served image, e.g.
  // {"rate": 20000, "pause": {"at": 80000, "ms": 7000}, "end": "reset"}
  // (sim/README.md lists every member); {} ends a script not used yet.
  void script_download(const nlohmann::json& script) const;
  void close_listener() const;
  // Any other /__sim/ control, such as those of the Modbus and firmware services.
  nlohmann::json control(const char* method, const std::string& path, const std::string& body = {}) const;

 private:
  std::string host_;
  std::string scheme_ = "http";
  int port_ = 0;
  pid_t pid_ = -1;
};
