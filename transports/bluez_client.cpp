/*
 * Drives the BlueZ daemon over the system D-Bus with blocking GDBus calls: listing adapters,
 * scanning, enumerating devices and GATT characteristics, connecting, writing and enabling
 * notifications. A small table turns known D-Bus error names into display strings. Notifications
 * arrive as PropertiesChanged and InterfacesRemoved signals that are subscribed on a separate
 * signal thread; their callbacks push characteristic values into a shared BtNotificationQueue and
 * end it when the device disconnects or disappears. BluezBus is held by shared_ptr, so peripherals
 * and notification streams keep the connection alive.
 */
#include "transports/bluez_client.h"

#include "transports/bt_signal_thread.h"

#include <gio/gio.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

namespace {

// Well-known bus name of the daemon; every method call and signal subscription here targets it.
constexpr const char* kBluez = "org.bluez";
constexpr const char* kAdapter = "org.bluez.Adapter1";
constexpr const char* kDevice = "org.bluez.Device1";
constexpr const char* kCharacteristic = "org.bluez.GattCharacteristic1";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
constexpr const char* kObjectManager = "org.freedesktop.DBus.ObjectManager";
// How long BlueZ may take to resolve a connected device's services.
constexpr auto kServicesLimit = std::chrono::seconds(30);
// Interval between property reads while waiting; against the 30 s limit this gives about 600
// reads.
constexpr auto kServicesPoll = std::chrono::milliseconds(50);

// Deleter that lets Variant drop one reference when it goes out of scope.
struct VariantUnref {
  void operator()(GVariant* v) const { g_variant_unref(v); }
};
using Variant = std::unique_ptr<GVariant, VariantUnref>;

// BlueZ's error names that stand for one of the central's own error kinds.
struct ErrorKind {
  const char* name;
  const char* text;
  // When set, the D-Bus error's own message is appended after text.
  bool with_message;
};
// Names not listed here keep the D-Bus message unchanged.
constexpr ErrorKind kErrorKinds[] = {
    {"org.bluez.Error.NotPermitted", "Permission denied", false},
    {"org.bluez.Error.NotAuthorized", "Permission denied", false},
    {"org.freedesktop.DBus.Error.AccessDenied", "Permission denied", false},
    {"org.freedesktop.DBus.Error.UnknownObject", "Device not found", false},
    {"org.bluez.Error.NotConnected", "Not connected", false},
    {"org.bluez.Error.NotSupported", "The operation is not supported: ", true},
};

// The error's display text; frees it.
std::string error_text(GError* error) {
  std::string text;
  if (g_dbus_error_is_remote_error(error)) {
    gchar* name = g_dbus_error_get_remote_error(error);
    // The name is read before stripping, because stripping removes the name prefix from
    // error->message.
    g_dbus_error_strip_remote_error(error);
    auto kind = std::find_if(std::begin(kErrorKinds), std::end(kErrorKinds),
                             [name](const ErrorKind& k) { return g_strcmp0(k.name, name) == 0; });
    // For example, NotSupported gives "The operation is not supported: " followed by the stripped
    // message.
    if (kind != std::end(kErrorKinds)) text = std::string(kind->text) + (kind->with_message ? error->message : "");
    g_free(name);
  }
  // Local errors, and remote ones not in the table, fall back to the message.
  if (text.empty()) text = error->message;
  // The error is consumed here, so callers must not free it again.
  g_error_free(error);
  return text;
}

std::string string_member(GVariant* dictionary, const char* key) {
  const gchar* value = nullptr;
  // "&s" borrows the text from the dictionary, and it is copied into the returned string. A key
  // that is missing or not a string gives "".
  return g_variant_lookup(dictionary, key, "&s", &value) ? value : "";
}

std::optional<std::array<std::uint8_t, 6>> parse_address(const std::string& text) {
  std::array<std::uint8_t, 6> bytes{};
  unsigned values[6];
  char tail;
  // The text must be exactly 17 characters of six colon-separated hex fields. Trailing text after
  // the sixth field is caught by %c, which makes the count 7 and fails the check; for example,
  // "0A:1B:2C:3D:4E:5F" gives {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F}.
  if (text.size() != 17 ||
      std::sscanf(text.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x%c", &values[0], &values[1], &values[2], &values[3],
                  &values[4], &values[5], &tail) != 6)
    return std::nullopt;
  std::copy(std::begin(values), std::end(values), bytes.begin());
  return bytes;
}

// Per-subscription data: a copy of the device path and a shared reference to the queue. GLib owns
// it and deletes it through free_subscriber.
struct Subscriber {
  std::string device;
  std::shared_ptr<BtNotificationQueue> queue;
};

// Signal callback for every PropertiesChanged from the daemon, run on the signal thread; data is
// this subscription's Subscriber.
void on_properties_changed(GDBusConnection*, const gchar*, const gchar* path, const gchar*, const gchar*,
                           GVariant* parameters, gpointer data) {
  // Signals of any other shape are ignored.
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(sa{sv}as)"))) return;
  auto* subscriber = static_cast<Subscriber*>(data);
  const gchar* interface = nullptr;
  GVariant* changed = nullptr;
  // The invalidated-property list is skipped by passing null.
  g_variant_get(parameters, "(&s@a{sv}@as)", &interface, &changed, nullptr);
  // Taking ownership releases changed on every return path.
  Variant owned(changed);
  std::string_view object = path;
  // Only characteristics below this device count. The path must start with the device path plus a
  // slash, so ".../dev_A" does not match ".../dev_AB/char0010".
  if (g_str_equal(interface, kCharacteristic) && object.size() > subscriber->device.size() &&
      object.substr(0, subscriber->device.size() + 1) == subscriber->device + "/") {
    // A change without a byte-array Value, such as one about Notifying alone, pushes nothing.
    if (Variant value{g_variant_lookup_value(changed, "Value", G_VARIANT_TYPE_BYTESTRING)}) {
      gsize size = 0;
      // Element size 1: the variant's bytes are read in place and copied into the std::string.
      auto* bytes = static_cast<const char*>(g_variant_get_fixed_array(value.get(), &size, 1));
      subscriber->queue->push({path, std::string(bytes, size)});
    }
  } else if (g_str_equal(interface, kDevice) && object == subscriber->device) {
    gboolean connected = TRUE;
    // Only an explicit Connected=false ends the queue; a change that leaves Connected out does
    // not.
    if (g_variant_lookup(changed, "Connected", "b", &connected) && !connected) subscriber->queue->end();
  }
}

// Signal callback for InterfacesRemoved: the device object leaving the daemon ends the stream, and
// removals of other objects are ignored.
void on_interfaces_removed(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                           GVariant* parameters, gpointer data) {
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(oas)"))) return;
  auto* subscriber = static_cast<Subscriber*>(data);
  const gchar* path = nullptr;
  g_variant_get(parameters, "(&oas)", &path, nullptr);
  if (subscriber->device == path) subscriber->queue->end();
}

}  // namespace

