#pragma once
// For tests: the device's side of an image download, over plain blocking
// sockets on loopback, with the ways a real download goes wrong.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// The port of "http://{ip}:{port}/{name}".
inline int url_port(const std::string& url) {
  auto colon = url.find(':', 7);
  return std::stoi(url.substr(colon + 1));
}

// A socket connected to ip:port; `receive_buffer` > 0 keeps the window small so
// that the server's writes block early.
inline int connect_loopback(const std::string& ip, int port, int receive_buffer = 0) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (receive_buffer > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
  timeval limit{10, 0};  // no test waits forever on a silent server
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  ::inet_pton(AF_INET, ip.c_str(), &address.sin_addr);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Sends the request in parts, a pause between them; no part at all closes the
// sending side at once. Answers every byte received until the server closes.
inline std::string download(const std::string& ip, int port, const std::vector<std::string>& request_parts) {
  int fd = connect_loopback(ip, port);
  if (fd < 0) return {};
  for (std::size_t i = 0; i < request_parts.size(); ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::send(fd, request_parts[i].data(), request_parts[i].size(), MSG_NOSIGNAL);
  }
  if (request_parts.empty()) ::shutdown(fd, SHUT_WR);
  std::string received;
  char buffer[65536];
  ssize_t n;
  while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) received.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return received;
}

inline std::string download(const std::string& ip, int port) {
  return download(ip, port, {"GET /firmware.bin HTTP/1.1\r\nHost: device\r\n\r\n"});
}

// Asks for the image and takes the response head and at least `body_bytes` of
// the image. Answers the connection, left open, or -1 when the server did not
// give that much.
inline int download_part(const std::string& ip, int port, std::size_t body_bytes) {
  int fd = connect_loopback(ip, port, 4096);
  if (fd < 0) return -1;
  std::string request = "GET / HTTP/1.1\r\n\r\n", received;
  ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  char buffer[1024];
  ssize_t n;
  auto enough = [&] {
    auto head_end = received.find("\r\n\r\n");
    return head_end != std::string::npos && received.size() >= head_end + 4 + body_bytes;
  };
  while (!enough() && (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
    received.append(buffer, static_cast<std::size_t>(n));
  if (enough()) return fd;
  ::close(fd);
  return -1;
}

// Drops the connection with a reset, as a device whose download broke.
inline void reset_connection(int fd) {
  if (fd < 0) return;
  linger reset{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  ::close(fd);
}

// Asks for the image, takes the response head and `body_bytes` of the image,
// then resets the connection.
inline void download_then_break(const std::string& ip, int port, std::size_t body_bytes = 0) {
  reset_connection(download_part(ip, port, body_bytes));
}
