// The ThingsBoard commands against the simulated device's ThingsBoard-like
// server, and against its REST listener where a canned answer is needed.
#include "transports/tb_commands.h"

#include "sim/sim_device.h"
#include "transports/loopback_port.h"
#include "transports/test_runtime.h"

#include <gtest/gtest.h>

#include <limits>

using namespace std::chrono_literals;

namespace {

constexpr const char* user = "tecnico@halvin.local";
constexpr const char* password = "tb-secret";

// Members are initialised in order: the address first, then the simulated device serving
// ThingsBoard on it, then the URL built from it.
struct TbTest : ::testing::Test {
  std::string tb_address = peer_host() + ":" + std::to_string(free_loopback_port());
  SimDevice sim{own_loopback(), "admin", {"--thingsboard", tb_address}};
  std::string server = "http://" + tb_address;
  // The runtime outlives the client: the client's thread may still be letting
  // go of a finished request's executor when a test ends.
  TestRuntime runtime;
  RtuHttp http;

  // An empty token on a failed login lets the test's own checks report the failure.
  std::string login() {
    Reply token = runtime.run(tb_login(http, server, user, password));
    return token.is_ok() ? token.value().get<std::string>() : "";
  }
  // Two-way calls hand back a future so a test can start several at once; one-way calls are waited
  // for.
  std::future<Reply> twoway(const std::string& device, const std::string& jwt, const std::string& method,
                            Json params = nullptr, std::optional<std::uint64_t> timeout_ms = std::nullopt) {
    return runtime.start(tb_rpc_twoway(http, server, device, jwt, method, std::move(params), timeout_ms));
  }
  Reply oneway(const std::string& device, const std::string& jwt, const std::string& method, Json params = nullptr) {
    return runtime.run(tb_rpc_oneway(http, server, device, jwt, method, std::move(params)));
  }
};

// Shortens the margin of two-way calls for one test and puts the program's back.
struct ShortTbTimings {
  // Members are initialised before the constructor body runs, so this copy holds the timings
  // before the margin is shortened.
  TbTimings saved = tb_timings();
  explicit ShortTbTimings(std::chrono::milliseconds margin) { tb_timings().reply_margin = margin; }
  ~ShortTbTimings() { tb_timings() = saved; }
};

// Folds a reply into one string, successes as "<ok ...>", so a single comparison covers both
// outcomes.
std::string error_of(const Reply& r) { return r.is_ok() ? "<ok " + compact(r.value()) + ">" : r.error(); }

}  // namespace

TEST_F(TbTest, LoginGivesTheTokenThatRpcsCarry) {
  std::string jwt = login();
  ASSERT_TRUE(jwt.starts_with("tb.")) << jwt;

  // The echo device answers with what it received: the body shows members sorted by name, 1.0 kept
  // as written, and the default time-out of 10000.
  auto echoed = twoway("echo", jwt, "setConfig", Json::parse(R"({"n":{"b":2,"a":1.0}})"));
  Reply echo = TestRuntime::wait(echoed);
  ASSERT_TRUE(echo.is_ok()) << echo.error();
  EXPECT_EQ(echo.value()["authorization"], "Bearer " + jwt);
  EXPECT_EQ(echo.value()["path"], "/api/plugins/rpc/twoway/echo");
  EXPECT_EQ(echo.value()["body"], R"({"method":"setConfig","params":{"n":{"a":1.0,"b":2}},"timeout":10000})");

  // The largest uint64 reaches the body unchanged, while the request's own wait saturates in
  // request_timeout.
  for (std::uint64_t timeout : {std::uint64_t{30000}, std::numeric_limits<std::uint64_t>::max()}) {
    auto with_timeout = twoway("echo", jwt, "getConfig", "script", timeout);
    EXPECT_EQ(TestRuntime::wait(with_timeout).value()["body"],
              R"({"method":"getConfig","params":"script","timeout":)" + std::to_string(timeout) + "}");
  }
}

TEST_F(TbTest, TwoWayAnswersTheDevicesReply) {
  std::string jwt = login();
  auto status = twoway("halvin-1", jwt, "getStatus");
  Reply reply = TestRuntime::wait(status);
  ASSERT_TRUE(reply.is_ok()) << reply.error();
  EXPECT_EQ(reply.value()["version"], 5003);
  // A refusal by the device arrives with a 2xx status, so it comes back as a successful reply
  // carrying an error object.
  auto wrong = twoway("halvin-1", jwt, "login", "nope");
  EXPECT_EQ(compact(TestRuntime::wait(wrong).value()), R"({"error":"Contraseña incorrecta"})");
}

