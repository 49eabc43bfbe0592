#include "transports/bt_commands.h"

#include "transports/test_runtime.h"
#include "transports/testing/fake_bluez.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace {

using bluez_test::FakeBluez;
using namespace std::chrono_literals;

constexpr const char* kHalvin = "C0:FF:EE:00:00:01";

std::string hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

class Bluetooth : public ::testing::Test {
 protected:
  Bluetooth() { state.timings.scan = 200ms; }

  Reply scan() { return runtime.run(list_bt_devices(state)); }
  Reply connect(const std::string& address) { return runtime.run(bt_connect(state, address)); }
  Reply rpc(const std::string& method, Json params = nullptr) { return runtime.run(bt_rpc(state, method, std::move(params))); }
  // One Halvin with JSON-RPC, scanned and connected.
  void connect_halvin() {
    bluez.add_adapter();
    bluez.add_halvin(kHalvin);
    ASSERT_TRUE(scan().is_ok());
    Reply reply = connect(kHalvin);
    ASSERT_TRUE(reply.is_ok()) << reply.error();
  }
  std::vector<int> write_sizes() {
    std::vector<int> sizes;
    for (auto& write : bluez.writes(kHalvin)) {
      EXPECT_EQ(write["type"], "request") << "every write asks for a response";
      sizes.push_back(write["size"]);
    }
    return sizes;
  }

  FakeBluez bluez;
  TestRuntime runtime;
  BtState state;
};

TEST_F(Bluetooth, ScanConnectAndGetStatus) {
  connect_halvin();
  Reply status = rpc("getStatus");
  ASSERT_TRUE(status.is_ok()) << status.error();
  EXPECT_TRUE(status.value().contains("version")) << status.value();
  EXPECT_TRUE(status.value().contains("model")) << status.value();
  EXPECT_EQ(bluez.requests(kHalvin), Json::parse(R"([{"method":"getStatus","params":null}])"));

  ASSERT_TRUE(runtime.run(bt_disconnect(state)).is_ok());
  EXPECT_FALSE(bluez.connected(kHalvin));
  EXPECT_EQ(rpc("getStatus").error(), "No hay conexión BT activa");
  // The scan is kept: connecting again needs no new one.
  EXPECT_TRUE(connect(kHalvin).is_ok());
}

TEST_F(Bluetooth, ScanListsEveryDeviceWithItsNameOrTheDefault) {
  bluez.add_adapter();
  bluez.add_halvin("C0:FF:EE:00:00:01", {{"name", "Halvin-0042"}});
  bluez.add_halvin("c0:ff:ee:00:00:0a", {{"name", nullptr}});
  bluez.add_halvin("C0:FF:EE:00:00:0B", {{"name", ""}});
  Reply reply = scan();
  ASSERT_TRUE(reply.is_ok()) << reply.error();
  EXPECT_EQ(compact(reply.value()),
            R"([{"address":"C0:FF:EE:00:00:01","name":"Halvin-0042"},)"
            R"({"address":"C0:FF:EE:00:00:0A","name":"Halvin"},)"
            R"({"address":"C0:FF:EE:00:00:0B","name":""}])");
  EXPECT_EQ(bluez.scan_filter(), std::vector<std::string>{"0000abf0-0000-1000-8000-00805f9b34fb"});
}

