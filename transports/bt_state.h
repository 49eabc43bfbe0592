#pragma once
// The Bluetooth LE client kept between commands: the last scan, the connected
// device and its JSON-RPC characteristic, each behind its own asynchronous
// mutex, plus the lock that lets one RPC run at a time. When two are held
// together the order is op_lock, connected_peripheral, rpc_characteristic.

#include "core/async_mutex.h"
#include "transports/bluez_client.h"
#include "transports/link_closure.h"
#include "transports/owed_answers.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct BtTimings {
  std::chrono::milliseconds scan = std::chrono::seconds(4);
  // Counted from the last write of a request.
  std::chrono::seconds rpc = std::chrono::seconds(30);
};

template <class T>
struct Guarded {
  AsyncMutex lock;
  T value{};
};

// The connected device, with the closure of its link: closing it ends the
// calls on that link at once.
struct BtLink {
  BtPeripheral peripheral;
  std::string address;  // as scanned: whose answers come over it
  std::shared_ptr<LinkClosure> closure;
};

struct BtState {
  Guarded<std::vector<BtPeripheral>> scanned_peripherals;
  Guarded<std::optional<BtCharacteristic>> rpc_characteristic;
  Guarded<std::optional<BtLink>> connected_peripheral;
  AsyncMutex op_lock;
  // Connects on their way; closed only under connected_peripheral's lock, where they are stored.
  LinkAttempts connecting;
  // Every link's requests that the devices have not answered yet.
  std::shared_ptr<OwedAnswers> owed = std::make_shared<OwedAnswers>();
  BtTimings timings;
};
