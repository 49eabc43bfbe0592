#pragma once
// Real peers for the MQTT tests: a mosquitto broker on a free port of the test's own loopback address,
// a second MQTT client that plays the device, and a broker on a bare socket
// for what mosquitto never does.

#include "transports/loopback_port.h"

#include <mosquitto.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace mqtt_test {

// mosquitto with "listener PORT HOST" on the process's own address and "persistence false".
class Broker {
 public:
  // `users`: user name and password pairs; none means anonymous clients are allowed.
  explicit Broker(std::vector<std::pair<std::string, std::string>> users = {}) : port_(free_loopback_port()) {
    char pattern[] = "/tmp/tamvik-mqtt-XXXXXX";
    dir_ = ::mkdtemp(pattern);
    std::ofstream conf(dir_ + "/mosquitto.conf");
    // Every packet is logged: tests wait for what the broker has done.
    conf << "listener " << port_ << " " << peer_host() << "\npersistence false\nlog_type all\n";
    if (users.empty()) {
      conf << "allow_anonymous true\n";
    } else {
      conf << "allow_anonymous false\npassword_file " << dir_ << "/passwd\n";
      std::ofstream(dir_ + "/passwd");
      for (auto& [user, password] : users)
        if (std::system(("mosquitto_passwd -b " + dir_ + "/passwd " + user + " " + password).c_str()) != 0)
          throw std::runtime_error("mosquitto_passwd failed");
    }
    conf.close();
    // The broker drops root for its own user, which must still read these.
    std::system(("chmod -R a+rX " + dir_).c_str());
    pid_ = ::fork();
    if (pid_ == 0) {
      std::freopen("/dev/null", "w", stdout);
      std::freopen((dir_ + "/broker.log").c_str(), "w", stderr);
      ::execl("/usr/sbin/mosquitto", "mosquitto", "-c", (dir_ + "/mosquitto.conf").c_str(), nullptr);
      ::_exit(127);
    }
    for (int i = 0; i < 100 && !loopback_port_open(port_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!loopback_port_open(port_)) throw std::runtime_error("mosquitto did not start");
  }
  ~Broker() {
    stop();
    std::system(("rm -rf " + dir_).c_str());
  }
  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  std::uint16_t port() const { return port_; }

  // Waits up to 10 s until the broker's log tells that `count` of the
  // program's clients have left, by DISCONNECT or by closing the connection.
  bool clients_left(std::size_t count) {
    return logged(std::regex("Client tamvik-cfg-\\d+ (disconnected|closed its connection)\\."), count);
  }

  // Waits up to 10 s until the broker's log tells that it has taken `count`
  // subscriptions of the program's clients: messages published from then
  // on reach them.
  bool program_subscribed(std::size_t count) {
    return logged(std::regex("Sending SUBACK to tamvik-cfg-\\d+"), count);
  }

 private:
  bool logged(const std::regex& line, std::size_t count) {
    for (int i = 0; i < 500; ++i) {
      std::stringstream log;
      log << std::ifstream(dir_ + "/broker.log").rdbuf();
      const std::string text = log.str();
      if (static_cast<std::size_t>(std::distance(std::sregex_iterator(text.begin(), text.end(), line),
                                                 std::sregex_iterator())) >= count)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  std::uint16_t port_;
  std::string dir_;
  pid_t pid_ = -1;
};

// A client that plays the device: it records every request on `topic` and
// publishes what `answer` returns for it on "{topic}/response".
class Peer {
 public:
  using Answer = std::function<std::optional<std::string>(const std::string& request)>;

  Peer(std::uint16_t port, std::string topic, Answer answer) : topic_(std::move(topic)), answer_(std::move(answer)) {
    mosquitto_lib_init();
    mosq_ = mosquitto_new(nullptr, true, this);
    mosquitto_message_callback_set(mosq_, [](mosquitto*, void* self, const mosquitto_message* m) {
      static_cast<Peer*>(self)->on_request(std::string(static_cast<const char*>(m->payload), m->payloadlen));
    });
    mosquitto_publish_callback_set(mosq_, [](mosquitto*, void* self, int id) {
      auto* peer = static_cast<Peer*>(self);
      std::lock_guard guard(peer->mutex_);
      peer->acknowledged_.push_back(id);
      peer->changed_.notify_all();
    });
    mosquitto_subscribe_callback_set(mosq_, [](mosquitto*, void* self, int, int, const int*) {
      auto* peer = static_cast<Peer*>(self);
      std::lock_guard guard(peer->mutex_);
      peer->subscribed_ = true;
      peer->changed_.notify_all();
    });
    mosquitto_connect(mosq_, peer_host().c_str(), port, 30);
    mosquitto_subscribe(mosq_, nullptr, topic_.c_str(), 0);
    mosquitto_loop_start(mosq_);
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, std::chrono::seconds(5), [this] { return subscribed_; }))
      throw std::runtime_error("peer did not subscribe");
  }
  ~Peer() {
    mosquitto_disconnect(mosq_);
    mosquitto_loop_stop(mosq_, true);
    mosquitto_destroy(mosq_);
  }

  std::vector<std::string> requests() {
    std::lock_guard guard(mutex_);
    return requests_;
  }

  void publish(const std::string& topic, const std::string& payload) {
    mosquitto_publish(mosq_, nullptr, topic.c_str(), static_cast<int>(payload.size()), payload.data(), 0, false);
  }

  // Publishes a retained message at QoS 1; true once the broker has acknowledged it (up to 5 s).
  bool retain(const std::string& topic, const std::string& payload) {
    int id = 0;
    mosquitto_publish(mosq_, &id, topic.c_str(), static_cast<int>(payload.size()), payload.data(), 1, true);
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(5), [&] {
      return std::find(acknowledged_.begin(), acknowledged_.end(), id) != acknowledged_.end();
    });
  }

