/*
 * Test fixture that starts a private dbus-daemon, points DBUS_SYSTEM_BUS_ADDRESS at it and, unless
 * asked not to, starts python dbusmock with the Halvin template and waits until org.bluez has an
 * owner. The daemon has to come first, since its printed address is what gets exported and
 * connected to. Helpers call the mock's org.bluez.Mock methods at "/" to add adapters and
 * peripherals, steer their replies and read back recorded writes, links and requests as JSON;
 * properties are read through org.freedesktop.DBus.Properties. Destruction unrefs the connection,
 * stops the mock and then the daemon, and removes the temporary directory.
 */
#pragma once
// For tests: a private D-Bus daemon standing in for the system bus
// (DBUS_SYSTEM_BUS_ADDRESS points at it for this process) with a simulated
// BlueZ on it: python3-dbusmock's bluez5 template plus simulated Halvin
// peripherals (testing/bluez_halvin.py), steered through its test controls.

#include <gio/gio.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bluez_test {

// Owns two child processes, a bus connection and a temporary directory, so copying is deleted.
class FakeBluez {
 public:
  // `absent`: the bus alone, as on a machine where BlueZ does not run.
  enum class Service { running, absent };

  explicit FakeBluez(Service service = Service::running) {
    // mkdtemp fills in the XXXXXX in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/tamvik-bluez-XXXXXX";
    dir_ = ::mkdtemp(pattern);
    start_daemon();
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address_.c_str(), 1);
    // With Service::absent no connection is opened and no mock started: bus_ stays null and mock_
    // stays -1, which the destructor's checks allow for.
    if (service == Service::absent) return;
    mock_ = spawn({"/usr/bin/python3", "-m", "dbusmock", "--system", "--template",
                   TAMVIK_SOURCE_DIR "/transports/testing/bluez_halvin.py"},
                  dir_ + "/bluez.log");
    GError* error = nullptr;
    // Connects as a message-bus client, with authentication, to the private daemon's address.
    bus_ = g_dbus_connection_new_for_address_sync(
        address_.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!bus_) throw std::runtime_error(error->message);
    // Polls for up to 200 × 50 ms = 10 s for the mock to claim org.bluez.
    for (int i = 0; i < 200 && !bluez_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!bluez_running()) throw std::runtime_error("the simulated BlueZ did not start");
  }
  ~FakeBluez() {
    if (bus_) g_object_unref(bus_);
    stop(mock_);
    stop(daemon_);
    // Removes the directory with its socket and logs through the shell.
    std::system(("rm -rf " + dir_).c_str());
  }
  FakeBluez(const FakeBluez&) = delete;
  FakeBluez& operator=(const FakeBluez&) = delete;

  void add_adapter(const std::string& name = "hci0") { control("AddAdapter", g_variant_new("(ss)", name.c_str(), "tamvik-test")); }

  // options: {"name": text or null, "modbus": bool, "rpc": bool, "connect_error": text, "services": "held"}
  void add_halvin(const std::string& address, const nlohmann::json& options = {{"name", "Halvin"}}) {
    // Peripherals always go on hci0; the options travel as JSON text.
    control("AddHalvin", g_variant_new("(sss)", "hci0", address.c_str(), options.dump().c_str()));
  }
  // See testing/bluez_halvin.py for the behaviours.
  void set_reply(const std::string& address, const nlohmann::json& behaviour) {
    control("SetReplyBehaviour", g_variant_new("(ss)", address.c_str(), behaviour.dump().c_str()));
  }
  // Answers the held requests, in order, and holds no more.
  void release(const std::string& address) { control("Release", g_variant_new("(s)", address.c_str())); }
  void resolve_services(const std::string& address) {
    control("ResolveServices", g_variant_new("(s)", address.c_str()));
  }
  nlohmann::json writes(const std::string& address) { return json_control("Writes", address); }
  // ["connect", "disconnect", ...]: the link going up and down so far.
  nlohmann::json links(const std::string& address) { return json_control("Links", address); }
  nlohmann::json requests(const std::string& address) { return json_control("Requests", address); }

  bool connected(const std::string& address) {
    // property hands back the unboxed value with its own reference, which is dropped here.
    GVariant* value = property(device_path(address), "org.bluez.Device1", "Connected");
    bool result = g_variant_get_boolean(value);
    g_variant_unref(value);
    return result;
  }
  // The service UUIDs of the adapter's discovery filter.
  std::vector<std::string> scan_filter(const std::string& adapter = "hci0") {
    GVariant* filter = property("/org/bluez/" + adapter, "org.bluez.Adapter1", "DiscoveryFilter");
    std::vector<std::string> uuids;
    // Without a UUIDs entry the lookup gives null and the list stays empty.
    GVariant* list = g_variant_lookup_value(filter, "UUIDs", G_VARIANT_TYPE_STRING_ARRAY);
    if (list) {
      // g_variant_get_strv returns only the array; the strings belong to the variant, so g_free
      // rather than g_strfreev.
      const gchar** strings = g_variant_get_strv(list, nullptr);
      for (const gchar** s = strings; *s; ++s) uuids.emplace_back(*s);
      g_free(strings);
      g_variant_unref(list);
    }
    g_variant_unref(filter);
    return uuids;
  }

 private:
  static std::string device_path(const std::string& address) {
    std::string name = address;
    // "aa:bb:cc" becomes "AA_BB_CC", giving /org/bluez/hci0/dev_AA_BB_CC; the adapter is always
    // hci0.
    for (auto& c : name) c = c == ':' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "/org/bluez/hci0/dev_" + name;
  }

  void start_daemon() {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
    daemon_ = ::fork();
    // In the child, stdout becomes the pipe's write end, so --print-address=1 writes the address
    // into the pipe, and stderr goes to bus.log; if exec fails the child exits with 127.
    if (daemon_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      std::freopen((dir_ + "/bus.log").c_str(), "w", stderr);
      std::string listen = "--address=unix:path=" + dir_ + "/bus.sock";
      ::execl("/usr/bin/dbus-daemon", "dbus-daemon", "--session", "--nofork", listen.c_str(), "--print-address=1",
              nullptr);
      ::_exit(127);
    }
    ::close(out[1]);
    pollfd ready{out[0], POLLIN, 0};
    char line[512] = {};
    // Waits up to 10 s for the first output and reads it once, keeping the last byte of the buffer
    // for the terminating zero.
    ssize_t got = ::poll(&ready, 1, 10000) == 1 ? ::read(out[0], line, sizeof line - 1) : -1;
    ::close(out[0]);
    if (got <= 0) throw std::runtime_error("dbus-daemon did not start");
    address_ = std::string(line, static_cast<std::size_t>(got));
    // Drops the trailing line break the daemon prints after the address.
    address_.erase(address_.find_last_not_of("\r\n") + 1);
  }

  // In the child, stdout truncates the log and stderr appends to the same file; argv gets its
  // terminating null only in the child's copy.
  static pid_t spawn(std::vector<const char*> argv, const std::string& log) {
    pid_t pid = ::fork();
    if (pid == 0) {
      std::freopen(log.c_str(), "w", stdout);
      std::freopen(log.c_str(), "a", stderr);
      argv.push_back(nullptr);
      ::execv(argv[0], const_cast<char* const*>(argv.data()));
      ::_exit(127);
    }
    return pid;
  }

  // A pid of 0 or less means the process never started; otherwise it is sent SIGTERM and reaped.
  static void stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
  }

  bool bluez_running() {
    // NameHasOwner with a 2 s limit; any error counts as not running.
    GVariant* reply = g_dbus_connection_call_sync(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "NameHasOwner",
                                                  g_variant_new("(s)", "org.bluez"), G_VARIANT_TYPE("(b)"),
                                                  G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
    if (!reply) return false;
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    return owned;
  }

  // Every call goes to org.bluez; a failure throws with the method's name in front, and the caller
  // owns the reply.
  GVariant* call(const std::string& path, const char* interface, const char* method, GVariant* parameters) {
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(bus_, "org.bluez", path.c_str(), interface, method, parameters,
                                                  nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
    if (!reply) {
      std::string text = error->message;
      g_error_free(error);
      throw std::runtime_error(std::string(method) + ": " + text);
    }
    return reply;
  }

  void control(const char* method, GVariant* parameters) {
    g_variant_unref(call("/", "org.bluez.Mock", method, parameters));
  }

  nlohmann::json json_control(const char* method, const std::string& address) {
    GVariant* reply = call("/", "org.bluez.Mock", method, g_variant_new("(s)", address.c_str()));
    const gchar* text = nullptr;
    // &s borrows the string from the reply, so it is parsed before the reply is released.
    g_variant_get(reply, "(&s)", &text);
    auto value = nlohmann::json::parse(text);
    g_variant_unref(reply);
    return value;
  }

  GVariant* property(const std::string& path, const char* interface, const char* name) {
    GVariant* reply = call(path, "org.freedesktop.DBus.Properties", "Get", g_variant_new("(ss)", interface, name));
    GVariant* boxed = nullptr;
    // (v) unpacks the boxed value with a new reference, so the outer reply can be released
    // straight away.
    g_variant_get(reply, "(v)", &boxed);
    g_variant_unref(reply);
    return boxed;
  }

  std::string dir_;
  std::string address_;
  pid_t daemon_ = -1;
  pid_t mock_ = -1;
  GDBusConnection* bus_ = nullptr;
};

}  // namespace bluez_test
