#include "transports/bt_commands.h"

#include "core/blocking.h"
#include "transports/bt_rpc_frame.h"
#include "transports/peer_json.h"

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/experimental/awaitable_operators.hpp>
#include <asio/experimental/concurrent_channel.hpp>
#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include <algorithm>
#include <utility>

using namespace asio::experimental::awaitable_operators;

namespace {

const std::string kServiceUuid = "0000abf0-0000-1000-8000-00805f9b34fb";
const std::string kModbusCharUuid = "0000abf1-0000-1000-8000-00805f9b34fb";
const std::string kRpcCharUuid = "0000abf2-0000-1000-8000-00805f9b34fb";

constexpr const char* kDefaultName = "Halvin";
// Texts of a failed connect that point at stale pairing data rather than at the radio link.
constexpr const char* kPairingMarks[] = {"0x80000013", "closed", "cerró"};
constexpr const char* kPairingAdvice =
    "Error de vinculación BLE. Si ya emparejaste este Halvin antes, andá a Configuración → Bluetooth y "
    "dispositivos, encontrá el Halvin, hacé clic en Quitar dispositivo, y volvé a conectar.";

// Rung by the signal thread whenever a notification arrives or the link ends.
using Doorbell = asio::experimental::concurrent_channel<void(asio::error_code, bool)>;

// Blocking calls below take a named lambda: GCC 12 mis-copies lambda
// temporaries that live across a co_await.

constexpr const char* kNoLink = "No hay conexión BT activa";

// Connects on their way are left alone by a new connect, closed by a disconnect.
enum class Dropping { link, link_and_attempts };

// Ends the calls on the connected device's link, disconnects the device and
// forgets it; errors of the disconnect do not matter. Closing the attempts
// disconnects their devices as well (the wakes of their closures), under the
// same lock as their storing, so that none is stored afterwards.
asio::awaitable<void> drop_connection(BtState& state, Dropping dropping) {
  {
    auto guard = co_await state.connected_peripheral.lock.lock();
    auto previous = std::exchange(state.connected_peripheral.value, std::nullopt);
    if (previous) previous->closure->close();
    auto disconnect = [&state, previous, dropping] {
      if (previous) previous->peripheral.bus->disconnect(previous->peripheral.path);
      if (dropping == Dropping::link_and_attempts) state.connecting.close_all();
      return true;  // blocking() hands back a value
    };
    co_await blocking(std::move(disconnect));
  }
  auto guard = co_await state.rpc_characteristic.lock.lock();
  state.rpc_characteristic.value.reset();
}

std::string connect_failure(const std::string& error) {
  bool pairing = std::any_of(std::begin(kPairingMarks), std::end(kPairingMarks),
                             [&](const char* mark) { return error.find(mark) != std::string::npos; });
  return pairing ? kPairingAdvice : "No se pudo conectar: " + error;
}

const BtCharacteristic* find_characteristic(const std::vector<BtCharacteristic>& all, const std::string& uuid) {
  auto found = std::find_if(all.begin(), all.end(), [&](const BtCharacteristic& c) { return c.uuid == uuid; });
  return found == all.end() ? nullptr : &*found;
}

// Connects, discovers and subscribes; the result is the JSON-RPC characteristic, if the device has one.
BtResult<std::optional<BtCharacteristic>> prepare(const BtPeripheral& device) {
  using Result = BtResult<std::optional<BtCharacteristic>>;
  if (auto error = device.bus->connect(device.path)) return Result::fail(connect_failure(*error));
  if (auto error = device.bus->discover_services(device.path)) return Result::fail(*error);
  auto characteristics = device.bus->characteristics(device.path);
  if (!characteristics.value) return Result::fail(characteristics.error);
  auto* modbus = find_characteristic(*characteristics.value, kModbusCharUuid);
  if (!modbus)
    return Result::fail("El dispositivo no expone la característica Modbus (¿es un Halvin con BLE activo?)");
  if (auto error = device.bus->subscribe(modbus->path)) return Result::fail(*error);
  auto* rpc = find_characteristic(*characteristics.value, kRpcCharUuid);
  if (!rpc) return {std::optional<BtCharacteristic>(), {}};
  if (auto error = device.bus->subscribe(rpc->path)) return Result::fail(*error);
  return {std::optional<BtCharacteristic>(*rpc), {}};
}

// Listens on, after its caller has gone, for the answer of a request whose
// link was closed, until it comes or the request's time-out passes: it is
// dropped here instead of reaching the next request to the device.
asio::awaitable<void> drop_late_answer(std::shared_ptr<BtNotificationQueue> queue,
                                       // Held: the subscription lasts as long as the wait.
                                       [[maybe_unused]] std::unique_ptr<BtNotificationStream> stream,
                                       std::shared_ptr<Doorbell> doorbell, std::string characteristic,
                                       RpcReplyAssembler reply, OwedAnswers::Request owing,
                                       std::chrono::steady_clock::time_point deadline) {
  asio::steady_timer timer(co_await asio::this_coro::executor, deadline);
  // Subscribed by the device's path: what it sends over a later link arrives here too.
  while (std::chrono::steady_clock::now() < deadline) {
    bool ended = false;
    for (auto& notification : queue->take(ended)) {
      if (notification.characteristic_path != characteristic) continue;
      if (reply.add(notification.value) != RpcReplyAssembler::Status::incomplete) {
        owing.settle();
        co_return;
      }
    }
    co_await (doorbell->async_receive(asio::use_awaitable) || timer.async_wait(asio::use_awaitable));
  }
}

Reply parse_reply(std::string_view payload) {
  auto read = read_peer_json(payload);
  if (auto* error = std::get_if<std::string>(&read)) return Reply::fail("JSON inválido en respuesta BLE: " + *error);
  return Reply::ok(std::get<Json>(std::move(read)));
}

}  // namespace