TEST_F(Bluetooth, NoAdapterAnswersAtOnce) {
  state.timings.scan = 3s;
  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(scan().error(), "No se encontró un adaptador Bluetooth");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

TEST(BluetoothWithoutBluez, NoServiceOnTheBusMeansNoAdapter) {
  // Without Bluetooth hardware the system's Bluetooth service does not run at all.
  FakeBluez bus(FakeBluez::Service::absent);
  TestRuntime runtime;
  BtState state;
  state.timings.scan = 3s;
  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(runtime.run(list_bt_devices(state)).error(), "No se encontró un adaptador Bluetooth");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

TEST_F(Bluetooth, ConnectLooksUpTheScannedAddressExactly) {
  bluez.add_adapter();
  bluez.add_halvin(kHalvin);
  bluez.add_halvin("C0:FF:EE:00:00:02");
  EXPECT_EQ(connect(kHalvin).error(), "Dispositivo no encontrado, volvé a escanear") << "before any scan";
  ASSERT_TRUE(scan().is_ok());
  EXPECT_EQ(connect("c0:ff:ee:00:00:01").error(), "Dispositivo no encontrado, volvé a escanear");
  EXPECT_EQ(connect(" C0:FF:EE:00:00:01").error(), "Dispositivo no encontrado, volvé a escanear");

  ASSERT_TRUE(connect(kHalvin).is_ok());
  EXPECT_TRUE(bluez.connected(kHalvin));
  // The first device is let go before the second is looked up, found or not.
  EXPECT_EQ(connect("C0:FF:EE:00:00:99").error(), "Dispositivo no encontrado, volvé a escanear");
  EXPECT_FALSE(bluez.connected(kHalvin));
  EXPECT_EQ(rpc("getStatus").error(), "No hay conexión BT activa");
}

TEST_F(Bluetooth, ConnectFailuresGiveThePairingAdviceOrTheCentralText) {
  const std::string advice =
      "Error de vinculación BLE. Si ya emparejaste este Halvin antes, andá a Configuración → Bluetooth y "
      "dispositivos, encontrá el Halvin, hacé clic en Quitar dispositivo, y volvé a conectar.";
  struct Case {
    const char* error;
    const char* name;
    std::string expected;
  } cases[] = {
      {"Connection closed by peer", "org.bluez.Error.Failed", advice},
      {"La conexión se cerró", "org.bluez.Error.Failed", advice},
      {"Operation failed with ATT error: 0x80000013", "org.bluez.Error.Failed", advice},
      {"Socket Closed", "org.bluez.Error.Failed", "No se pudo conectar: Socket Closed"},
      {"le-connection-abort-by-local", "org.bluez.Error.Failed", "No se pudo conectar: le-connection-abort-by-local"},
      {"No LE transport", "org.bluez.Error.NotSupported",
       "No se pudo conectar: The operation is not supported: No LE transport"},
      {"Not allowed", "org.bluez.Error.NotPermitted", "No se pudo conectar: Permission denied"},
  };
  bluez.add_adapter();
  for (std::size_t i = 0; i < std::size(cases); ++i)
    bluez.add_halvin("C0:FF:EE:00:01:0" + std::to_string(i),
                     {{"name", "Halvin"}, {"connect_error", cases[i].error}, {"error_name", cases[i].name}});
  ASSERT_TRUE(scan().is_ok());
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(connect("C0:FF:EE:00:01:0" + std::to_string(i)).error(), cases[i].expected) << cases[i].error;
}

TEST_F(Bluetooth, DeviceWithoutModbusCharacteristicIsRefused) {
  bluez.add_adapter();
  bluez.add_halvin(kHalvin, {{"name", "Halvin"}, {"modbus", false}});
  ASSERT_TRUE(scan().is_ok());
  EXPECT_EQ(connect(kHalvin).error(),
            "El dispositivo no expone la característica Modbus (¿es un Halvin con BLE activo?)");
  EXPECT_EQ(rpc("getStatus").error(), "No hay conexión BT activa");
}

TEST_F(Bluetooth, DeviceWithoutRpcCharacteristicConnectsButCannotCall) {
  bluez.add_adapter();
  bluez.add_halvin(kHalvin, {{"name", "Halvin"}, {"rpc", false}});
  ASSERT_TRUE(scan().is_ok());
  ASSERT_TRUE(connect(kHalvin).is_ok());
  EXPECT_EQ(rpc("getStatus").error(),
            "Característica JSON RPC (0xABF2) no disponible: actualizá el firmware del Halvin");
}

TEST_F(Bluetooth, RpcWithoutConnectionFailsAtOnce) {
  EXPECT_EQ(rpc("getStatus").error(), "No hay conexión BT activa");
}

TEST_F(Bluetooth, RequestIsCutIntoWritesOf512Bytes) {
  connect_halvin();
  // {"method":"m","params":"…"} is 26 bytes around the text.
  const std::pair<std::size_t, std::vector<int>> cases[] = {
      {482, {512}},
      {483, {512, 1}},
      {1174, {512, 512, 180}},
  };
  std::size_t seen = 0;
  for (const auto& [length, sizes] : cases) {
    Reply reply = rpc("m", std::string(length, 'x'));
    ASSERT_TRUE(reply.is_ok()) << reply.error();
    EXPECT_EQ(reply.value(), Json::parse(R"({"error":"Método desconocido: m"})"));
    auto all = write_sizes();
    EXPECT_EQ(std::vector<int>(all.begin() + seen, all.end()), sizes) << length;
    seen = all.size();
  }
}

TEST_F(Bluetooth, ReplyIsPutTogetherFromItsNotifications) {
  connect_halvin();
  Reply plain = rpc("getConfig", "serial");
  ASSERT_TRUE(plain.is_ok()) << plain.error();
  ASSERT_TRUE(plain.value().is_object());
  const Json behaviours[] = {
      {{"split", {4, 3, 10}}},  // the first notification holds the length alone
      {{"split", {2000}}, {"extra", "deadbeef"}},
      {{"noise", true}, {"split", {6, 6}}},  // 0xABF1 notifications in between
  };
  for (const auto& behaviour : behaviours) {
    bluez.set_reply(kHalvin, behaviour);
    Reply reply = rpc("getConfig", "serial");
    ASSERT_TRUE(reply.is_ok()) << behaviour << ": " << reply.error();
    EXPECT_EQ(reply.value(), plain.value()) << behaviour;
  }
}

TEST_F(Bluetooth, MalformedRepliesAreRefused) {
  connect_halvin();
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"010203", "0100000030"}, "Respuesta BLE inválida (prefijo de longitud incompleto)"},
      {{"00000000", "7b7d"}, "JSON inválido en respuesta BLE: "},
      {{"05000000", "6e6f706521"}, "JSON inválido en respuesta BLE: "},
      {{"03000000", "22ff22"}, "JSON inválido en respuesta BLE: "},
      // A number beyond a double's range must not take the program down.
      {{"05000000", "3165393939"}, "JSON inválido en respuesta BLE: number overflow parsing '1e999'"},
      {{"02010000", hex(std::string(129, '[') + std::string(129, ']'))},
       "JSON inválido en respuesta BLE: nesting deeper than 128 levels"},
  };
  for (const auto& [raw, expected] : cases) {
    bluez.set_reply(kHalvin, {{"raw", raw}});
    Reply reply = rpc("getStatus");
    EXPECT_EQ(reply.error().substr(0, expected.size()), expected) << raw[0];
    if (expected.ends_with(": ")) {
      EXPECT_GT(reply.error().size(), expected.size()) << "the reader's description";
    }
  }
  bluez.set_reply(kHalvin, {{"raw", {"07000000", "7b2261223a", "317d"}}});
  Reply reply = rpc("getStatus");
  ASSERT_TRUE(reply.is_ok()) << reply.error();
  EXPECT_EQ(reply.value(), Json::parse(R"({"a":1})"));
}