TEST_F(TbTest, LoginRefusedCarriesStatusAndBody) {
  Reply refused = runtime.run(tb_login(http, server, user, "wrong"));
  EXPECT_TRUE(error_of(refused).starts_with(
      R"(Login ThingsBoard falló (401 Unauthorized): {"status":401,"message":"Invalid username or password",)"))
      << error_of(refused);
}

// Each canned reply on the REST listener serves one request; the quote in the username checks JSON
// escaping, and the last recorded request checks path and member order.
TEST_F(TbTest, LoginSendsItsBodyAndReadsOnlyTheToken) {
  std::string rest = "http://" + sim.address();
  struct Case {
    int status;
    std::string body;
    std::string outcome;
  } cases[] = {
      {200, R"({"token":"abc","refreshToken":"r","extra":[1]})", "<ok \"abc\">"},
      {200, R"({"refreshToken":"r"})", "error decoding response body"},
      {200, R"({"token":5})", "error decoding response body"},
      {200, "", "error decoding response body"},
      {599, "busy", "Login ThingsBoard falló (599 <unknown status code>): busy"},
      {403, "no way", "Login ThingsBoard falló (403 Forbidden): no way"},
  };
  for (auto& c : cases) {
    sim.behave({{"reply", {{"status", c.status}, {"body", c.body}}}, {"count", 1}});
    EXPECT_EQ(error_of(runtime.run(tb_login(http, rest, "u\"1", "p"))), c.outcome) << c.body;
  }
  Json sent = sim.requests().back();
  EXPECT_EQ(sent["path"], "/api/auth/login");
  EXPECT_EQ(sent["body"], R"({"password":"p","username":"u\"1"})");
}

TEST_F(TbTest, UnreadableBodiesStillTellTheStatus) {
  // Each canned reply announces its body, sends 3 bytes of it and stalls.
  std::string rest = "http://" + sim.address();
  auto stalled = [this](int status, int count) {
    sim.behave({{"reply", {{"status", status}, {"body", R"({"message":"busy"})"}, {"truncate", 3}}}, {"count", count}});
  };
  RtuHttp quick(300ms);
  ShortTbTimings shorter{300ms};
  stalled(401, 1);
  EXPECT_EQ(error_of(runtime.run(tb_login(quick, rest, user, password))),
            "Login ThingsBoard falló (401 Unauthorized): ");
  stalled(200, 1);
  EXPECT_EQ(error_of(runtime.run(tb_login(quick, rest, user, password))), "error decoding response body");

  // A two-way call gives up on the body after its own time-out, the margin for 0.
  stalled(500, 1);
  sim.clear_requests();
  // With a device time-out of 0 the request waits only the shortened 300 ms margin.
  auto refused = runtime.start(tb_rpc_twoway(http, rest, "halvin-1", "t", "getStatus", nullptr, 0));
  // It has its canned reply once the device recorded it.
  for (int i = 0; i < 100 && sim.requests().empty(); ++i) std::this_thread::sleep_for(20ms);
  ASSERT_EQ(sim.requests().size(), 1u);
  // One-way calls answer on the head alone, long before their 15 s.
  for (int status : {200, 204, 503}) {
    stalled(status, 1);
    auto started = std::chrono::steady_clock::now();
    // 200 and 204 succeed on the head alone; 503 fails with its status text and no body.
    std::string expected = status < 300 ? "<ok null>" : "TB RPC error 503 Service Unavailable";
    EXPECT_EQ(error_of(runtime.run(tb_rpc_oneway(http, rest, "halvin-1", "t", "scriptStop", nullptr))), expected);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s) << status;
  }
  // The two-way call started before the loop is collected last, after the one-way calls ran
  // alongside it.
  EXPECT_EQ(error_of(TestRuntime::wait(refused)), "TB RPC error 500 Internal Server Error: ");
}

