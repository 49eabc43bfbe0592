// The MQTT commands against a real mosquitto broker, with a second client
// playing the device.
#include "core/recorded_soname.h"
#include "sim/sim_device.h"
#include "transports/libmosquitto.h"
#include "transports/mqtt_commands.h"
#include "transports/mqtt_reply.h"
#include "transports/mqtt_settings.h"
#include "transports/mqtt_test_peers.h"
#include "transports/test_runtime.h"

#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <ostream>
#include <regex>

using namespace std::chrono_literals;
using mqtt_test::Broker;
using mqtt_test::Peer;
using mqtt_test::RawBroker;

namespace {

// One runtime for the whole test program: the event-loop thread of a stopped
// session may still let go of its channels after the test has ended.
TestRuntime& shared_runtime() {
  static TestRuntime* runtime = new TestRuntime;
  return *runtime;
}

std::string error_of(const Reply& r) { return r.is_ok() ? "<ok " + compact(r.value()) + ">" : r.error(); }

// A broker on a bare socket that answers the CONNECT with `connack` and
// serves with `serve`; the connect fails with `connect_error`, or else the
// first call fails with `rpc_error`.
struct BrokerCase {
  const char* where;
  std::string connack;
  RawBroker::Serve serve;
  std::string connect_error, rpc_error;
};

struct MqttTest : ::testing::Test {
  TestRuntime& runtime = shared_runtime();
  MqttState state;
  // Event loops run on threads of their own: stop them with the test.
  ~MqttTest() override { runtime.run(mqtt_disconnect(state)); }

  Reply connect(std::uint16_t port, const std::string& topic = "halvin/1", const std::string& host = peer_host(),
                const std::string& user = "", const std::string& password = "") {
    return runtime.run(mqtt_connect(state, host, port, topic, user, password));
  }
  Reply rpc(const std::string& method, Json params = nullptr) {
    return runtime.run(mqtt_rpc(state, method, std::move(params)));
  }
  void expect_failure(const BrokerCase& c) {
    RawBroker broker(c.connack, c.serve);
    Reply connected = connect(broker.port());
    if (!c.connect_error.empty()) {
      EXPECT_EQ(error_of(connected), c.connect_error) << c.where;
      return;
    }
    ASSERT_TRUE(connected.is_ok()) << c.where;
    EXPECT_EQ(error_of(rpc("getStatus")), c.rpc_error) << c.where;
  }
};

Peer::Answer answer_with(std::string reply) {
  return [reply](const std::string&) { return reply; };
}

Peer::Answer silent() {
  return [](const std::string&) { return std::nullopt; };
}

const std::string connack_accepted("\x20\x02\x00\x00", 4);

// Reads up to the client's first PUBLISH (or ten other packets); false when the connection ended first.
bool read_to_publish(int connection) {
  for (int n = 0; n < 10; ++n) {
    auto packet = RawBroker::read_packet(connection);
    if (!packet) return false;
    if ((packet->first & 0xF0) == 0x30) break;
  }
  return true;
}

// Serves by reading up to the first PUBLISH and answering it with `bytes` in
// one write; then closes at once, or only once the client has let go.
RawBroker::Serve on_publish_send(std::string bytes, bool close_at_once) {
  return [bytes, close_at_once](RawBroker&, int connection) {
    if (!read_to_publish(connection)) return;
    ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    for (int n = 0; n < 100 && !close_at_once && RawBroker::read_packet(connection); ++n) {
    }
  };
}

// Serves by answering the first PUBLISH with the header of a PUBLISH whose
// length is `remaining`, then `pieces` of its payload `pause` apart, until the client lets go.
RawBroker::Serve on_publish_announce(std::size_t remaining, std::size_t piece, int pieces,
                                     std::chrono::milliseconds pause) {
  return [=](RawBroker&, int connection) {
    if (!read_to_publish(connection)) return;
    std::string header = "\x30" + mqtt_test::remaining_length(remaining) + std::string("\0\x11halvin/1/response", 19);
    if (::send(connection, header.data(), header.size(), MSG_NOSIGNAL) < 0) return;
    const std::string payload(piece, 'x');
    for (int n = 0; n < pieces && ::send(connection, payload.data(), piece, MSG_NOSIGNAL) > 0; ++n)
      std::this_thread::sleep_for(pause);
  };
}

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM").
long status_kib(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
  return -1;
}

// The process's threads and open descriptors.
struct Footprint {
  std::ptrdiff_t threads = 0, descriptors = 0;
  // Nothing beyond `limit`. A thread of an earlier session that was on its
  // way out when `limit` was taken may be gone since: that is no leak.
  bool within(const Footprint& limit) const { return threads <= limit.threads && descriptors <= limit.descriptors; }
};

std::ostream& operator<<(std::ostream& out, const Footprint& f) {
  return out << f.threads << " threads, " << f.descriptors << " descriptors";
}

Footprint footprint() {
  auto entries = [](const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
  };
  return {entries("/proc/self/task"), entries("/proc/self/fd")};
}

// Waits up to 10 s for the footprint to be within `before` again: a thread
// that has finished may still be on its way out. What it is then.
Footprint footprint_back_to(const Footprint& before) {
  Footprint now = footprint();
  for (int i = 0; i < 1000 && !now.within(before); ++i) {
    std::this_thread::sleep_for(10ms);
    now = footprint();
  }
  return now;
}

// The runtime makes its timer machinery, descriptors included, at the
// process's first wait, and keeps it.
asio::awaitable<Reply> first_wait() {
  asio::steady_timer timer(co_await asio::this_coro::executor, 0ms);
  co_await timer.async_wait(asio::use_awaitable);
  co_return Reply::ok();
}

}  // namespace

