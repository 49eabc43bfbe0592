#pragma once
// Which of the machine's tty devices are serial ports worth offering.

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

// What udev tells of one tty device.
struct TtyDevice {
  std::string node;  // e.g. /dev/ttyUSB0
  std::string sysname;
  bool has_parent = false;
  std::string parent_driver;  // empty when the parent has none
  std::map<std::string, std::string> properties;
};

enum class PortCheck { skip, keep, keep_if_opens };

// Legacy UART ports (driver serial8250) exist whether or not hardware is
// behind them: those are kept only when they open.
PortCheck check_serial_port(const TtyDevice& device);

// The tty devices udev knows, or the enumeration's error.
using TtyDevices = std::variant<std::vector<TtyDevice>, std::string>;
TtyDevices udev_tty_devices();

// The device nodes of the serial ports, or the enumeration's error. Listings
// run one at a time: libudev is not thread-safe, and a port being probed by
// one listing would be busy for another. Tests stand their own devices in
// for udev's.
using PortNodes = std::variant<std::vector<std::string>, std::string>;
PortNodes list_serial_port_nodes(const std::function<TtyDevices()>& devices = udev_tty_devices);
