#include "transports/mqtt_guard.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// How much one direction may hold before its source is no longer read.
constexpr std::size_t flow_capacity = 65536;

bool transient(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

// Reads once: the bytes read, 0 for none yet, -1 when the socket closed
// (errno 0) or failed.
ssize_t read_some(int fd, char* buffer, std::size_t size) {
  ssize_t n = ::recv(fd, buffer, size, 0);
  if (n > 0) return n;
  if (n < 0 && transient(errno)) return 0;
  if (n == 0) errno = 0;
  return -1;
}

// Writes what the socket takes now; false when it failed.
bool write_some(int fd, std::string& pending) {
  ssize_t n = ::send(fd, pending.data(), pending.size(), MSG_NOSIGNAL);
  if (n < 0) return transient(errno);
  pending.erase(0, std::size_t(n));
  return true;
}

// The size of the packet whose fixed header starts at `start`, once the
// header is all there; 0 for a length that runs past its four bytes.
std::optional<std::size_t> packet_size(const std::string& bytes, std::size_t start) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    if (start + 1 + i >= bytes.size()) return std::nullopt;
    auto byte = static_cast<unsigned char>(bytes[start + 1 + i]);
    length |= std::size_t(byte & 0x7F) << (7 * i);
    if (!(byte & 0x80)) return 2 + i + length;
  }
  return 0;
}

}  // namespace

std::string oversize_packet_text(const char* direction, std::size_t bytes, std::size_t limit) {
  return std::string(direction) + " packet of " + std::to_string(bytes) + " bytes exceeds the limit of " +
         std::to_string(limit) + " bytes.";
}

MqttGuard::MqttGuard(int fd, std::size_t limit) : limit_(limit) {
  int pair[2];
  if (::pipe2(wake_, O_CLOEXEC) != 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pair) != 0) return;
  int broker = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  incoming_.from = outgoing_.to = broker;
  incoming_.to = outgoing_.from = pair[1];
  // The client reads until it would block, as on its own socket.
  bool taken = broker >= 0 && ::dup3(pair[0], fd, O_CLOEXEC) >= 0;
  ::close(pair[0]);
  if (!taken) return;
  ::fcntl(broker, F_SETFL, ::fcntl(broker, F_GETFL) | O_NONBLOCK);
  relay_ = std::thread([this] { relay(); });
}

MqttGuard::~MqttGuard() {
  if (relay_.joinable()) {
    char stop = 0;
    (void)!::write(wake_[1], &stop, 1);
    relay_.join();
  }
  for (int fd : {incoming_.from, incoming_.to, wake_[0], wake_[1]})
    if (fd >= 0) ::close(fd);
}

std::string MqttGuard::failure() const {
  std::lock_guard guard(failure_mutex_);
  return failure_;
}

bool MqttGuard::wait(int fd, short events) const {
  pollfd fds[2] = {{fd, events, 0}, {wake_[0], POLLIN, 0}};
  while (::poll(fds, 2, -1) < 0)
    if (errno != EINTR) return false;
  return !fds[1].revents;
}

void MqttGuard::relay() {
  for (;;) {
    // Each side is read while its buffer has room and written while the other's holds bytes.
    auto events = [](const Flow& from, const Flow& into) {
      return short((from.pending.size() < flow_capacity ? POLLIN : 0) | (into.pending.empty() ? 0 : POLLOUT));
    };
    pollfd fds[3] = {{incoming_.from, events(incoming_, outgoing_), 0},
                     {outgoing_.from, events(outgoing_, incoming_), 0},
                     {wake_[0], POLLIN, 0}};
    if (::poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[2].revents) return;
    // A hang-up or an error is read too, so that it ends the relay instead of waking the poll again.
    constexpr short readable = POLLIN | POLLHUP | POLLERR;
    bool going = (!(fds[0].revents & POLLOUT) || write_broker()) && (!(fds[0].revents & readable) || read_broker()) &&
                 (!(fds[1].revents & POLLOUT) || write_some(incoming_.to, incoming_.pending)) &&
                 (!(fds[1].revents & readable) || read_client());
    if (!going) break;
  }
  finish();
}

void MqttGuard::finish() {
  while (!incoming_.pending.empty() && wait(incoming_.to, POLLOUT) && write_some(incoming_.to, incoming_.pending)) {
  }
  ::shutdown(incoming_.to, SHUT_WR);
}

bool MqttGuard::read_broker() {
  char buffer[16384];
  ssize_t n = read_some(incoming_.from, buffer, sizeof buffer);
  if (n < 0) {
    // A broker that closed is told by the client as it always has been.
    if (errno != 0) fail(std::strerror(errno));
    return false;
  }
  partial_.append(buffer, std::size_t(n));
  return pass_whole_packets();
}

bool MqttGuard::read_client() {
  char buffer[16384];
  ssize_t n = read_some(outgoing_.from, buffer, sizeof buffer);
  if (n < 0) return false;  // the client let its socket go
  outgoing_.pending.append(buffer, std::size_t(n));
  return true;
}

bool MqttGuard::write_broker() {
  return write_some(outgoing_.to, outgoing_.pending) || fail(std::strerror(errno));
}

bool MqttGuard::pass_whole_packets() {
  std::size_t start = 0;
  bool within = true;
  while (auto bytes = packet_size(partial_, start)) {
    if (*bytes == 0) {
      within = fail("Incoming packet with a malformed remaining length.");
      break;
    }
    if (*bytes > limit_) {
      within = fail(oversize_packet_text("Incoming", *bytes, limit_));
      break;
    }
    if (partial_.size() - start < *bytes) break;
    start += *bytes;
  }
  incoming_.pending.append(partial_, 0, start);
  partial_.erase(0, start);
  return within;
}

bool MqttGuard::fail(std::string why) {
  std::lock_guard guard(failure_mutex_);
  if (failure_.empty()) failure_ = std::move(why);
  return false;
}