TEST(MqttLibrary, IsOpenedByTheNameItsRuntimePackageInstalls) {
  EXPECT_EQ(recorded_soname(kLibMosquitto), kLibMosquitto);
}

TEST(MqttHost, IsNormalisedAsTyped) {
  struct Case {
    const char* typed;
    const char* host;
  } cases[] = {
      {"  mqtt://127.0.0.1//  ", "127.0.0.1"},
      {"\t\u00A0broker.local\u3000\n", "broker.local"},
      {"mqtts://mqtts://broker", "broker"},
      {"mqtts://mqtt://broker/", "broker"},
      {"mqtt://mqtts://broker", "mqtts://broker"},
      {"MQTT://broker", "MQTT://broker"},
      {"broker:1883/", "broker:1883"},
      {"mqtt://user@broker/path//", "user@broker/path"},
      {" / ", ""},
  };
  for (auto& c : cases) EXPECT_EQ(normalise_mqtt_host(c.typed), c.host) << c.typed;
}

TEST(MqttClientId, IsNanosecondsSince1970) {
  using namespace std::chrono;
  EXPECT_EQ(mqtt_client_id(system_clock::time_point(seconds(1700000000) + nanoseconds(5))),
            "tamvik-cfg-1700000000000000005");
  EXPECT_EQ(mqtt_client_id(system_clock::time_point(-seconds(1))), "tamvik-cfg-0");
}

TEST_F(MqttTest, RoundTripPutsTheExactFrameOnTheWire) {
  Broker broker;
  Peer device(broker.port(), "halvin/1", answer_with(R"({"b":1,"a":2.0,"s":"\u00e9"})"));
  ASSERT_TRUE(connect(broker.port(), "halvin/1", "  mqtt://" + peer_host() + "/ ").is_ok());

  Reply reply = rpc("setConfig", Json::parse(R"({"z":[1,"x",null],"a":5.0,"m":{"y":true,"b":-1}})"));
  ASSERT_TRUE(reply.is_ok()) << reply.error();
  EXPECT_EQ(compact(reply.value()), R"({"a":2.0,"b":1,"s":"é"})");
  ASSERT_EQ(device.requests().size(), 1u);
  EXPECT_EQ(device.requests()[0], R"({"method":"setConfig","params":{"a":5.0,"m":{"b":-1,"y":true},"z":[1,"x",null]}})");

  ASSERT_TRUE(rpc("getStatus").is_ok());
  EXPECT_EQ(device.requests()[1], R"({"method":"getStatus","params":null})");
}

TEST_F(MqttTest, SimulatedDeviceAnswersThroughTheBroker) {
  Broker broker;
  SimDevice device(own_loopback(), "admin",
                   {"--mqtt", peer_host() + ":" + std::to_string(broker.port()), "--topic", "rtu/7"});
  ASSERT_TRUE(connect(broker.port(), "rtu/7").is_ok());

  EXPECT_EQ(compact(rpc("login", "wrong").value()), R"({"error":"Contraseña incorrecta"})");
  EXPECT_EQ(compact(rpc("login", "admin").value()), R"({"reply":"OK"})");
  Reply status = rpc("getStatus");
  ASSERT_TRUE(status.is_ok()) << status.error();
  EXPECT_EQ(status.value()["version"], 5003);
  EXPECT_EQ(compact(rpc("setDout", {{"number", 3}, {"state", true}}).value()), R"({"reply":"OK"})");
  EXPECT_EQ(device.state()["dout"][3], 1);
}