void BtNotificationQueue::push(Notification notification) {
  {
    std::lock_guard guard(mutex_);
    pending_.push_back(std::move(notification));
  }
  // ring_ runs after the lock is released, so the wake-up never happens while mutex_ is held.
  ring_();
}

// Marks the stream finished; notifications already queued stay available to take.
void BtNotificationQueue::end() {
  {
    std::lock_guard guard(mutex_);
    ended_ = true;
  }
  ring_();
}

std::deque<BtNotificationQueue::Notification> BtNotificationQueue::take(bool& ended) {
  std::lock_guard guard(mutex_);
  ended = ended_;
  // Hands over every pending notification at once and leaves the queue empty. ended tells a reader
  // to stop only after it has used this last batch.
  return std::exchange(pending_, {});
}

BtNotificationStream::~BtNotificationStream() {
  // Unsubscribing stops further callbacks.
  for (unsigned id : subscriptions_) g_dbus_connection_signal_unsubscribe(bus_->connection_, id);
  // GLib frees the subscribers on the signal thread afterwards; their queues
  // hold the session's channel, which must not outlive its context. One turn
  // of that thread lets them go before the stream is gone.
  on_bt_signal_thread([] {});
}

// Upper-case hex; 18 bytes hold the 17 characters plus the terminator.
std::string format_bt_address(const std::array<std::uint8_t, 6>& address) {
  char text[18];
  std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", address[0], address[1], address[2], address[3],
                address[4], address[5]);
  return text;
}

