#pragma once
// For tests: an update's answer, after which the serving that goes on
// listening is ended, so that the test's runtime runs dry; and the state of
// a serving's sockets, read off the system's table, since a connection that
// probed them would be served.

#include "core/reply.h"
#include "device/ota_update.h"

#include <asio/awaitable.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

inline asio::awaitable<Reply> answer_then_end_serving(asio::awaitable<Reply> update) {
  Reply reply = co_await std::move(update);
  end_serving();
  co_return reply;
}

// TCP states in /proc/net/tcp.
constexpr int kEstablished = 0x01;
constexpr int kListening = 0x0A;

// How many IPv4 sockets whose own port is `port` are in `state` now.
inline int sockets_in_state(int port, int state) {
  char wanted[16];
  std::snprintf(wanted, sizeof wanted, ":%04X %02X", port, state);
  std::ifstream table("/proc/net/tcp");
  std::string line;
  int found = 0;
  // "sl local_address rem_address st ...": the local address, then the state after the remote one.
  while (std::getline(table, line)) {
    auto local_port = line.find(':', line.find(':') + 1);
    auto remote_end = line.find(' ', line.find(':', local_port + 1));
    if (local_port == std::string::npos || remote_end == std::string::npos) continue;
    std::string key = line.substr(local_port, 5) + line.substr(remote_end, 3);
    found += key == wanted;
  }
  return found;
}

// Whether a socket still listens on `port`, once it has stopped or 2 s have passed.
inline bool still_listening(int port) {
  for (int i = 0; i < 40; ++i) {
    if (sockets_in_state(port, kListening) == 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}