TEST_F(MqttTest, RepliesAreReadAsText) {
  Broker broker;
  // Set by the test, read by the device's thread when a request arrives.
  std::atomic<const char*> reply = "";
  Peer device(broker.port(), "halvin/1", [&reply](const std::string&) { return std::string(reply.load()); });
  ASSERT_TRUE(connect(broker.port()).is_ok());

  reply = "{\"t\":\"a\xff" "b\"}";
  Reply repaired = rpc("getStatus");
  ASSERT_TRUE(repaired.is_ok()) << repaired.error();
  EXPECT_EQ(repaired.value()["t"], "a\xEF\xBF\xBD" "b");

  // Text that the JSON reader refuses, whether by syntax or by range.
  for (const char* bad : {"not json", "[1e999]"}) {
    reply = bad;
    EXPECT_TRUE(error_of(rpc("getStatus")).starts_with("JSON inválido en respuesta MQTT: ")) << bad;
  }
}

TEST_F(MqttTest, CallsWaitForOneAnotherAndGetTheirOwnReplies) {
  Broker broker;
  // The device holds its reply to "first" until the test lets it go.
  std::promise<void> let_go;
  std::shared_future<void> released = let_go.get_future().share();
  Peer device(broker.port(), "halvin/1", [released](const std::string& request) -> std::optional<std::string> {
    auto method = Json::parse(request)["method"];
    if (method == "marker") return std::nullopt;
    if (method == "first") released.wait_for(10s);
    return R"({"to":)" + compact(method) + "}";
  });
  // Sees every request as the broker passes it on, also while the device holds a reply.
  Peer watcher(broker.port(), "halvin/1", [](const std::string&) { return std::nullopt; });
  ASSERT_TRUE(connect(broker.port()).is_ok());

  const std::string first_request = R"({"method":"first","params":null})";
  auto first = runtime.start(mqtt_rpc(state, "first", nullptr));
  ASSERT_TRUE(watcher.received(first_request));
  auto second = runtime.start(mqtt_rpc(state, "second", nullptr));
  // The second is only published once the first has its reply: a marker sent
  // through the broker after it started arrives before it.
  const std::string marker = R"({"method":"marker"})";
  watcher.publish("halvin/1", marker);
  ASSERT_TRUE(watcher.received(marker));
  EXPECT_EQ(watcher.requests(), (std::vector<std::string>{first_request, marker}));
  let_go.set_value();

  EXPECT_EQ(compact(TestRuntime::wait(first).value()), R"({"to":"first"})");
  EXPECT_EQ(compact(TestRuntime::wait(second).value()), R"({"to":"second"})");
}

TEST_F(MqttTest, SilentDeviceTimesOutAfterTheRpcTimeOut) {
  EXPECT_EQ(state.timings.rpc, 15s);  // what every session waits unless a test says otherwise
  state.timings.rpc = 1s;
  Broker broker;
  Peer device(broker.port(), "halvin/1", silent());
  ASSERT_TRUE(connect(broker.port()).is_ok());
  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(error_of(rpc("getStatus")), "Timeout (1s) esperando respuesta MQTT para 'getStatus'");
  EXPECT_GE(std::chrono::steady_clock::now() - started, 1s);
}

TEST_F(MqttTest, LateRepliesAreDroppedUntilACallWaits) {
  state.timings.rpc = 300ms;
  Broker broker;
  Peer device(broker.port(), "halvin/1", silent());
  ASSERT_TRUE(connect(broker.port()).is_ok());
  ASSERT_TRUE(broker.program_subscribed(1));
  device.publish("halvin/1/response", R"({"stray":1})");
  // It arrives while no call waits.
  MqttReplySlot& replies = *state.session->pending_reply;
  for (int i = 0; i < 1000 && replies.dropped() == 0; ++i) std::this_thread::sleep_for(10ms);
  ASSERT_EQ(replies.dropped(), 1u);
  EXPECT_EQ(error_of(rpc("getIoStatus")), "Timeout (300ms) esperando respuesta MQTT para 'getIoStatus'");

  auto waiting = runtime.start(mqtt_rpc(state, "getSlaves", nullptr));
  ASSERT_TRUE(device.received(R"({"method":"getSlaves","params":null})"));  // published, so it waits
  device.publish("halvin/1/response", R"({"late":2})");
  EXPECT_EQ(compact(TestRuntime::wait(waiting).value()), R"({"late":2})");
}

TEST_F(MqttTest, BrokerLostMidCallEndsTheSessionForGood) {
  Broker broker;
  Peer device(broker.port(), "halvin/1", silent());
  ASSERT_TRUE(connect(broker.port()).is_ok());
  auto waiting = runtime.start(mqtt_rpc(state, "getStatus", nullptr));
  ASSERT_TRUE(device.received(R"({"method":"getStatus","params":null})"));  // published, so it waits
  broker.stop();
  EXPECT_EQ(error_of(TestRuntime::wait(waiting)), "MQTT desconectado: The connection was lost.");

  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(error_of(rpc("getStatus")), "Error publicando RPC MQTT: The connection was lost.");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
}