asio::awaitable<Reply> list_bt_devices(BtState& state) {
  auto opened = co_await blocking([] { return BluezBus::open(); });
  if (!opened.value) co_return Reply::fail(opened.error);
  auto bus = *opened.value;

  auto list_adapters = [bus] { return bus->adapters(); };
  auto adapters = co_await blocking(std::move(list_adapters));
  if (!adapters.value) co_return Reply::fail(adapters.error);
  if (adapters.value->empty()) co_return Reply::fail("No se encontró un adaptador Bluetooth");
  auto adapter = adapters.value->front();

  auto start_scan = [bus, adapter] { return bus->start_scan(adapter, kServiceUuid); };
  if (auto error = co_await blocking(std::move(start_scan)))
    co_return Reply::fail("No se pudo iniciar el escaneo BLE: " + *error);
  asio::steady_timer scan(co_await asio::this_coro::executor, state.timings.scan);
  co_await scan.async_wait(asio::use_awaitable);

  auto list_peripherals = [bus, adapter] { return bus->peripherals(adapter); };
  auto found = co_await blocking(std::move(list_peripherals));
  if (!found.value) co_return Reply::fail(found.error);
  auto peripherals = std::move(*found.value);
  auto describe = [bus, adapter, peripherals] {
    bus->stop_scan(adapter);
    Json listed = Json::array();
    for (const auto& peripheral : peripherals)
      if (auto properties = bus->properties(peripheral.path))
        listed.push_back({{"address", format_bt_address(properties->address)},
                          {"name", properties->name.value_or(kDefaultName)}});
    return listed;
  };
  Json devices = co_await blocking(std::move(describe));

  auto guard = co_await state.scanned_peripherals.lock.lock();
  state.scanned_peripherals.value = std::move(peripherals);
  co_return Reply::ok(std::move(devices));
}

asio::awaitable<Reply> bt_connect(BtState& state, NameText address) {
  LinkAttempts::Attempt attempt(state.connecting);
  co_await drop_connection(state, Dropping::link);

  std::optional<BtPeripheral> device;
  {
    auto guard = co_await state.scanned_peripherals.lock.lock();
    auto look_up = [scanned = state.scanned_peripherals.value, address]() -> std::optional<BtPeripheral> {
      for (const auto& peripheral : scanned) {
        auto properties = peripheral.bus->properties(peripheral.path);
        if (properties && format_bt_address(properties->address) == address) return peripheral;
      }
      return std::nullopt;
    };
    device = co_await blocking(std::move(look_up));
  }
  if (!device) co_return Reply::fail("Dispositivo no encontrado, volvé a escanear");

  // A disconnect from here on drops the link that this attempt brings up.
  auto disconnect = [device = *device] { return device.bus->disconnect(device.path); };
  auto drop_on_close = attempt.closure()->watch(disconnect);
  if (!drop_on_close) co_return Reply::fail(kNoLink);
  auto connect = [device = *device] { return prepare(device); };
  auto prepared = co_await blocking(std::move(connect));
  if (!prepared.value) co_return Reply::fail(attempt.closure()->closed() ? kNoLink : prepared.error);
  {
    auto guard = co_await state.rpc_characteristic.lock.lock();
    state.rpc_characteristic.value = std::move(*prepared.value);
  }
  auto guard = co_await state.connected_peripheral.lock.lock();
  if (attempt.closure()->closed()) {
    // The device may have come up after the disconnect's own drop.
    co_await blocking(std::move(disconnect));
    co_return Reply::fail(kNoLink);
  }
  drop_on_close.reset();
  state.connected_peripheral.value = BtLink{std::move(*device), std::move(address), attempt.closure()};
  co_return Reply::ok();
}