TEST_F(Bluetooth, LinkLostBeforeTheWholeReply) {
  connect_halvin();
  bluez.set_reply(kHalvin, {{"split", {10}}, {"pieces", 1}, {"then", "disconnect"}});
  EXPECT_EQ(rpc("getStatus").error(), "Conexión BLE cerrada antes de recibir respuesta completa");
}

TEST_F(Bluetooth, SilentDeviceTimesOutAfterTheLastWrite) {
  connect_halvin();
  state.timings.rpc = 2s;
  bluez.set_reply(kHalvin, {{"silent", true}});
  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(rpc("getStatus").error(), "Timeout (2s) esperando respuesta BLE para 'getStatus'");
  auto elapsed = std::chrono::steady_clock::now() - started;
  EXPECT_GE(elapsed, 2s);
  EXPECT_LT(elapsed, 4s);
}

TEST_F(Bluetooth, ConcurrentCallsRunOneAfterTheOther) {
  connect_halvin();
  bluez.set_reply(kHalvin, {{"delay_ms", 300}});
  auto started = std::chrono::steady_clock::now();
  auto first = runtime.start(bt_rpc(state, "first", std::string(700, 'a')));
  // The second asks once the device holds the first.
  for (int i = 0; i < 500 && bluez.requests(kHalvin).empty(); ++i) std::this_thread::sleep_for(10ms);
  auto second = runtime.start(bt_rpc(state, "second", std::string(700, 'b')));
  Reply first_reply = TestRuntime::wait(first);
  Reply second_reply = TestRuntime::wait(second);
  EXPECT_EQ(first_reply.value(), Json::parse(R"({"error":"Método desconocido: first"})")) << first_reply.error();
  EXPECT_EQ(second_reply.value(), Json::parse(R"({"error":"Método desconocido: second"})")) << second_reply.error();
  // The second request goes out only once the first reply is in: two slow answers in a row.
  EXPECT_GE(std::chrono::steady_clock::now() - started, 600ms);
  auto requests = bluez.requests(kHalvin);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0]["method"], "first");
  EXPECT_EQ(requests[1]["method"], "second");
}