// Closing the session, by a disconnect or by the next connect, ends the call
// that waits for its reply and those queued behind it at once: long before
// their time-out, and without any of the queued ones going out.
TEST_F(MqttTest, ClosingTheSessionEndsItsCallsAtOnce) {
  state.timings.rpc = 60s;  // beyond the waits below: only the close can end the calls in time
  struct Case {
    const char* close;
    std::function<Reply(std::uint16_t port)> run;
  } cases[] = {
      {"mqtt_disconnect", [&](std::uint16_t) { return runtime.run(mqtt_disconnect(state)); }},
      {"mqtt_connect", [&](std::uint16_t port) { return connect(port); }},
  };
  for (auto& c : cases) {
    Broker broker;
    Peer device(broker.port(), "halvin/1", silent());
    ASSERT_TRUE(connect(broker.port()).is_ok()) << c.close;
    std::vector<std::future<Reply>> calls;
    calls.push_back(runtime.start(mqtt_rpc(state, "getStatus", nullptr)));
    ASSERT_TRUE(device.received(R"({"method":"getStatus","params":null})")) << c.close;
    calls.push_back(runtime.start(mqtt_rpc(state, "getIoStatus", nullptr)));
    calls.push_back(runtime.start(mqtt_rpc(state, "getSlaves", nullptr)));
    // Both hold the closing session and wait for their turn behind the first.
    AsyncMutex& turns = *state.session->rpc_lock;
    for (int i = 0; i < 1000 && turns.waiting() < 2; ++i) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(turns.waiting(), 2u) << c.close;

    ASSERT_TRUE(c.run(broker.port()).is_ok()) << c.close;
    for (auto& call : calls)
      EXPECT_EQ(error_of(TestRuntime::wait(call, 20s)), "No hay sesión MQTT directa activa") << c.close;
    EXPECT_TRUE(broker.clients_left(1)) << c.close;
    EXPECT_EQ(device.requests().size(), 1u) << c.close;
    runtime.run(mqtt_disconnect(state));
  }
}

// The device answers in order and late: the answer to a login whose link
// was closed reaches the broker only after the next login to the same device
// has begun. It is dropped, the next login goes out only once it has come,
// and gets its own answer; other topics and brokers are not held back. A
// retained message that the broker hands the next link is no answer.
TEST_F(MqttTest, AnAnswerOwedToAClosedLinkIsDroppedAndHoldsBackOnlyItsDevice) {
  state.timings.rpc = 60s;  // beyond the waits below: only the answer can end the wait
  const std::string right = R"({"method":"login","params":"admin"})";
  const std::string wrong = R"({"method":"login","params":"nimda"})";
  for (bool retained : {false, true}) {
    Broker broker, other_broker;
    Peer device(broker.port(), "halvin/1", silent());  // answers when the test says
    Peer other_topic(broker.port(), "halvin/2", answer_with(R"({"from":"halvin/2"})"));
    Peer other_broker_device(other_broker.port(), "halvin/1", answer_with(R"({"from":"other broker"})"));

    ASSERT_TRUE(connect(broker.port()).is_ok());
    auto first = runtime.start(mqtt_rpc(state, "login", "admin"));
    ASSERT_TRUE(device.received(right));
    auto queued = runtime.start(mqtt_rpc(state, "getStatus", nullptr));
    ASSERT_TRUE(runtime.run(mqtt_disconnect(state)).is_ok());
    EXPECT_EQ(error_of(TestRuntime::wait(first)), "No hay sesión MQTT directa activa");
    EXPECT_EQ(error_of(TestRuntime::wait(queued)), "No hay sesión MQTT directa activa");
    if (retained) {
      ASSERT_TRUE(device.retain("halvin/1/response", R"({"retained":true})"));
    }

    ASSERT_TRUE(connect(broker.port(), "halvin/2").is_ok());
    EXPECT_EQ(error_of(rpc("getStatus")), R"(<ok {"from":"halvin/2"}>)");
    ASSERT_TRUE(connect(other_broker.port(), "halvin/1").is_ok());
    EXPECT_EQ(error_of(rpc("getStatus")), R"(<ok {"from":"other broker"}>)");

    ASSERT_TRUE(connect(broker.port()).is_ok());
    auto second = runtime.start(mqtt_rpc(state, "login", "nimda"));
    EXPECT_FALSE(device.received(wrong, 500ms)) << "sent before the device answered the first login";
    device.publish("halvin/1/response", R"({"reply":"OK"})");  // the first login's answer
    ASSERT_TRUE(device.received(wrong));
    device.publish("halvin/1/response", R"({"error":"Contraseña incorrecta"})");
    EXPECT_EQ(error_of(TestRuntime::wait(second)), R"(<ok {"error":"Contraseña incorrecta"}>)") << retained;
    // The queued call never went out, so nothing was owed for it.
    EXPECT_EQ(device.requests(), (std::vector<std::string>{right, wrong}));
    runtime.run(mqtt_disconnect(state));
  }
}