asio::awaitable<Reply> bt_disconnect(BtState& state) {
  co_await drop_connection(state, Dropping::link_and_attempts);
  co_return Reply::ok();
}

asio::awaitable<Reply> bt_rpc(BtState& state, std::string method, Json params) {
  // The link is read on arrival: a call that waits for its turn ends with
  // that link's close, and never goes out over the next one.
  BtLink link;
  {
    auto guard = co_await state.connected_peripheral.lock.lock();
    if (!state.connected_peripheral.value) co_return Reply::fail(kNoLink);
    link = *state.connected_peripheral.value;
  }
  BtCharacteristic characteristic;
  {
    auto guard = co_await state.rpc_characteristic.lock.lock();
    if (!state.rpc_characteristic.value)
      co_return Reply::fail("Característica JSON RPC (0xABF2) no disponible: actualizá el firmware del Halvin");
    characteristic = *state.rpc_characteristic.value;
  }
  auto turn = co_await state.op_lock.lock();
  // The device answers in order: whatever it owes to earlier links comes first.
  if (!co_await state.owed->wait_turn(link.address, link.closure)) co_return Reply::fail(kNoLink);
  const BtPeripheral& device = link.peripheral;

  // Members by name: "method" then "params", as the device expects.
  auto writes = rpc_request_writes(compact(Json{{"method", method}, {"params", std::move(params)}}));

  auto executor = co_await asio::this_coro::executor;
  auto doorbell = std::make_shared<Doorbell>(executor, 1);
  auto ring = [doorbell] { doorbell->try_send(asio::error_code(), true); };
  // Closing the link ends the call at once, whatever step it is at.
  auto on_close = link.closure->watch(ring);
  if (!on_close) co_return Reply::fail(kNoLink);
  auto queue = std::make_shared<BtNotificationQueue>(ring);
  auto open_stream = [device, queue] { return device.bus->notifications(device.path, queue); };
  auto opened = co_await blocking(std::move(open_stream));
  if (link.closure->closed()) co_return Reply::fail(kNoLink);
  if (!opened.value) co_return Reply::fail(opened.error);
  auto stream = std::move(*opened.value);

  for (auto& bytes : writes) {
    auto write = [device, path = characteristic.path, bytes = std::move(bytes)] {
      return device.bus->write(path, bytes);
    };
    auto error = co_await blocking(std::move(write));
    // Once the last write is through, the device owes an answer even to a closed link.
    if (link.closure->closed() && (error || &bytes != &writes.back())) co_return Reply::fail(kNoLink);
    if (error) co_return Reply::fail("BLE write error: " + *error);
  }

  auto deadline = std::chrono::steady_clock::now() + state.timings.rpc;
  OwedAnswers::Request owing(state.owed, link.address, deadline);
  asio::steady_timer timer(executor, deadline);
  RpcReplyAssembler reply;
  for (;;) {
    if (link.closure->closed()) {
      asio::co_spawn(executor,
                     drop_late_answer(std::move(queue), std::move(stream), std::move(doorbell), characteristic.path,
                                      std::move(reply), std::move(owing), deadline),
                     asio::detached);
      co_return Reply::fail(kNoLink);
    }
    // Notifications that are already here count, even when the deadline has passed meanwhile.
    bool ended = false;
    for (auto& notification : queue->take(ended)) {
      if (notification.characteristic_path != characteristic.path) continue;
      auto status = reply.add(notification.value);
      if (status != RpcReplyAssembler::Status::incomplete) owing.settle();
      switch (status) {
        case RpcReplyAssembler::Status::short_prefix:
          co_return Reply::fail("Respuesta BLE inválida (prefijo de longitud incompleto)");
        case RpcReplyAssembler::Status::complete:
          co_return parse_reply(reply.payload());
        case RpcReplyAssembler::Status::incomplete:
          break;
      }
    }
    // The device dropped the link: no answer comes back over it.
    if (ended) {
      owing.settle();
      co_return Reply::fail("Conexión BLE cerrada antes de recibir respuesta completa");
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      owing.settle();
      co_return Reply::fail("Timeout (" + std::to_string(state.timings.rpc.count()) +
                            "s) esperando respuesta BLE para '" + method + "'");
    }
    co_await (doorbell->async_receive(asio::use_awaitable) || timer.async_wait(asio::use_awaitable));
  }
}
