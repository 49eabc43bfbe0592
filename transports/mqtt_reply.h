#pragma once
// What the event loop hands to the commands, each over a one-shot channel:
// the report of the connect attempt, and the reply of the one waiting RPC.

#include <asio/experimental/concurrent_channel.hpp>

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

// A reply text, or the event loop's error text.
struct MqttDelivery {
  bool is_error = false;
  std::string text;
};

using MqttReplyChannel = asio::experimental::concurrent_channel<void(asio::error_code, MqttDelivery)>;
// Empty: the broker accepted the connection; else the error's text.
using MqttReportChannel =
    asio::experimental::concurrent_channel<void(asio::error_code, std::optional<std::string>)>;

// The reply slot shared by a session, its event loop and the running RPC.
// Never held across a wait: a plain mutex serves both threads and tasks.
struct MqttReplySlot {
  // Puts a call's sender in; a sender found there is closed.
  void install(std::shared_ptr<MqttReplyChannel> sender) {
    std::lock_guard guard(mutex_);
    if (sender_) sender_->close();
    sender_ = std::move(sender);
  }

  void clear() {
    std::lock_guard guard(mutex_);
    sender_.reset();
  }

  // Hands the delivery to the waiting call; dropped when none waits.
  void deliver(MqttDelivery delivery) {
    std::lock_guard guard(mutex_);
    if (auto sender = std::exchange(sender_, nullptr))
      sender->try_send(asio::error_code{}, std::move(delivery));
    else
      ++dropped_;
  }

  // How many deliveries came while no call waited.
  std::size_t dropped() {
    std::lock_guard guard(mutex_);
    return dropped_;
  }

 private:
  std::mutex mutex_;
  std::shared_ptr<MqttReplyChannel> sender_;
  std::size_t dropped_ = 0;
};
