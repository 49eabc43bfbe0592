#pragma once
// For tests: the process's own loopback address for its peers (brokers,
// listeners), a free TCP port on it, and whether something listens on one.

#include "sim/own_loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>

inline const std::string& peer_host() { return own_loopback("peers", {}); }

inline sockaddr_in loopback_address(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  ::inet_pton(AF_INET, peer_host().c_str(), &address.sin_addr);
  address.sin_port = htons(port);
  return address;
}

// A TCP socket bound to a free port of the loopback address, which goes to `port`.
inline int bound_loopback_socket(std::uint16_t& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback_address(0);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

inline std::uint16_t free_loopback_port() {
  std::uint16_t port = 0;
  ::close(bound_loopback_socket(port));
  return port;
}

inline bool loopback_port_open(std::uint16_t port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback_address(port);
  bool open = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return open;
}
