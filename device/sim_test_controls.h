#pragma once
// For tests: the simulated device's Modbus and firmware-download controls
// (/__sim/modbus/..., /__sim/firmware).

#include "core/reply.h"
#include "device/modbus_tcp.h"
#include "sim/sim_device.h"

#include <chrono>
#include <thread>

inline Json modbus_requests(const SimDevice& sim) { return sim.control("GET", "/__sim/modbus/requests"); }
inline void modbus_behave(const SimDevice& sim, const Json& behaviour) {
  sim.control("POST", "/__sim/modbus/behaviour", behaviour.dump());
}
inline Json firmware_downloads(const SimDevice& sim) { return sim.control("GET", "/__sim/firmware"); }

// Shortens the Modbus TCP limits for one test and puts the program's back.
struct ShortModbusTimings {
  ModbusTimings saved = modbus_timings();
  ShortModbusTimings(std::chrono::seconds exchange, std::chrono::seconds legacy_start) {
    modbus_timings() = {exchange, legacy_start};
  }
  ~ShortModbusTimings() { modbus_timings() = saved; }
};

// The device records a download once it has read the last byte, which can be
// just after the serving side has written it: waits for `count`, up to 2 s.
inline Json firmware_downloads(const SimDevice& sim, std::size_t count) {
  Json downloads = firmware_downloads(sim);
  for (int i = 0; i < 100 && downloads.size() < count; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    downloads = firmware_downloads(sim);
  }
  return downloads;
}
