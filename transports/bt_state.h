#pragma once
// The Bluetooth LE client kept between commands: the last scan, the connected
// device and its JSON-RPC characteristic, each behind its own asynchronous
// mutex, plus the lock that lets one RPC run at a time. When two are held
// together the order is op_lock, connected_peripheral, rpc_characteristic.

#include "core/async_mutex.h"
#include "transports/bluez_client.h"

#include <chrono>
#include <optional>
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

struct BtState {
  Guarded<std::vector<BtPeripheral>> scanned_peripherals;
  Guarded<std::optional<BtCharacteristic>> rpc_characteristic;
  Guarded<std::optional<BtPeripheral>> connected_peripheral;
  AsyncMutex op_lock;
  BtTimings timings;
};