// A disconnect that comes while a connect still waits for the broker's
// answer stops it: the connect fails at once, the broker sees the client go,
// and an acceptance that comes later opens nothing.
TEST_F(MqttTest, DisconnectStopsAConnectOnItsWay) {
  state.timings.connect_timeout = 60s;  // beyond the waits below: only the disconnect can end it in time
  state.timings.connect_wait = 60s;
  state.timings.rpc = 1s;
  // Answers the CONNECT only once let go, then reads until the client has gone.
  RawBroker broker(std::string(), [](RawBroker& broker, int connection) {
    RawBroker::hold(broker, connection);
    ::send(connection, connack_accepted.data(), connack_accepted.size(), MSG_NOSIGNAL);
    for (int n = 0; n < 100 && RawBroker::read_packet(connection); ++n) {
    }
  });
  auto connecting = runtime.start(mqtt_connect(state, peer_host(), broker.port(), "halvin/1", "", ""));
  ASSERT_FALSE(broker.connect_packet().empty());  // on its way: the broker holds its answer

  ASSERT_TRUE(runtime.run(mqtt_disconnect(state)).is_ok());
  EXPECT_EQ(error_of(TestRuntime::wait(connecting, 20s)), "Conexión MQTT interrumpida");
  broker.let_go();
  EXPECT_TRUE(broker.closed(1));
  EXPECT_EQ(error_of(rpc("getStatus")), "No hay sesión MQTT directa activa");
}

TEST_F(MqttTest, OversizedPacketsBreakTheConnection) {
  Broker broker;
  Peer device(broker.port(), "halvin/1", answer_with("[\"" + std::string(10240, 'x') + "\"]"));

  ASSERT_TRUE(connect(broker.port()).is_ok());
  EXPECT_TRUE(std::regex_match(error_of(rpc("getStatus")),
                               std::regex("MQTT desconectado: Incoming packet of \\d+ bytes exceeds the limit of "
                                          "10240 bytes\\.")));
  EXPECT_TRUE(error_of(rpc("getStatus")).starts_with("Error publicando RPC MQTT: "));

  ASSERT_TRUE(connect(broker.port()).is_ok());
  EXPECT_TRUE(std::regex_match(error_of(rpc("setConfig", std::string(10240, 'y'))),
                               std::regex("MQTT desconectado: Outgoing packet of \\d+ bytes exceeds the limit of "
                                          "10240 bytes\\.")));
  EXPECT_EQ(device.requests().size(), 1u);
}

TEST_F(MqttTest, OutgoingPacketsAreLimitedAtTheirEdge) {
  // CONNECT: 45 bytes besides the credentials and their 4 length bytes; SUBSCRIBE:
  // 8 besides the filter, which is the topic and "/response".
  const std::string none;
  struct Case {
    std::string user, password, topic, error;  // empty: connected
  } cases[] = {
      {std::string(10191, 'u'), none, "halvin/1", ""},
      {std::string(10192, 'u'), none, "halvin/1", "Outgoing packet of 10241 bytes exceeds the limit of 10240 bytes."},
      {std::string(11000, 'u'), none, "halvin/1", "Outgoing packet of 11049 bytes exceeds the limit of 10240 bytes."},
      {"tech", std::string(11000, 'p'), "halvin/1", "Outgoing packet of 11053 bytes exceeds the limit of 10240 bytes."},
      {none, none, std::string(10223, 't'), ""},
      {none, none, std::string(10224, 't'), "Outgoing packet of 10241 bytes exceeds the limit of 10240 bytes."},
      {none, none, std::string(11000, 't'), "Outgoing packet of 11017 bytes exceeds the limit of 10240 bytes."},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.user.size()) + " " + std::to_string(c.password.size()) + " " +
                 std::to_string(c.topic.size()));
    RawBroker raw(true);
    Reply connected = connect(raw.port(), c.topic, peer_host(), c.user, c.password);
    if (c.error.empty()) {
      ASSERT_TRUE(connected.is_ok()) << connected.error();
      EXPECT_EQ(raw.connections(), 1u);
    } else {
      EXPECT_EQ(error_of(connected), c.error);
      EXPECT_EQ(raw.connections(), 0u);  // nothing was sent
    }
    runtime.run(mqtt_disconnect(state));
  }

  // PUBLISH on "halvin/1": 49 bytes besides the text of `params`.
  Broker broker;
  Peer device(broker.port(), "halvin/1", answer_with("\"OK\""));
  const std::pair<std::size_t, std::string> publishes[] = {
      {10240, "<ok \"OK\">"},
      {10241, "MQTT desconectado: Outgoing packet of 10241 bytes exceeds the limit of 10240 bytes."},
  };
  for (auto& [bytes, outcome] : publishes) {
    ASSERT_TRUE(connect(broker.port()).is_ok());
    EXPECT_EQ(error_of(rpc("setConfig", std::string(bytes - 49, 'y'))), outcome) << bytes;
  }
  EXPECT_EQ(device.requests().size(), 1u);
}