  // Waits up to `within` for `request` to have arrived; false when it did not.
  bool received(const std::string& request, std::chrono::milliseconds within = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, within, [&] {
      return std::find(requests_.begin(), requests_.end(), request) != requests_.end();
    });
  }

 private:
  void on_request(const std::string& request) {
    {
      std::lock_guard guard(mutex_);
      requests_.push_back(request);
      changed_.notify_all();
    }
    if (auto reply = answer_(request)) publish(topic_ + "/response", *reply);
  }

  std::string topic_;
  Answer answer_;
  mosquitto* mosq_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool subscribed_ = false;
  std::vector<std::string> requests_;
  std::vector<int> acknowledged_;  // message ids of publishes at QoS 1
};

// The bytes of MQTT packets, as a broker writes them.
inline std::string remaining_length(std::size_t length) {
  std::string bytes;
  do {
    bytes += static_cast<char>((length % 128) | (length >= 128 ? 0x80 : 0));
    length /= 128;
  } while (length > 0);
  return bytes;
}

// A PUBLISH at QoS 0.
inline std::string publish_packet(const std::string& topic, const std::string& payload) {
  std::string body = std::string{char(topic.size() >> 8), char(topic.size() & 0xFF)} + topic + payload;
  return "\x30" + remaining_length(body.size()) + body;
}

// A PUBLISH at QoS 0 of exactly `bytes` bytes on the wire, its payload padded.
inline std::string publish_packet_of(const std::string& topic, std::size_t bytes) {
  std::size_t payload = bytes - 1 - 2 - topic.size();
  payload -= remaining_length(payload + 2 + topic.size()).size();
  return publish_packet(topic, std::string(payload, 'x'));
}

// The most the kernel grows a TCP socket's send or receive buffer to:
// "/proc/sys/net/ipv4/tcp_wmem" or "tcp_rmem".
inline long tcp_buffer_max(const char* setting) {
  long least = 0, initial = 0, most = 0;
  std::ifstream(setting) >> least >> initial >> most;
  return most;
}

inline std::string puback_packet(unsigned id) { return {'\x40', '\x02', char(id >> 8), char(id & 0xFF)}; }

// A broker of the test's own on a bare socket, for what mosquitto never
// does. It takes connections one after the other: reads the CONNECT, answers
// it with `answer` (nothing when empty), hands the connection to `serve` and
// closes it when that returns.
class RawBroker {
 public:
  using Serve = std::function<void(RawBroker&, int connection)>;

