#pragma once
// For tests: a pseudo-terminal pair whose far end plays a Halvin on a serial
// line. It answers function 4 requests as a Modbus RTU server (or stays
// silent, answers an exception, or spoils the reply's CRC), may pause in the
// middle of a reply, records every request frame, and reads the line settings
// and the exclusive mode that the near end's opener applied.

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern "C" int ioctl(int fd, unsigned long request, ...);

namespace rtu_test {

inline std::uint16_t crc16(const std::string& bytes) {
  std::uint16_t crc = 0xFFFF;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}

inline std::string with_crc(std::string frame) {
  auto crc = crc16(frame);
  frame += static_cast<char>(crc & 0xff);
  frame += static_cast<char>(crc >> 8);
  return frame;
}

class Responder {
 public:
  enum class Mode { answer, silent, exception, bad_crc };

  explicit Responder(Mode mode, std::uint8_t exception_code = 2) : mode_(mode), exception_code_(exception_code) {
    // Not openpty(): <pty.h> brings <termios.h>, which clashes with termios2.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) throw std::runtime_error("no pseudo-terminal");
    path_ = ::ptsname(master_);
    // Held open so that the master end never sees a hang-up between sessions.
    slave_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY);
    thread_ = std::thread([this] { serve(); });
  }
  ~Responder() {
    stop_ = true;
    thread_.join();
    ::close(master_);
    ::close(slave_);
  }

  const std::string& path() const { return path_; }

  std::vector<std::string> requests() {
    std::lock_guard guard(mutex_);
    return requests_;
  }

  // From now on, replies go out in two pieces this far apart.
  void pause_mid_reply(std::chrono::milliseconds pause) { pause_ms_ = static_cast<int>(pause.count()); }

  // Whether the terminal refuses further opens: exclusive mode outlives a
  // closed descriptor while this responder still holds the terminal open.
  bool exclusive() const {
    int set = 0;
    ::ioctl(slave_, TIOCGEXCL, &set);
    return set != 0;
  }

  // The line settings of the terminal, as its far end sees them.
  termios2 line() const {
    termios2 settings{};
    ::ioctl(master_, TCGETS2, &settings);
    return settings;
  }

 private:
  static constexpr std::size_t kRequestSize = 8;  // unit, function, address, quantity, CRC

  void serve() {
    std::string pending;
    while (!stop_) {
      pollfd ready{master_, POLLIN, 0};
      if (::poll(&ready, 1, 20) <= 0 || !(ready.revents & POLLIN)) continue;
      char buffer[256];
      ssize_t got = ::read(master_, buffer, sizeof buffer);
      if (got <= 0) continue;
      pending.append(buffer, static_cast<std::size_t>(got));
      while (pending.size() >= kRequestSize) {
        std::string request = pending.substr(0, kRequestSize);
        pending.erase(0, kRequestSize);
        {
          std::lock_guard guard(mutex_);
          requests_.push_back(request);
        }
        answer(request);
      }
    }
  }

  void answer(const std::string& request) {
    if (mode_ == Mode::silent || with_crc(request.substr(0, 6)) != request) return;
    std::string reply = mode_ == Mode::exception
                            ? std::string{request[0], static_cast<char>(request[1] | 0x80), static_cast<char>(exception_code_)}
                            : std::string{request[0], request[1], 2, 0x13, static_cast<char>(0x8B)};
    reply = with_crc(reply);
    if (mode_ == Mode::bad_crc) reply.back() ^= 0x5A;
    if (int pause = pause_ms_) {
      send(reply.substr(0, 3));
      std::this_thread::sleep_for(std::chrono::milliseconds(pause));
      send(reply.substr(3));
    } else {
      send(reply);
    }
  }

  void send(const std::string& bytes) {
    if (::write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      throw std::runtime_error("short write on the pseudo-terminal");
  }

  Mode mode_;
  std::uint8_t exception_code_;
  std::atomic<int> pause_ms_{0};
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
};

}  // namespace rtu_test
