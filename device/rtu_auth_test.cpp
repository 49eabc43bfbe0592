// The login: its two attempts, its Spanish texts for unreachable devices, and
// the token it takes from the reply.
#include "device/rest_commands.h"
#include "device/run_to_end.h"
#include "sim/sim_device.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  // Elapsed wall time since start, in seconds, as a double.
  return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(RtuAuth, ReturnsTheTokenTheDeviceHandsOut) {
  SimDevice sim(own_loopback(), "clave");
  RtuHttp http;
  // The simulator is built with "clave" as its password, so this is the correct login.
  Reply reply = run_to_end(rtu_auth(http, sim.address(), "clave"));
  ASSERT_TRUE(reply.is_ok()) << reply.error();
  ASSERT_TRUE(reply.value().is_string());
  // The token opens the device.
  EXPECT_TRUE(run_to_end(rtu_get_status(http, sim.address(), reply.value().get<std::string>())).is_ok());

  Json login = sim.requests()[0];
  EXPECT_EQ(login["method"], "POST");
  EXPECT_EQ(login["path"], "/api/v1/auth");
  EXPECT_EQ(login["body"], R"({"password":"clave"})");
  // The login goes out without an X-Token header.
  for (const auto& h : login["headers"]) EXPECT_NE(h[0], "X-Token");
}

// Three refusals in turn: a wrong password, a 401 carrying its own error, and a body that is not
// an envelope. Each one is answered after a single request, which the count of 3 confirms, because
// only time-outs and refused connections are retried.
TEST(RtuAuth, ARefusalIsAnsweredAfterOneAttempt) {
  SimDevice sim(own_loopback(), "clave");
  RtuHttp http;
  EXPECT_EQ(run_to_end(rtu_auth(http, sim.address(), "otra")).error(), "Contraseña incorrecta");
  sim.behave({{"reply", {{"status", 401}, {"body", R"({"ok":false,"error":"x"})"}}}});
  EXPECT_EQ(run_to_end(rtu_auth(http, sim.address(), "clave")).error(), "x");
  sim.behave({{"reply", {{"status", 200}, {"body", "<html>"}}}});
  EXPECT_EQ(run_to_end(rtu_auth(http, sim.address(), "clave")).error(), "error decoding response body");
  EXPECT_EQ(sim.requests().size(), 3u);
}

TEST(RtuAuth, NeedsAStringToken) {
  struct Case {
    const char* body;
    bool ok;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"ok":true,"data":{"token":""}})", true, R"("")"},
      {R"({"ok":true,"data":{"token":"abc","extra":1}})", true, R"("abc")"},
      {R"({"ok":true,"data":{"token":5}})", false, "Respuesta sin token"},
      {R"({"ok":true,"data":"abc"})", false, "Respuesta sin token"},
      {R"({"ok":true})", false, "Respuesta sin token"},
      {R"({"ok":true,"data":{}})", false, "Respuesta sin token"},
  };
  SimDevice sim(own_loopback());
  RtuHttp http;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    sim.behave({{"reply", {{"status", 200}, {"body", c.body}}}, {"count", 1}});
    Reply reply = run_to_end(rtu_auth(http, sim.address(), "admin"));
    ASSERT_EQ(reply.is_ok(), c.ok);
    EXPECT_EQ(c.ok ? compact(reply.value()) : reply.error(), c.expected);
  }
}

// A bound socket that does not listen: connections to it are refused, and
// no other test can take the port meanwhile.
struct ClosedPort {
  // The socket is created in the member initializer, before the constructor body binds it.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  ClosedPort() {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    inet_pton(AF_INET, own_loopback().c_str(), &a.sin_addr);
    // The zeroed sin_port asks the system for a free port, and getsockname reads back which one it
    // chose. listen is never called, so connections to that port are refused.
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
  }
  ~ClosedPort() { close(fd); }
};

// Shortens the pause between the two attempts for one test and puts the program's back.
struct ShortRetryPause {
  // saved is initialized before the constructor body runs, so it holds the previous pause that the
  // destructor puts back.
  std::chrono::milliseconds saved = rtu_auth_retry_pause();
  ShortRetryPause() { rtu_auth_retry_pause() = std::chrono::milliseconds(300); }
  ~ShortRetryPause() { rtu_auth_retry_pause() = saved; }
};

TEST(RtuAuth, ARefusingDeviceIsTriedTwiceAPauseApart) {
  // The default is checked before this test shortens it.
  EXPECT_EQ(rtu_auth_retry_pause(), std::chrono::seconds(2));
  ShortRetryPause shorter;
  ClosedPort closed;
  RtuHttp http;
  std::string host = own_loopback() + ":" + std::to_string(closed.port);
  auto start = Clock::now();
  Reply reply = run_to_end(rtu_auth(http, host, "admin"));
  double took = seconds_since(start);
  EXPECT_EQ(reply.error(), "Conexión rechazada por " + host + ".");
  // One pause between the two attempts, and no third one.
  EXPECT_GE(took, 0.29);
  EXPECT_LT(took, 1.5);
}

TEST(RtuAuth, ASilentDeviceIsUnreachableAfterTwoTimeOuts) {
  ShortRetryPause shorter;
  SimDevice sim(own_loopback());
  sim.behave({{"silent", true}});
  // Each attempt gives up after 300 ms of silence.
  RtuHttp http(std::chrono::milliseconds(300));
  Reply reply = run_to_end(rtu_auth(http, sim.address(), "admin"));
  EXPECT_EQ(reply.error(), "No se puede alcanzar el dispositivo en " + sim.address() + ".");
  Json seen = sim.requests();
  // Both attempts reached the device, which never answered either.
  ASSERT_EQ(seen.size(), 2u);
  double gap = seen[1]["time"].get<double>() - seen[0]["time"].get<double>();
  // The expected gap is 300 ms of time-out plus the 300 ms pause, which is 0.6 s.
  EXPECT_GE(gap, 0.55);  // the time-out, then the pause
  EXPECT_LT(gap, 2.0);
}

TEST(RtuAuth, AHostWithABlankFailsAtOnce) {
  RtuHttp http;
  auto start = Clock::now();
  // The blank makes building the request fail with "builder error", which is not retried. The
  // pause is left at 2 s here, so the 1 s bound shows no second attempt was made.
  EXPECT_EQ(run_to_end(rtu_auth(http, own_loopback() + " x", "admin")).error(), "builder error");
  EXPECT_LT(seconds_since(start), 1.0);
}

}  // namespace