TEST_F(TbTest, TwoWayReadsOnlyBodiesItCanHandBack) {
  std::string rest = "http://" + sim.address();
  // nested(2) gives "[[]]": `levels` opening brackets, then as many closing.
  auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  struct Case {
    std::string body, outcome;
  } cases[] = {
      {nested(100), "<ok " + nested(100) + ">"},
      {"", "error decoding response body"},
      {"[1e999]", "error decoding response body"},
      // Deep enough to overflow the stack once written out for the page.
      {nested(300000), "error decoding response body"},
  };
  for (auto& c : cases) {
    sim.behave({{"reply", {{"status", 200}, {"body", c.body}}}, {"count", 1}});
    auto call = runtime.start(tb_rpc_twoway(http, rest, "halvin-1", "t", "getStatus", nullptr, std::nullopt));
    EXPECT_EQ(error_of(TestRuntime::wait(call)), c.outcome) << c.body.substr(0, 20);
  }
}

TEST_F(TbTest, RpcFailuresCarryTheStatus) {
  std::string jwt = login();
  struct Case {
    const char* device;
    std::string twoway, oneway;
  } cases[] = {
      {"status-500", R"(TB RPC error 500 Internal Server Error: {"status":500,)",
       "TB RPC error 500 Internal Server Error"},
      {"status-408", R"(TB RPC error 408 Request Timeout: {"status":408,)", "TB RPC error 408 Request Timeout"},
      {"status-204", "error decoding response body", "<ok null>"},
  };
  // For status-204 the two-way call needs a body and fails to decode it, while the one-way call
  // needs only the status and succeeds.
  for (auto& c : cases) {
    auto two = twoway(c.device, jwt, "getStatus");
    std::string error = error_of(TestRuntime::wait(two));
    EXPECT_TRUE(error.starts_with(c.twoway)) << error;
    EXPECT_EQ(error_of(oneway(c.device, jwt, "scriptStop", Json::object())), c.oneway);
  }
  // The server refuses this token, and its 401 comes back with its body.
  auto stale = twoway("halvin-1", "tb.expired", "getStatus");
  EXPECT_TRUE(error_of(TestRuntime::wait(stale)).starts_with("TB RPC error 401 Unauthorized: "));
}

TEST_F(TbTest, OneWayReachesTheDevice) {
  std::string jwt = login();
  auto resume = twoway("halvin-1", jwt, "scriptResume", Json::object());
  ASSERT_TRUE(TestRuntime::wait(resume).is_ok());
  ASSERT_EQ(sim.state()["script_running"], true);
  EXPECT_EQ(error_of(oneway("halvin-1", jwt, "scriptStop", Json::object())), "<ok null>");
  EXPECT_EQ(sim.state()["script_running"], false);
}

// Both silent calls start together and are timed from one start, each expected at the shortened
// margin plus its device time-out: 0 gives 300 ms, 1000 gives 1300 ms. The window allows 100 ms
// early and 900 ms late.
TEST_F(TbTest, StalledServerGivesUpAfterTheDeviceTimeoutPlusAMargin) {
  // Checks the program's own margin before the guard below shortens it.
  EXPECT_EQ(tb_timings().reply_margin, 5s);  // with the device's default of 10000 ms, 15 s
  ShortTbTimings shorter{300ms};
  std::string jwt = login();
  struct Case {
    std::optional<std::uint64_t> timeout_ms;
    std::chrono::milliseconds expected;
  } cases[] = {{0, 300ms}, {1000, 1300ms}};
  auto started = std::chrono::steady_clock::now();
  std::vector<std::future<Reply>> calls;
  for (auto& c : cases) calls.push_back(twoway("silent", jwt, "getStatus", nullptr, c.timeout_ms));
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(error_of(TestRuntime::wait(calls[i])),
              "error sending request for url (" + server + "/api/plugins/rpc/twoway/silent)");
    auto elapsed = std::chrono::steady_clock::now() - started;
    EXPECT_GE(elapsed, cases[i].expected - 100ms);
    EXPECT_LT(elapsed, cases[i].expected + 900ms);
  }
}

TEST_F(TbTest, ServerTextIsUsedAsGiven) {
  // Without a scheme the address cannot be made into a URL, and a newline cannot go into the
  // authorization header; both fail before anything is sent.
  EXPECT_EQ(error_of(runtime.run(tb_login(http, tb_address, user, password))), "builder error");
  auto bad_token = runtime.run(tb_rpc_oneway(http, server, "halvin-1", "a\nb", "scriptStop", nullptr));
  EXPECT_EQ(error_of(bad_token), "builder error");
}