namespace {

// One method call to BlueZ; null with `error` set on failure.
Variant call(GDBusConnection* connection, const std::string& path, const char* interface, const char* method,
             GVariant* parameters, GError** error) {
  // No reply type is checked, and -1 means the default timeout. A floating parameters variant is
  // consumed by the call.
  return Variant(g_dbus_connection_call_sync(connection, kBluez, path.c_str(), interface, method, parameters, nullptr,
                                             G_DBUS_CALL_FLAGS_NONE, -1, nullptr, error));
}

// A call whose reply carries nothing: only its outcome.
BtError command(GDBusConnection* connection, const std::string& path, const char* interface, const char* method,
                GVariant* parameters = nullptr) {
  GError* error = nullptr;
  // Only the outcome matters, so the reply is dropped at once.
  if (!call(connection, path, interface, method, parameters, &error)) return error_text(error);
  // An empty BtError means success.
  return std::nullopt;
}

// Whether BlueZ holds its name on the bus. It does not run at all on a machine
// without Bluetooth hardware, and a failed call then means no adapter.
bool bluez_on_bus(GDBusConnection* connection) {
  // The error pointer is null, so a failed query is not reported.
  Variant reply(g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                            "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", kBluez),
                                            G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr));
  // Starts TRUE: if the query itself fails, the daemon is taken as present and the caller's
  // original error stands.
  gboolean owned = TRUE;
  if (reply) g_variant_get(reply.get(), "(b)", &owned);
  return owned;
}

// Calls `visit(path, interfaces)` for every object BlueZ manages, in its order.
template <class Visit>
BtError for_each_object(GDBusConnection* connection, Visit visit) {
  GError* error = nullptr;
  // One GetManagedObjects call returns every object the daemon holds, with each object's
  // interfaces and properties.
  Variant reply = call(connection, "/", kObjectManager, "GetManagedObjects", nullptr, &error);
  if (!reply) return error_text(error);
  Variant objects(g_variant_get_child_value(reply.get(), 0));
  GVariantIter iter;
  g_variant_iter_init(&iter, objects.get());
  const gchar* path = nullptr;
  GVariant* interfaces = nullptr;
  // "&o" borrows the path from the reply, while "@" hands out a new reference to interfaces that
  // owned releases after visit.
  while (g_variant_iter_next(&iter, "{&o@a{sa{sv}}}", &path, &interfaces)) {
    Variant owned(interfaces);
    visit(std::string(path), interfaces);
  }
  return std::nullopt;
}

}  // namespace

// Opens its own connection to the system bus rather than GLib's shared one, so closing it in the
// destructor touches no other user.
BtResult<std::shared_ptr<BluezBus>> BluezBus::open() {
  GError* error = nullptr;
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, &error);
  if (!address) return BtResult<std::shared_ptr<BluezBus>>::fail(error_text(error));
  GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
      address,
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  g_free(address);
  if (!connection) return BtResult<std::shared_ptr<BluezBus>>::fail(error_text(error));
  return {std::shared_ptr<BluezBus>(new BluezBus(connection)), {}};
}

BluezBus::~BluezBus() {
  g_dbus_connection_close(connection_, nullptr, nullptr, nullptr);
  g_object_unref(connection_);
}