// Closing the link, by a disconnect or by a connect to another device, ends
// the call that waits for its reply and those queued behind it at once: long
// before their time-out, and without any of the queued ones going out.
TEST_F(Bluetooth, ClosingTheLinkEndsItsCallsAtOnce) {
  constexpr const char* kOther = "C0:FF:EE:00:00:02";
  state.timings.rpc = 60s;  // beyond the waits below: only the close can end the calls in time
  bluez.add_adapter();
  bluez.add_halvin(kHalvin);
  bluez.add_halvin(kOther);
  ASSERT_TRUE(scan().is_ok());
  struct Case {
    const char* close;
    std::function<Reply()> run;
  } cases[] = {
      {"bt_disconnect", [&] { return runtime.run(bt_disconnect(state)); }},
      {"bt_connect", [&] { return connect(kOther); }},
  };
  for (auto& c : cases) {
    ASSERT_TRUE(connect(kHalvin).is_ok()) << c.close;
    bluez.set_reply(kHalvin, {{"hold", true}});
    const std::size_t before = bluez.requests(kHalvin).size();
    std::vector<std::future<Reply>> calls;
    calls.push_back(runtime.start(bt_rpc(state, "getStatus", nullptr)));
    for (int i = 0; i < 500 && bluez.requests(kHalvin).size() == before; ++i) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(bluez.requests(kHalvin).size(), before + 1) << c.close << ": the device holds the first request";
    calls.push_back(runtime.start(bt_rpc(state, "getIoStatus", nullptr)));
    calls.push_back(runtime.start(bt_rpc(state, "getSlaves", nullptr)));
    // Both hold the closing link and wait for their turn behind the first.
    for (int i = 0; i < 1000 && state.op_lock.waiting() < 2; ++i) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(state.op_lock.waiting(), 2u) << c.close;

    ASSERT_TRUE(c.run().is_ok()) << c.close;
    for (auto& call : calls) EXPECT_EQ(TestRuntime::wait(call, 20s).error(), "No hay conexión BT activa") << c.close;
    EXPECT_FALSE(bluez.connected(kHalvin)) << c.close;
    EXPECT_EQ(bluez.requests(kHalvin).size(), before + 1) << c.close;
    EXPECT_EQ(bluez.requests(kOther).size(), 0u) << c.close;
    // The held request is answered: the next link to the device need not wait for its time-out.
    bluez.release(kHalvin);
  }
}