  // Answers CONNACK accepted when `accept` is set; otherwise stays silent.
  explicit RawBroker(bool accept) : RawBroker(accept ? std::string("\x20\x02\x00\x00", 4) : std::string()) {}
  explicit RawBroker(std::string answer, Serve serve = &RawBroker::hold)
      : answer_(std::move(answer)), serve_(std::move(serve)) {
    listener_ = bound_loopback_socket(port_);
    ::listen(listener_, 4);
    thread_ = std::thread([this] { accept_all(); });
  }
  ~RawBroker() {
    {
      std::lock_guard guard(mutex_);
      ending_ = true;
      if (connection_ >= 0) ::shutdown(connection_, SHUT_RDWR);  // ends a read in `serve`
      changed_.notify_all();
    }
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
  }
  std::uint16_t port() const { return port_; }

  // The last CONNECT packet's bytes after the fixed header, once one has arrived.
  std::string connect_packet() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(5), [this] { return got_; });
    return packet_;
  }

  // Connections accepted so far.
  std::size_t connections() {
    std::lock_guard guard(mutex_);
    return accepted_;
  }

  // Waits up to 10 s until `count` connections have been closed.
  bool closed(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return closed_ >= count; });
  }

  // Writes to the connection being served, from the test's thread.
  void send(const std::string& bytes) {
    std::lock_guard guard(mutex_);
    if (connection_ >= 0) ::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }

  // Bytes that arrived on the connection being served and were not read.
  int unread_bytes() {
    std::lock_guard guard(mutex_);
    int bytes = 0;
    if (connection_ >= 0) ::ioctl(connection_, FIONREAD, &bytes);
    return bytes;
  }

  // Ends a `hold`: the connection is closed with whatever it left unread.
  void let_go() {
    std::lock_guard guard(mutex_);
    let_go_ = true;
    changed_.notify_all();
  }

  // Serves by keeping the connection open and unread until `let_go` or the end.
  static void hold(RawBroker& broker, int) {
    std::unique_lock lock(broker.mutex_);
    broker.changed_.wait_for(lock, std::chrono::seconds(60), [&] { return broker.ending_ || broker.let_go_; });
    broker.let_go_ = false;
  }

  // One whole packet: its first byte and what follows its length; nothing
  // when the connection ended first.
  static std::optional<std::pair<unsigned char, std::string>> read_packet(int connection) {
    unsigned char type = 0, byte = 0x80;
    if (::recv(connection, &type, 1, MSG_WAITALL) != 1) return std::nullopt;
    std::size_t length = 0;
    for (int shift = 0; byte & 0x80 && shift < 28; shift += 7) {
      if (::recv(connection, &byte, 1, MSG_WAITALL) != 1) return std::nullopt;
      length |= static_cast<std::size_t>(byte & 0x7f) << shift;
    }
    std::string body(length, '\0');
    if (length > 0 && ::recv(connection, body.data(), length, MSG_WAITALL) != static_cast<ssize_t>(length))
      return std::nullopt;
    return std::pair(type, std::move(body));
  }

 private:
  void accept_all() {
    for (int served = 0; served < 1000; ++served) {
      int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) return;
      // Every read and write of a peer ends within a bound.
      timeval bound{10, 0};
      ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
      ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
      {
        std::lock_guard guard(mutex_);
        if (ending_) {
          ::close(connection);
          return;
        }
        connection_ = connection;
        ++accepted_;
      }
      auto connect = read_packet(connection);
      if (connect && !answer_.empty()) ::send(connection, answer_.data(), answer_.size(), MSG_NOSIGNAL);
      {
        std::lock_guard guard(mutex_);
        packet_ = connect ? connect->second : std::string();
        got_ = true;
        changed_.notify_all();
      }
      if (connect) serve_(*this, connection);
      std::lock_guard guard(mutex_);
      ::close(std::exchange(connection_, -1));
      ++closed_;
      changed_.notify_all();
    }
  }

  std::string answer_;
  Serve serve_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int connection_ = -1;
  bool ending_ = false, let_go_ = false, got_ = false;
  std::size_t accepted_ = 0, closed_ = 0;
  std::string packet_;
};

}  // namespace mqtt_test