BtResult<std::vector<std::string>> BluezBus::adapters() {
  std::vector<std::string> found;
  auto error = for_each_object(connection_, [&](const std::string& path, GVariant* interfaces) {
    // Every object that carries the adapter interface counts as an adapter.
    if (Variant adapter{g_variant_lookup_value(interfaces, kAdapter, nullptr)}) found.push_back(path);
  });
  // A failed listing is reported only while the daemon owns its name; without the daemon, the
  // empty list means no adapter.
  if (error && bluez_on_bus(connection_)) return BtResult<std::vector<std::string>>::fail(*error);
  return {std::move(found), {}};
}

// The filter limits discovery to devices that advertise service_uuid, and discovery starts only if
// the filter was accepted.
BtError BluezBus::start_scan(const std::string& adapter, const std::string& service_uuid) {
  GVariantBuilder filter;
  g_variant_builder_init(&filter, G_VARIANT_TYPE("a{sv}"));
  // The pointer is valid for as long as service_uuid is; g_variant_new_strv copies the strings.
  const gchar* uuids[] = {service_uuid.c_str()};
  g_variant_builder_add(&filter, "{sv}", "UUIDs", g_variant_new_strv(uuids, 1));
  if (auto error = command(connection_, adapter, kAdapter, "SetDiscoveryFilter", g_variant_new("(a{sv})", &filter)))
    return error;
  return command(connection_, adapter, kAdapter, "StartDiscovery");
}

BtError BluezBus::stop_scan(const std::string& adapter) {
  return command(connection_, adapter, kAdapter, "StopDiscovery");
}

// Devices are matched by their Adapter property, so devices seen by other adapters are left out.
BtResult<std::vector<BtPeripheral>> BluezBus::peripherals(const std::string& adapter) {
  std::vector<BtPeripheral> found;
  auto error = for_each_object(connection_, [&](const std::string& path, GVariant* interfaces) {
    Variant device{g_variant_lookup_value(interfaces, kDevice, nullptr)};
    const gchar* owner = nullptr;
    if (device && g_variant_lookup(device.get(), "Adapter", "&o", &owner) && adapter == owner)
      found.push_back({shared_from_this(), path});
  });
  if (error) return BtResult<std::vector<BtPeripheral>>::fail(*error);
  return {std::move(found), {}};
}

// Any failure, including a missing or malformed Address, gives nullopt without error text.
std::optional<BtProperties> BluezBus::properties(const std::string& device) {
  GError* error = nullptr;
  Variant reply = call(connection_, device, kProperties, "GetAll", g_variant_new("(s)", kDevice), &error);
  if (!reply) {
    // The error is freed here because error_text, which would free it, is not used.
    g_error_free(error);
    return std::nullopt;
  }
  Variant all(g_variant_get_child_value(reply.get(), 0));
  auto address = parse_address(string_member(all.get(), "Address"));
  if (!address) return std::nullopt;
  BtProperties properties{*address, std::nullopt};
  const gchar* name = nullptr;
  // Name is optional; a device without one keeps name empty.
  if (g_variant_lookup(all.get(), "Name", "&s", &name)) properties.name = name;
  return properties;
}

BtError BluezBus::connect(const std::string& device) {
  return command(connection_, device, kDevice, "Connect");
}

BtError BluezBus::disconnect(const std::string& device) {
  return command(connection_, device, kDevice, "Disconnect");
}

// Polls the device's properties every 50 ms until ServicesResolved is true, the device reports
// disconnected, or 30 s pass.
BtError BluezBus::discover_services(const std::string& device) {
  auto limit = std::chrono::steady_clock::now() + kServicesLimit;
  for (;;) {
    GError* error = nullptr;
    Variant reply = call(connection_, device, kProperties, "GetAll", g_variant_new("(s)", kDevice), &error);
    if (!reply) return error_text(error);
    Variant all(g_variant_get_child_value(reply.get(), 0));
    // A missing property keeps its default: resolved FALSE keeps waiting, and connected TRUE
    // avoids ending early.
    gboolean resolved = FALSE, connected = TRUE;
    if (g_variant_lookup(all.get(), "ServicesResolved", "b", &resolved) && resolved) return std::nullopt;
    // Let go meanwhile, by a disconnect or by the device: nothing will resolve any more.
    if (g_variant_lookup(all.get(), "Connected", "b", &connected) && !connected) return "Not connected";
    if (std::chrono::steady_clock::now() >= limit)
      return "Timed out after " + std::to_string(kServicesLimit.count()) + "s";
    std::this_thread::sleep_for(kServicesPoll);
  }
}

