#pragma once
// A Bluetooth LE central on BlueZ's D-Bus API. Every call here blocks on a
// D-Bus round trip: run it through blocking(). Failures come back as the text
// the technician reads (BlueZ's message, or our name for its error kind).

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class BluezBus;

// A device object of one bus connection; copies share the connection, which
// stays open as long as any copy lives.
struct BtPeripheral {
  std::shared_ptr<BluezBus> bus;
  std::string path;
};

struct BtCharacteristic {
  std::string path;
  std::string uuid;  // lower case, 128-bit form
};

struct BtProperties {
  std::array<std::uint8_t, 6> address;
  std::optional<std::string> name;
};

// Either a value or the error text.
template <class T>
struct BtResult {
  std::optional<T> value;
  std::string error;
  static BtResult fail(std::string text) { return {std::nullopt, std::move(text)}; }
};
// No value, just the outcome: nullopt on success, the error text otherwise.
using BtError = std::optional<std::string>;

// Values of one device's characteristic notifications, in arrival order,
// until the link ends. Filled from the signal thread; `ring` is called after
// every change so that a waiting reader wakes up.
class BtNotificationQueue {
 public:
  struct Notification {
    std::string characteristic_path;
    std::string value;
  };
  explicit BtNotificationQueue(std::function<void()> ring) : ring_(std::move(ring)) {}

  void push(Notification notification);
  void end();
  // The notifications that arrived since the last call, and whether the link has ended.
  std::deque<Notification> take(bool& ended);

 private:
  std::mutex mutex_;
  std::deque<Notification> pending_;
  bool ended_ = false;
  std::function<void()> ring_;
};

// A subscription to one device's notifications; dropping it unsubscribes.
class BtNotificationStream {
 public:
  BtNotificationStream(std::shared_ptr<BluezBus> bus, std::vector<unsigned> subscriptions)
      : bus_(std::move(bus)), subscriptions_(std::move(subscriptions)) {}
  ~BtNotificationStream();
  BtNotificationStream(const BtNotificationStream&) = delete;
  BtNotificationStream& operator=(const BtNotificationStream&) = delete;

 private:
  std::shared_ptr<BluezBus> bus_;
  std::vector<unsigned> subscriptions_;
};

std::string format_bt_address(const std::array<std::uint8_t, 6>& address);

// One connection to the system bus: the "manager" of a scan.
class BluezBus : public std::enable_shared_from_this<BluezBus> {
 public:
  static BtResult<std::shared_ptr<BluezBus>> open();
  ~BluezBus();
  BluezBus(const BluezBus&) = delete;
  BluezBus& operator=(const BluezBus&) = delete;

  // Object paths of the adapters, in BlueZ's order.
  BtResult<std::vector<std::string>> adapters();
  BtError start_scan(const std::string& adapter, const std::string& service_uuid);
  BtError stop_scan(const std::string& adapter);
  // Every device the adapter knows, in BlueZ's order.
  BtResult<std::vector<BtPeripheral>> peripherals(const std::string& adapter);
  // Absent when they cannot be read or hold no valid address.
  std::optional<BtProperties> properties(const std::string& device);

  BtError connect(const std::string& device);
  BtError disconnect(const std::string& device);
  // Waits until BlueZ has resolved the device's services.
  BtError discover_services(const std::string& device);
  BtResult<std::vector<BtCharacteristic>> characteristics(const std::string& device);
  BtError subscribe(const std::string& characteristic);
  // Write with response.
  BtError write(const std::string& characteristic, const std::string& bytes);
  BtResult<std::unique_ptr<BtNotificationStream>> notifications(const std::string& device,
                                                                std::shared_ptr<BtNotificationQueue> queue);

 private:
  friend class BtNotificationStream;
  explicit BluezBus(struct _GDBusConnection* connection) : connection_(connection) {}
  struct _GDBusConnection* connection_;
};