// A broker that announces a huge reply: the call fails on the packet's header,
// before the payload comes, and the process does not grow with it.
TEST_F(MqttTest, AnOversizedReplyFailsOnItsHeader) {
  state.timings.rpc = 1s;
  struct Case {
    const char* broker;
    std::size_t remaining;
    RawBroker::Serve serve;
  } cases[] = {
      {"sends 100 MB", 100'000'000, on_publish_announce(100'000'000, 1 << 20, 100, 0ms)},
      {"announces 200 MB and trickles", 200'000'000, on_publish_announce(200'000'000, 1, 200, 50ms)},
  };
  for (auto& c : cases) {
    RawBroker broker(connack_accepted, c.serve);
    ASSERT_TRUE(connect(broker.port()).is_ok()) << c.broker;
    const long resident = status_kib("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    EXPECT_EQ(error_of(rpc("getStatus")), "MQTT desconectado: Incoming packet of " + std::to_string(c.remaining + 5) +
                                              " bytes exceeds the limit of 10240 bytes.")
        << c.broker;
    EXPECT_LT(status_kib("VmHWM") - resident, 32 * 1024) << c.broker << ": KiB more at the peak";
  }
}

TEST_F(MqttTest, ALengthRunningPastFourBytesIsMalformed) {
  const std::string malformed("\xFF\xFF\xFF\x80\x01", 5);
  const BrokerCase cases[] = {
      {"a CONNACK", "\x20" + malformed, RawBroker::hold, "Incoming packet with a malformed remaining length.", ""},
      {"a reply", connack_accepted, on_publish_send("\x30" + malformed, false), "",
       "MQTT desconectado: Incoming packet with a malformed remaining length."},
  };
  for (auto& c : cases) expect_failure(c);
}

// A packet that breaks the connection while no call waits: the next call is
// refused at its publish, naming what broke it.
TEST_F(MqttTest, AConnectionBrokenBetweenCallsIsNamedByTheNext) {
  const std::string reply = mqtt_test::publish_packet("halvin/1/response", R"({"reply":"OK"})");
  const struct Case {
    const char* packet;
    std::string bytes, reason;
  } cases[] = {
      {"a malformed length", "\x30" + std::string("\xFF\xFF\xFF\x80\x01", 5),
       "Incoming packet with a malformed remaining length."},
      {"an oversized header", "\x30" + mqtt_test::remaining_length(10238),
       "Incoming packet of 10241 bytes exceeds the limit of 10240 bytes."},
  };
  for (auto& c : cases) {
    RawBroker broker(connack_accepted, on_publish_send(reply, false));
    ASSERT_TRUE(connect(broker.port()).is_ok()) << c.packet;
    ASSERT_EQ(error_of(rpc("getStatus")), "<ok {\"reply\":\"OK\"}>") << c.packet;
    broker.send(c.bytes);
    ASSERT_TRUE(broker.closed(1)) << c.packet;  // the client let go once its loop had ended
    EXPECT_EQ(error_of(rpc("getStatus")), "Error publicando RPC MQTT: " + c.reason) << c.packet;
  }
}

TEST_F(MqttTest, AnOversizedConnackIsRefusedOnItsHeader) {
  // A CONNACK of 200,000 bytes, all sent: the client took it as an acceptance.
  std::string connack = std::string("\x20\xC0\x9A\x0C\x00\x00", 6) + std::string(200000 - 2, '\0');
  RawBroker large_connack(connack);
  EXPECT_EQ(error_of(connect(large_connack.port())),
            "Incoming packet of 200004 bytes exceeds the limit of 10240 bytes.");
  // A PUBLISH over the limit is refused the same way (OversizedPacketsBreakTheConnection).
}

TEST_F(MqttTest, WildcardTopicConnectsButCannotPublish) {
  Broker broker;
  for (const char* topic : {"halvin/+", "halvin/#"}) {
    ASSERT_TRUE(connect(broker.port(), topic).is_ok()) << topic;
    EXPECT_EQ(error_of(rpc("getStatus")), "Error publicando RPC MQTT: Invalid function arguments provided.");
  }
}

TEST_F(MqttTest, WithoutSessionRpcFailsAndDisconnectIsHarmless) {
  EXPECT_EQ(error_of(rpc("getStatus")), "No hay sesión MQTT directa activa");
  Broker broker;
  ASSERT_TRUE(connect(broker.port()).is_ok());
  for (int i = 0; i < 2; ++i) {
    Reply r = runtime.run(mqtt_disconnect(state));
    EXPECT_TRUE(r.is_ok() && r.value().is_null());
  }
  EXPECT_EQ(error_of(rpc("getStatus")), "No hay sesión MQTT directa activa");
}

