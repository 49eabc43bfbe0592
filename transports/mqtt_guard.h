#pragma once
// libmosquitto 2.0 has no limit on incoming packets: it allocates whatever
// length a packet's header announces before reading the packet. The guard
// takes the client's socket over as soon as the connect has started, puts
// one end of a socket pair under the client's descriptor in its place, and
// relays both ways on a thread of its own. An incoming packet's header is
// checked before its payload is read on, and the packet reaches the client
// only once it is whole, so the client never sees a stream end inside one.
//
// Every wait of the relay is a poll that also wakes on its stop, and it
// never blocks on a write: what a side cannot take yet stays buffered, and
// the other side is not read while that buffer is full. A broker that stops
// reading therefore holds back the client's requests, never the replies.

#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

// "Incoming packet of N bytes exceeds the limit of L bytes." and its outgoing twin.
std::string oversize_packet_text(const char* direction, std::size_t bytes, std::size_t limit);

class MqttGuard {
 public:
  // `fd`: the client's socket.
  MqttGuard(int fd, std::size_t limit);
  // Stops the relay and waits for it, which takes one turn of its poll.
  ~MqttGuard();
  MqttGuard(const MqttGuard&) = delete;
  MqttGuard& operator=(const MqttGuard&) = delete;

  // Whether the socket could be taken over; without it the client keeps its own.
  bool active() const { return relay_.joinable(); }
  // Why the relay ended the client's connection (a packet over the limit, or
  // the broker's socket failing); empty when it did not, or when the broker
  // only closed. The client reads every packet in front of the failure first.
  std::string failure() const;

 private:
  // One direction: bytes read from one socket, waiting to be written to the other.
  struct Flow {
    int from = -1, to = -1;
    std::string pending;
  };

  void relay();
  // Lets the client read what came before the end, then ends its stream.
  void finish();
  // Waits until `fd` is ready for `events`; false on the stop.
  bool wait(int fd, short events) const;
  // False when the broker closed, failed or sent a packet over the limit.
  bool read_broker();
  // False when the client let its socket go.
  bool read_client();
  // False when the broker's socket failed.
  bool write_broker();
  // Hands the whole packets read so far on to the client. False on a packet
  // over the limit: it is reported, and nothing from its first byte on is passed.
  bool pass_whole_packets();
  bool fail(std::string why);

  std::size_t limit_;
  int wake_[2] = {-1, -1};
  Flow incoming_;  // broker to client; `to` is our end of the pair
  Flow outgoing_;  // client to broker; `to` is the connection to the broker, ours now
  std::string partial_;  // from the broker: the start of a packet not yet whole
  mutable std::mutex failure_mutex_;
  std::string failure_;
  std::thread relay_;
};