// The device answers in order and late: the answer to a login whose link was
// closed comes once the next link to the same device is up. It is dropped,
// the next login goes out only once it has come, and gets its own answer;
// another device is not held back.
TEST_F(Bluetooth, AnAnswerOwedToAClosedLinkIsDroppedAndHoldsBackOnlyItsDevice) {
  constexpr const char* kOther = "C0:FF:EE:00:00:02";
  state.timings.rpc = 60s;  // beyond the waits below: only the answer can end the wait
  bluez.add_adapter();
  bluez.add_halvin(kHalvin);
  bluez.add_halvin(kOther);
  ASSERT_TRUE(scan().is_ok());
  ASSERT_TRUE(connect(kHalvin).is_ok());
  bluez.set_reply(kHalvin, {{"hold", true}});  // answers when the test says
  auto first = runtime.start(bt_rpc(state, "login", "admin"));
  for (int i = 0; i < 500 && bluez.requests(kHalvin).empty(); ++i) std::this_thread::sleep_for(10ms);
  ASSERT_EQ(bluez.requests(kHalvin).size(), 1u);
  auto queued = runtime.start(bt_rpc(state, "getStatus", nullptr));
  ASSERT_TRUE(runtime.run(bt_disconnect(state)).is_ok());
  EXPECT_EQ(TestRuntime::wait(first, 20s).error(), "No hay conexión BT activa");
  EXPECT_EQ(TestRuntime::wait(queued, 20s).error(), "No hay conexión BT activa");

  ASSERT_TRUE(connect(kOther).is_ok());
  Reply other = runtime.run(bt_rpc(state, "getStatus", nullptr));
  EXPECT_TRUE(other.is_ok() && other.value().contains("version")) << other.error();

  ASSERT_TRUE(connect(kHalvin).is_ok());
  auto second = runtime.start(bt_rpc(state, "login", "nimda"));
  for (int i = 0; i < 50 && bluez.requests(kHalvin).size() == 1; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(bluez.requests(kHalvin).size(), 1u) << "sent before the device answered the first login";
  bluez.release(kHalvin);  // the first login's answer, then no more holding
  Reply answer = TestRuntime::wait(second, 20s);
  EXPECT_EQ(answer.is_ok() ? answer.value() : Json(answer.error()),
            Json::parse(R"({"error":"Contraseña incorrecta"})"));
  // The queued call never went out, so nothing was owed for it.
  EXPECT_EQ(bluez.requests(kHalvin), Json::parse(R"([{"method":"login","params":"admin"},
                                                     {"method":"login","params":"nimda"}])"));
}

// A disconnect that comes while a connect is still on its way (BlueZ has the
// link up and resolves the services) drops that link: the connect fails and
// nothing stays connected, even once BlueZ has finished its part.
TEST_F(Bluetooth, DisconnectDropsAConnectOnItsWay) {
  bluez.add_adapter();
  bluez.add_halvin(kHalvin, {{"name", "Halvin"}, {"services", "held"}});
  ASSERT_TRUE(scan().is_ok());
  auto connecting = runtime.start(bt_connect(state, kHalvin));
  for (int i = 0; i < 500 && !bluez.connected(kHalvin); ++i) std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(bluez.connected(kHalvin)) << "the link is up, its services not yet resolved";

  ASSERT_TRUE(runtime.run(bt_disconnect(state)).is_ok());
  EXPECT_FALSE(bluez.connected(kHalvin));
  bluez.resolve_services(kHalvin);
  EXPECT_EQ(TestRuntime::wait(connecting, 20s).error(), "No hay conexión BT activa");
  EXPECT_FALSE(bluez.connected(kHalvin));
  EXPECT_EQ(bluez.links(kHalvin), Json::parse(R"(["connect","disconnect"])"));
  EXPECT_EQ(rpc("getStatus").error(), "No hay conexión BT activa");
}

}  // namespace
