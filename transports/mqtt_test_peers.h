#pragma once
// Real peers for the MQTT tests: a mosquitto broker on a free port of the test's own loopback address,
// a second MQTT client that plays the device, and a bare TCP listener that
// records the CONNECT packet and answers it (or not).

#include "transports/loopback_port.h"

#include <mosquitto.h>
#include <netinet/in.h>
#include <signal.h>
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
    conf << "listener " << port_ << " " << peer_host() << "\npersistence false\n";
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

 private:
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

  // Waits up to 10 s for `request` to have arrived; false when it did not.
  bool received(const std::string& request) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] {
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
};

// Accepts one connection, keeps the CONNECT packet and answers CONNACK
// accepted when `accept` is set; otherwise stays silent.
class RawBroker {
 public:
  explicit RawBroker(bool accept) : RawBroker(accept ? std::string("\x20\x02\x00\x00", 4) : std::string()) {}
  // Answers the CONNECT with these bytes.
  explicit RawBroker(std::string answer) : answer_(std::move(answer)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback_address(0);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    ::listen(listener_, 4);
    thread_ = std::thread([this] { serve(); });
  }
  ~RawBroker() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
    if (client_ >= 0) ::close(client_);
  }
  std::uint16_t port() const { return port_; }

  // The CONNECT packet's bytes after the fixed header, once it has arrived.
  std::string connect_packet() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(5), [this] { return got_; });
    return packet_;
  }

 private:
  void serve() {
    int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    client_ = client;
    unsigned char byte = 0;
    std::size_t remaining = 0;
    bool ok = ::recv(client, &byte, 1, MSG_WAITALL) == 1;
    for (int shift = 0; ok; shift += 7) {
      ok = ::recv(client, &byte, 1, MSG_WAITALL) == 1;
      remaining |= static_cast<std::size_t>(byte & 0x7f) << shift;
      if (!(byte & 0x80)) break;
    }
    std::string packet(remaining, '\0');
    ok = ok && ::recv(client, packet.data(), remaining, MSG_WAITALL) == static_cast<ssize_t>(remaining);
    if (ok && !answer_.empty()) ::send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
    std::lock_guard guard(mutex_);
    packet_ = std::move(packet);
    got_ = true;
    changed_.notify_all();
  }

  std::string answer_;
  int listener_ = -1;
  int client_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool got_ = false;
  std::string packet_;
};

}  // namespace mqtt_test
