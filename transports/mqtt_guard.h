#pragma once
// libmosquitto 2.0 has no limit on incoming packets: it allocates whatever
// length a packet's header announces before reading the packet. The guard
// takes the client's socket over as soon as the connect has started, puts
// one end of a socket pair under the client's descriptor in its place, and
// relays both ways on a thread of its own, reading every incoming packet's
// header before any of its payload is passed on.

#include <cstddef>
#include <functional>
#include <string>
#include <thread>

// "Incoming packet of N bytes exceeds the limit of L bytes." and its outgoing twin.
std::string oversize_packet_text(const char* direction, std::size_t bytes, std::size_t limit);

class MqttGuard {
 public:
  // `fd`: the client's socket. `fail` gets the text of the error that ended
  // the relay (a packet over `limit`, or the broker's socket failing) before
  // the client sees its connection end.
  MqttGuard(int fd, std::size_t limit, std::function<void(std::string)> fail);
  // Ends the relay and waits for it.
  ~MqttGuard();
  MqttGuard(const MqttGuard&) = delete;
  MqttGuard& operator=(const MqttGuard&) = delete;

  // Whether the socket could be taken over; without it the client keeps its own.
  bool active() const { return relay_.joinable(); }

 private:
  void relay();
  // False when the broker's side failed (already reported) or the packet is too large.
  bool from_broker();
  bool to_broker();

  std::size_t limit_;
  std::function<void(std::string)> fail_;
  int broker_ = -1;  // the connection to the broker, ours now
  int client_ = -1;  // our end of the pair; the client's end has its old descriptor
  int wake_[2] = {-1, -1};
  // Where the incoming stream stands: in a fixed header, or inside a payload.
  bool in_length_ = false;
  std::size_t length_ = 0, length_bytes_ = 0, payload_left_ = 0;
  std::thread relay_;
};
