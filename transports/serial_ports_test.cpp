/*
 * Tests the serial port filter on hand-built udev records, checks that the real listing answers
 * only device paths, and runs many listings at once against a pseudo-terminal posing as a legacy
 * UART. The table test feeds each record to check_serial_port and compares its verdict. The
 * concurrent test hands list_serial_port_nodes its own device source, so udev is never asked, and
 * counts the listings that come back without the port.
 */
#include "transports/serial_ports.h"

#include "transports/serial_commands.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// One row of the filter table: `what` is printed only when the verdict differs from `expected`.
struct PortCase {
  const char* what;
  TtyDevice device;
  PortCheck expected;
};

// A record on the USB bus with an ftdi_sio parent; the caller's properties are kept, but ID_BUS is
// always overwritten with "usb".
TtyDevice usb(std::map<std::string, std::string> properties) {
  properties["ID_BUS"] = "usb";
  return {"/dev/ttyUSB0", "ttyUSB0", true, "ftdi_sio", std::move(properties)};
}

// The same for a PCI card: ID_BUS is forced to "pci" and the parent driver is not serial8250, so
// no probe is expected.
TtyDevice pci(std::map<std::string, std::string> properties) {
  properties["ID_BUS"] = "pci";
  return {"/dev/ttyS4", "ttyS4", true, "exar_serial", std::move(properties)};
}

// The USB rows expect both ids to be present, hex in either case and at most four digits: "10403"
// has five and is skipped. The PCI rows expect the ID_USB ids to be checked only when both are
// present, so a lone "zz" is kept. The last row expects the USB-bus check to reject a serial8250
// device before any probe.
TEST(SerialPortFilter, KeepsRealPortsAndProbesLegacyUarts) {
  const PortCase cases[] = {
      {"legacy UART", {"/dev/ttyS0", "ttyS0", true, "serial8250", {}}, PortCheck::keep_if_opens},
      {"no parent", {"/dev/tty1", "tty1", false, "", {}}, PortCheck::skip},
      {"rfcomm without parent", {"/dev/rfcomm0", "rfcomm0", false, "", {}}, PortCheck::keep},
      {"parent without driver", {"/dev/ttyACM0", "ttyACM0", true, "", {}}, PortCheck::keep},
      {"usb with ids", usb({{"ID_VENDOR_ID", "0403"}, {"ID_MODEL_ID", "6001"}}), PortCheck::keep},
      {"usb upper-case ids", usb({{"ID_VENDOR_ID", "10C4"}, {"ID_MODEL_ID", "EA60"}}), PortCheck::keep},
      {"usb without vendor", usb({{"ID_MODEL_ID", "6001"}}), PortCheck::skip},
      {"usb without model", usb({{"ID_VENDOR_ID", "0403"}}), PortCheck::skip},
      {"usb id not hex", usb({{"ID_VENDOR_ID", "04g3"}, {"ID_MODEL_ID", "6001"}}), PortCheck::skip},
      {"usb id over 16 bits", usb({{"ID_VENDOR_ID", "10403"}, {"ID_MODEL_ID", "6001"}}), PortCheck::skip},
      {"usb id empty", usb({{"ID_VENDOR_ID", ""}, {"ID_MODEL_ID", "6001"}}), PortCheck::skip},
      {"pci without usb ids", pci({}), PortCheck::keep},
      {"pci with one usb id", pci({{"ID_USB_VENDOR_ID", "zz"}}), PortCheck::keep},
      {"pci with usb ids", pci({{"ID_USB_VENDOR_ID", "13fe"}, {"ID_USB_MODEL_ID", "0001"}}), PortCheck::keep},
      {"pci with a bad usb id", pci({{"ID_USB_VENDOR_ID", "13fe"}, {"ID_USB_MODEL_ID", "x"}}), PortCheck::skip},
      {"other bus", {"/dev/ttyAMA0", "ttyAMA0", true, "uart-pl011", {{"ID_BUS", "platform"}}}, PortCheck::keep},
      {"legacy UART on a bad usb bus", {"/dev/ttyS1", "ttyS1", true, "serial8250", {{"ID_BUS", "usb"}}},
       PortCheck::skip},
  };
  for (const auto& c : cases) EXPECT_EQ(check_serial_port(c.device), c.expected) << c.what;
}

}  // namespace

namespace {

// This goes through real udev: the machine may have no ports at all, so only the reply's shape and
// the /dev/ prefix of each node are checked.
TEST(SerialPortList, AnswersDeviceNodes) {
  Reply reply = list_serial_ports();
  ASSERT_TRUE(reply.is_ok()) << reply.error();
  ASSERT_TRUE(reply.value().is_array());
  // rfind from position 0 can only match at the start, so a result of 0 means the node begins with
  // /dev/.
  for (const auto& node : reply.value()) EXPECT_EQ(node.get<std::string>().rfind("/dev/", 0), 0u) << node;
}

}  // namespace

namespace {

// The dispatcher runs listings side by side. Each must find a legacy UART,
// which is kept only when it opens exclusively: a pseudo-terminal stands in
// for it, so every listing probes it by opening it.
TEST(SerialPortList, ListingsAtOnceEachFindAPortProbedByOpeningIt) {
  // grantpt and unlockpt must succeed before the pseudo-terminal's slave, named by ptsname, can be
  // opened by the listing's probe.
  int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(::grantpt(terminal), 0);
  ASSERT_EQ(::unlockpt(terminal), 0);
  const std::vector<std::string> port{::ptsname(terminal)};
  // Each call returns a new single record with driver serial8250, so every listing has to open the
  // node to keep it.
  auto legacy_uart = [&]() -> TtyDevices { return std::vector<TtyDevice>{{port[0], "ttyS0", true, "serial8250", {}}}; };
  // A lone listing must keep the port first; otherwise a failure in the concurrent part could not
  // be blamed on listings running together.
  ASSERT_EQ(std::get<std::vector<std::string>>(list_serial_port_nodes(legacy_uart)), port) << "a listing alone";

  // 8 threads of 50 rounds each: 400 listings in all.
  constexpr int kListings = 8, kRounds = 50;
  std::atomic<int> without_it{0};
  std::vector<std::thread> listings;
  for (int i = 0; i < kListings; ++i)
    listings.emplace_back([&] {
      for (int round = 0; round < kRounds; ++round) {
        auto nodes = list_serial_port_nodes(legacy_uart);
        auto* found = std::get_if<std::vector<std::string>>(&nodes);
        // An error instead of a list counts as a miss, as does any list other than exactly the one
        // node.
        if (!found || *found != port) ++without_it;
      }
    });
  for (auto& listing : listings) listing.join();
  ::close(terminal);
  EXPECT_EQ(without_it, 0) << "answers without the port, of " << kListings * kRounds;
}

}  // namespace