BtResult<std::vector<BtCharacteristic>> BluezBus::characteristics(const std::string& device) {
  std::vector<BtCharacteristic> found;
  auto error = for_each_object(connection_, [&](const std::string& path, GVariant* interfaces) {
    Variant characteristic{g_variant_lookup_value(interfaces, kCharacteristic, nullptr)};
    // The prefix includes the slash, so devices whose path only begins with this one's are
    // excluded.
    if (characteristic && path.starts_with(device + "/")) {
      // The UUID is lower-cased before it is stored, whatever case the daemon reports.
      gchar* uuid = g_ascii_strdown(string_member(characteristic.get(), "UUID").c_str(), -1);
      found.push_back({path, uuid});
      g_free(uuid);
    }
  });
  if (error) return BtResult<std::vector<BtCharacteristic>>::fail(*error);
  // BlueZ numbers its objects by attribute handle: path order is the device's order.
  std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.path < b.path; });
  return {std::move(found), {}};
}

BtError BluezBus::subscribe(const std::string& characteristic) {
  // Values then arrive as the PropertiesChanged signals that notifications() listens for.
  return command(connection_, characteristic, kCharacteristic, "StartNotify");
}

BtError BluezBus::write(const std::string& characteristic, const std::string& bytes) {
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
  // "request" asks for a write with response, so the call completes only after the device answers.
  g_variant_builder_add(&options, "{sv}", "type", g_variant_new_string("request"));
  // Element size 1; g_variant_new_fixed_array copies the bytes into the new variant.
  GVariant* value = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, bytes.data(), bytes.size(), 1);
  return command(connection_, characteristic, kCharacteristic, "WriteValue",
                 g_variant_new("(@aya{sv})", value, &options));
}

BtResult<std::unique_ptr<BtNotificationStream>> BluezBus::notifications(const std::string& device,
                                                                        std::shared_ptr<BtNotificationQueue> queue) {
  std::vector<unsigned> ids;
  auto free_subscriber = [](gpointer data) { delete static_cast<Subscriber*>(data); };
  // Subscribing on the signal thread makes the callbacks run in that thread's main context, not
  // the caller's.
  on_bt_signal_thread([&] {
    // Each subscription gets its own Subscriber, because GLib frees each one through
    // free_subscriber when its subscription ends.
    ids.push_back(g_dbus_connection_signal_subscribe(connection_, kBluez, kProperties, "PropertiesChanged", nullptr,
                                                     nullptr, G_DBUS_SIGNAL_FLAGS_NONE, on_properties_changed,
                                                     new Subscriber{device, queue}, free_subscriber));
    // InterfacesRemoved is matched only on the root path, where the object manager sits.
    ids.push_back(g_dbus_connection_signal_subscribe(connection_, kBluez, kObjectManager, "InterfacesRemoved", "/",
                                                     nullptr, G_DBUS_SIGNAL_FLAGS_NONE, on_interfaces_removed,
                                                     new Subscriber{device, queue}, free_subscriber));
  });
  // On a closed connection no signal can arrive, so the subscriptions are dropped and the caller
  // gets "Not connected".
  if (g_dbus_connection_is_closed(connection_)) {
    for (unsigned id : ids) g_dbus_connection_signal_unsubscribe(connection_, id);
    return BtResult<std::unique_ptr<BtNotificationStream>>::fail("Not connected");
  }
  // The stream holds the bus, so the connection stays open until the stream's destructor has
  // unsubscribed.
  return {std::make_unique<BtNotificationStream>(shared_from_this(), std::move(ids)), {}};
}
