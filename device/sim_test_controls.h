#pragma once
// For tests: the simulated device's Modbus and firmware-download controls
// (/__sim/modbus/..., /__sim/firmware), and the program's limits shortened.

#include "core/reply.h"
#include "device/modbus_tcp.h"
#include "device/ota_server.h"
#include "sim/sim_device.h"

#include <chrono>
#include <thread>

inline Json modbus_requests(const SimDevice& sim) { return sim.control("GET", "/__sim/modbus/requests"); }
inline void modbus_behave(const SimDevice& sim, const Json& behaviour) {
  sim.control("POST", "/__sim/modbus/behaviour", behaviour.dump());
}
inline Json firmware_downloads(const SimDevice& sim) { return sim.control("GET", "/__sim/firmware"); }

// Changes one of the program's settings for one test and puts it back after.
template <class T>
class ScopedSetting {
 public:
  ScopedSetting(T& setting, T value) : setting_(setting), saved_(setting) { setting_ = value; }
  ~ScopedSetting() { setting_ = saved_; }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  T& setting_;
  T saved_;
};

// Shortens the Modbus TCP limits for one test.
struct ShortModbusTimings : ScopedSetting<ModbusTimings> {
  ShortModbusTimings(std::chrono::seconds exchange, std::chrono::seconds legacy_start)
      : ScopedSetting(modbus_timings(), {exchange, legacy_start}) {}
};

// Gives the device 10 s, not 6 minutes, to fetch an image: a device that
// never fetches it fails its test in seconds.
struct ShortServeLimit : ScopedSetting<std::chrono::steady_clock::duration> {
  static constexpr std::chrono::seconds kLimit{10};
  ShortServeLimit() : ScopedSetting(serve_limit(), kLimit) {}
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