TEST_F(MqttTest, FailedConnectLeavesNoSession) {
  Broker broker;
  struct Case {
    std::uint16_t port;
    std::string topic, error;
  } cases[] = {
      {free_loopback_port(), "halvin/1", "Connection refused"},
      {broker.port(), std::string("halvin\0x", 8), "Malformed UTF-8"},
  };
  for (auto& c : cases) {
    ASSERT_TRUE(connect(broker.port()).is_ok());
    EXPECT_EQ(error_of(connect(c.port, c.topic)), c.error);
    EXPECT_EQ(error_of(rpc("getStatus")), "No hay sesión MQTT directa activa");
  }
}

TEST_F(MqttTest, ConnectTimesOutOnASilentBroker) {
  struct Case {
    std::chrono::milliseconds connect_timeout, connect_wait;
    const char* error;
  } cases[] = {
      {300ms, 8s, "Connection timed out"},
      {5s, 300ms, "Timeout conectando al broker MQTT"},
  };
  for (auto& c : cases) {
    RawBroker silent_broker(false);
    state.timings.connect_timeout = c.connect_timeout;
    state.timings.connect_wait = c.connect_wait;
    EXPECT_EQ(error_of(connect(silent_broker.port())), c.error);
  }
}

TEST_F(MqttTest, CredentialsAreSentOnlyWithAUserName) {
  struct Case {
    const char *user, *password;
    std::string credentials;  // what follows the client id in the CONNECT
    unsigned char flags;
  } cases[] = {
      {"", "secret", "", 0x02},
      {"tech", "", std::string("\0\4tech\0\0", 8), 0xC2},
      {"tech", "pw", std::string("\0\4tech\0\2pw", 10), 0xC2},
  };
  for (auto& c : cases) {
    RawBroker raw(true);
    ASSERT_TRUE(connect(raw.port(), "halvin/1", peer_host(), c.user, c.password).is_ok());
    std::string packet = raw.connect_packet();
    // Protocol "MQTT" level 4, flags, keep-alive 30, then the client id.
    ASSERT_GE(packet.size(), 12u + 30u);
    EXPECT_EQ(packet.substr(0, 7), std::string("\0\4MQTT\4", 7));
    EXPECT_EQ(static_cast<unsigned char>(packet[7]), c.flags) << c.user;
    EXPECT_EQ(packet.substr(8, 2), std::string("\0\x1e", 2));
    EXPECT_EQ(packet.substr(10, 2), std::string("\0\x1e", 2));
    EXPECT_TRUE(std::regex_match(packet.substr(12, 30), std::regex("tamvik-cfg-\\d{19}")));
    EXPECT_EQ(packet.substr(42), c.credentials) << c.user;
    runtime.run(mqtt_disconnect(state));
  }
}

TEST_F(MqttTest, BrokerRequiringCredentialsRefusesOthers) {
  Broker broker({std::pair<std::string, std::string>("tech", "s3cret")});
  EXPECT_TRUE(connect(broker.port(), "halvin/1", peer_host(), "tech", "s3cret").is_ok());
  EXPECT_EQ(error_of(connect(broker.port(), "halvin/1", peer_host(), "", "s3cret")),
            "Connection Refused: not authorised.");
  EXPECT_EQ(error_of(connect(broker.port(), "halvin/1", peer_host(), "tech", "wrong")),
            "Connection Refused: not authorised.");
}

TEST_F(MqttTest, IncomingPacketsAreLimitedAtTheirEdge) {
  Broker broker;
  // Set by the test, read by the device's thread when a request arrives.
  std::atomic<std::size_t> packet_bytes = 0;
  // On "halvin/1/response" a PUBLISH at QoS 0 carries 22 bytes besides its payload:
  // type, two length bytes, topic length and the 17 bytes of the topic.
  Peer device(broker.port(), "halvin/1", [&packet_bytes](const std::string&) {
    return "\"" + std::string(packet_bytes - 22 - 2, 'x') + "\"";
  });
  struct Case {
    std::size_t bytes;
    std::string error;  // empty: the reply passes
  } cases[] = {
      {10240, ""},
      {10241, "MQTT desconectado: Incoming packet of 10241 bytes exceeds the limit of 10240 bytes."},
  };
  for (auto& c : cases) {
    ASSERT_TRUE(connect(broker.port()).is_ok());
    packet_bytes = c.bytes;
    Reply reply = rpc("getStatus");
    if (c.error.empty()) {
      ASSERT_TRUE(reply.is_ok()) << c.bytes << ": " << reply.error();
      EXPECT_EQ(reply.value().get<std::string>().size(), c.bytes - 24);
    } else {
      ASSERT_FALSE(reply.is_ok()) << c.bytes << " bytes passed";
      EXPECT_EQ(reply.error(), c.error);
    }
  }
}

