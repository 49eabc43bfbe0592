/*
 * Gives each test name a random loopback address on which every requested TCP port can be bound at
 * the moment of the check, and caches that address per name for the rest of the process.
 */
#include "sim/own_loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <random>
#include <stdexcept>

namespace {

// Whether a TCP listener could take `port` on `address` right now.
bool bindable(const in_addr& address, std::uint16_t port) {
  // The probe socket is closed right after bind, so the answer holds only for that moment.
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr = address;
  at.sin_port = htons(port);
  bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
  ::close(fd);
  return free;
}

std::string draw(std::initializer_list<std::uint16_t> ports) {
  // Seeded once per process; draw is only reached under own_loopback's mutex.
  static std::mt19937 random{std::random_device{}()};
  // 127.1.0.1 to 127.254.255.254: clear of the fixed 127.0.0.x addresses.
  std::uniform_int_distribution<std::uint32_t> pick(0x7F010001, 0x7FFEFFFE);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::uint32_t drawn = pick(random);
    if ((drawn & 0xFF) == 0 || (drawn & 0xFF) == 0xFF) continue;
    in_addr address{htonl(drawn)};
    bool all = true;
    // Once one port fails, && short-circuits and the remaining ports are not probed.
    for (auto port : ports) all = all && bindable(address, port);
    // inet_ntoa's static buffer is copied into the returned std::string at once.
    if (all) return inet_ntoa(address);
  }
  throw std::runtime_error("no free loopback address");
}

}  // namespace

const std::string& own_loopback(const std::string& name, std::initializer_list<std::uint16_t> ports) {
  static std::mutex mutex;
  static std::map<std::string, std::string> drawn;
  std::lock_guard guard(mutex);
  auto found = drawn.find(name);
  // Ports matter only on a name's first call; later calls return the cached address whatever ports
  // they pass.
  if (found == drawn.end()) found = drawn.emplace(name, draw(ports)).first;
  // The reference stays valid, because std::map nodes never move and no entry is ever erased.
  return found->second;
}
