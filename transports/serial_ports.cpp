/*
 * Lists serial device nodes from udev's tty subsystem and filters out the ones that are not real
 * ports. udev_tty_devices copies each node's path, sysname, parent driver and bus id properties
 * into a TtyDevice, and check_serial_port judges each one from that copy alone.
 * list_serial_port_nodes runs both under a process-wide mutex and keeps serial8250 ports only if
 * they open. The device source is a parameter, so the filter also works on lists given to it.
 */
#include "transports/serial_ports.h"

#include "transports/serial_port.h"
#include "transports/utf8_lossy.h"

#include <libudev.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace {

// Checked digit by digit so that long text cannot overflow: "0403" passes, while "10000" passes
// 0xffff on its fifth digit and fails.
bool is_hex16(const std::string& text) {
  if (text.empty()) return false;
  unsigned long value = 0;
  for (char c : text) {
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return false;
    value = value * 16 + digit;
    if (value > 0xffff) return false;
  }
  return true;
}

// A property that must be present and a 16-bit hexadecimal number.
bool hex_property(const TtyDevice& device, const char* name) {
  auto found = device.properties.find(name);
  return found != device.properties.end() && is_hex16(found->second);
}

// A device with no ID_BUS passes. A usb device needs both ids in hex. A pci device is checked only
// when both USB ids are present. Any other bus passes.
bool bus_ids_valid(const TtyDevice& device) {
  auto bus = device.properties.find("ID_BUS");
  if (bus == device.properties.end()) return true;
  if (bus->second == "usb") return hex_property(device, "ID_VENDOR_ID") && hex_property(device, "ID_MODEL_ID");
  if (bus->second == "pci" && device.properties.count("ID_USB_VENDOR_ID") && device.properties.count("ID_USB_MODEL_ID"))
    return hex_property(device, "ID_USB_VENDOR_ID") && hex_property(device, "ID_USB_MODEL_ID");
  return true;
}

std::string text(const char* value) { return value ? value : ""; }

TtyDevice describe(udev_device* device) {
  // Null strings from udev become empty strings.
  TtyDevice tty{text(udev_device_get_devnode(device)), text(udev_device_get_sysname(device)), false, {}, {}};
  if (udev_device* parent = udev_device_get_parent(device)) {
    tty.has_parent = true;
    tty.parent_driver = text(udev_device_get_driver(parent));
  }
  for (const char* name : {"ID_BUS", "ID_VENDOR_ID", "ID_MODEL_ID", "ID_USB_VENDOR_ID", "ID_USB_MODEL_ID"})
    if (const char* value = udev_device_get_property_value(device, name)) tty.properties[name] = value;
  return tty;
}

}  // namespace

PortCheck check_serial_port(const TtyDevice& device) {
  // A tty with no parent is skipped unless its sysname starts with rfcomm; rfind at position 0 is
  // a prefix test.
  if (!device.has_parent && device.sysname.rfind("rfcomm", 0) != 0) return PortCheck::skip;
  if (!bus_ids_valid(device)) return PortCheck::skip;
  // serial8250 ports are listed only if open_serial_port succeeds on them.
  return device.parent_driver == "serial8250" ? PortCheck::keep_if_opens : PortCheck::keep;
}

TtyDevices udev_tty_devices() {
  udev* context = udev_new();
  if (!context) return std::string(std::strerror(errno));
  udev_enumerate* enumerate = udev_enumerate_new(context);
  // -errno keeps the status negative like udev's return codes, so a single branch frees and
  // reports both kinds of failure through strerror(-status).
  int status = enumerate ? udev_enumerate_add_match_subsystem(enumerate, "tty") : -errno;
  if (status >= 0) status = udev_enumerate_scan_devices(enumerate);
  if (status < 0) {
    udev_enumerate_unref(enumerate);
    udev_unref(context);
    return std::string(std::strerror(-status));
  }
  std::vector<TtyDevice> devices;
  udev_list_entry* entry = nullptr;
  udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate)) {
    udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
    if (!device) continue;
    const char* node = udev_device_get_devnode(device);
    // Nodes whose path utf8_lossy would change are left out.
    if (node && utf8_lossy(node) == node) devices.push_back(describe(device));
    udev_device_unref(device);
  }
  udev_enumerate_unref(enumerate);
  udev_unref(context);
  return devices;
}

PortNodes list_serial_port_nodes(const std::function<TtyDevices()>& devices) {
  // One listing at a time, so that the trial opens of two listings never meet on the exclusive
  // lock.
  static std::mutex one_at_a_time;
  std::lock_guard guard(one_at_a_time);
  TtyDevices found = devices();
  if (auto* error = std::get_if<std::string>(&found)) return *error;
  std::vector<std::string> nodes;
  for (const auto& tty : std::get<std::vector<TtyDevice>>(found)) {
    auto check = check_serial_port(tty);
    if (check == PortCheck::keep ||
        (check == PortCheck::keep_if_opens && open_serial_port(tty.node, 9600, SerialParity::none).port.fd() >= 0))
      nodes.push_back(tty.node);
  }
  return nodes;
}