TEST_F(MqttTest, AReplyInFrontOfAnOversizedPacketAnswersItsCall) {
  // Both in one write, the reply first.
  RawBroker broker(connack_accepted,
                   on_publish_send(mqtt_test::publish_packet("halvin/1/response", R"({"reply":"OK"})") +
                                       mqtt_test::publish_packet_of("halvin/1/response", 10241),
                                   false));
  constexpr std::size_t runs = 50;
  for (std::size_t run = 1; run <= runs; ++run) {
    ASSERT_TRUE(connect(broker.port()).is_ok());
    EXPECT_EQ(error_of(rpc("getStatus")), "<ok {\"reply\":\"OK\"}>") << "run " << run;
    // Then the session is dead: the broker sees it go, and the next call is refused.
    ASSERT_TRUE(broker.closed(run)) << "run " << run;
    EXPECT_EQ(error_of(rpc("getStatus")),
              "Error publicando RPC MQTT: Incoming packet of 10241 bytes exceeds the limit of 10240 bytes.");
  }
}

TEST_F(MqttTest, AConnectionClosedInsideAPacketIsLost) {
  const std::string reply = mqtt_test::publish_packet("halvin/1/response", R"({"reply":"OK"})");
  auto close_at_once = [](RawBroker&, int) {};
  const BrokerCase cases[] = {
      {"inside the CONNACK", std::string("\x20\x02\x00", 3), close_at_once, "The connection was lost.", ""},
      {"inside a reply's header", connack_accepted, on_publish_send("\x30", true), "",
       "MQTT desconectado: The connection was lost."},
      {"inside a reply's payload", connack_accepted, on_publish_send(reply.substr(0, reply.size() - 4), true), "",
       "MQTT desconectado: The connection was lost."},
  };
  for (auto& c : cases) expect_failure(c);
}

// A broker that stops reading: the client's requests pile up on the way to it
// while it goes on sending replies and acknowledging publishes it never read.
TEST_F(MqttTest, ABrokerThatStopsReadingHoldsNothingBack) {
  runtime.run(first_wait());
  state.timings.keep_alive = 5s;  // the least the library takes
  state.timings.rpc = 30s;        // longer than the keep-alive takes to end the session
  const std::string request(10000, 'p');
  const std::string reply_packet = mqtt_test::publish_packet("halvin/1/response", R"({"reply":"OK"})");
  // Enough 10 KB requests to fill the client's socket, the broker's and what lies between.
  const long calls = (mqtt_test::tcp_buffer_max("/proc/sys/net/ipv4/tcp_wmem") + (1 << 20)) / 10000;

  struct Case {
    const char* ending;
    bool by_disconnect;
    std::string error;  // of the call that waits meanwhile
  } cases[] = {
      {"keep-alive", false, "MQTT desconectado: Keep-alive timed out: the broker did not answer a ping."},
      {"mqtt_disconnect", true, ""},
  };
  for (auto& c : cases) {
    RawBroker broker(connack_accepted);
    const Footprint before = footprint();
    ASSERT_TRUE(connect(broker.port()).is_ok()) << c.ending;

    for (long call = 0; call < calls; ++call) {
      auto reply = runtime.start(mqtt_rpc(state, "setConfig", request));
      // A reply on the broker's own clock until one answers, each with acknowledgements
      // for the packet ids around the call's (the subscription took the first).
      for (int tick = 0; tick < 50; ++tick) {
        std::string acks;
        for (long id = std::max(1L, call - 6); id < call + 10; ++id) acks += mqtt_test::puback_packet(unsigned(id));
        broker.send(acks + reply_packet);
        if (reply.wait_for(100ms) == std::future_status::ready) break;
      }
      Reply r = TestRuntime::wait(reply, 60s);
      ASSERT_TRUE(r.is_ok()) << c.ending << ", call " << call << " of " << calls << ": " << r.error();
    }
    if (!c.by_disconnect) {
      // A reply still on its way answers the next call; the call after them waits.
      Reply r = Reply::ok();
      for (int n = 0; n < 50 && r.is_ok(); ++n) {
        auto waiting = runtime.start(mqtt_rpc(state, "getStatus", nullptr));
        r = TestRuntime::wait(waiting, 60s);
      }
      EXPECT_EQ(error_of(r), c.error) << c.ending;
    }
    runtime.run(mqtt_disconnect(state));
    broker.let_go();
    ASSERT_TRUE(broker.closed(1));
    Footprint after = footprint_back_to(before);
    EXPECT_TRUE(after.within(before)) << c.ending << ": " << after << ", before " << before;
  }
}
