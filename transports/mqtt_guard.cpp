#include "transports/mqtt_guard.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Writes all of it, waiting while the socket is full (or still connecting).
bool send_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n > 0) {
      data += n;
      size -= std::size_t(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      pollfd ready{fd, POLLOUT, 0};
      ::poll(&ready, 1, -1);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string oversize_packet_text(const char* direction, std::size_t bytes, std::size_t limit) {
  return std::string(direction) + " packet of " + std::to_string(bytes) + " bytes exceeds the limit of " +
         std::to_string(limit) + " bytes.";
}

MqttGuard::MqttGuard(int fd, std::size_t limit, std::function<void(std::string)> fail)
    : limit_(limit), fail_(std::move(fail)) {
  int pair[2];
  if (::pipe2(wake_, O_CLOEXEC) != 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return;
  broker_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  // The client reads until it would block, as on its own socket.
  ::fcntl(pair[0], F_SETFL, O_NONBLOCK);
  if (broker_ < 0 || ::dup3(pair[0], fd, O_CLOEXEC) < 0) {
    ::close(pair[0]);
    ::close(pair[1]);
    return;
  }
  ::close(pair[0]);
  client_ = pair[1];
  relay_ = std::thread([this] { relay(); });
}

MqttGuard::~MqttGuard() {
  if (relay_.joinable()) {
    char stop = 0;
    (void)!::write(wake_[1], &stop, 1);
    relay_.join();
  }
  for (int fd : {broker_, client_, wake_[0], wake_[1]})
    if (fd >= 0) ::close(fd);
}

void MqttGuard::relay() {
  for (;;) {
    pollfd fds[3] = {{broker_, POLLIN, 0}, {client_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (::poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[2].revents) return;
    if (fds[0].revents && !from_broker()) break;
    if (fds[1].revents && !to_broker()) break;
  }
  // The client sees its connection end and reads the reported failure.
  ::shutdown(client_, SHUT_RDWR);
}

bool MqttGuard::from_broker() {
  char buffer[16384];
  ssize_t n = ::recv(broker_, buffer, sizeof buffer, 0);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
  if (n < 0) {
    fail_(std::strerror(errno));
    return false;
  }
  if (n == 0) return false;  // the broker closed: the client tells it as it always has
  for (ssize_t i = 0, packet_start = 0; i < n;) {
    if (payload_left_ > 0) {
      std::size_t skip = std::min<std::size_t>(payload_left_, std::size_t(n - i));
      payload_left_ -= skip;
      i += ssize_t(skip);
      continue;
    }
    auto byte = static_cast<unsigned char>(buffer[i++]);
    if (!in_length_) {  // the packet type
      packet_start = i - 1;
      in_length_ = true;
      length_ = length_bytes_ = 0;
      continue;
    }
    length_ |= std::size_t(byte & 0x7F) << (7 * length_bytes_++);
    if (byte & 0x80 && length_bytes_ < 4) continue;
    in_length_ = false;
    std::size_t packet = 1 + length_bytes_ + length_;
    if (packet > limit_ || byte & 0x80) {
      // The packets before it still reach the client.
      send_all(client_, buffer, std::size_t(packet_start));
      fail_(oversize_packet_text("Incoming", packet, limit_));
      return false;
    }
    payload_left_ = length_;
  }
  return send_all(client_, buffer, std::size_t(n));
}

bool MqttGuard::to_broker() {
  char buffer[16384];
  ssize_t n = ::recv(client_, buffer, sizeof buffer, 0);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
  if (n <= 0) return false;  // the client let its socket go
  if (send_all(broker_, buffer, std::size_t(n))) return true;
  fail_(std::strerror(errno));
  return false;
}
