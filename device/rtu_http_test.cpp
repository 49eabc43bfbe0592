// The shared client's settings as a device or a proxy sees them.
#include "device/rest_client.h"

#include "core/recorded_soname.h"
#include "device/libcurl.h"
#include "device/run_to_end.h"
#include "sim/sim_device.h"

#include <gtest/gtest.h>

#include <asio/detached.hpp>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

TEST(RtuHttp, OpensLibcurlByTheNameItsRuntimePackageInstalls) {
  EXPECT_EQ(recorded_soname(kLibCurl), kLibCurl);
}

// make_rtu_http builds the client with the constructor's defaults.
TEST(RtuHttp, TheProgramsClientWaitsFiveSecondsAndReusesForUnderEight) {
  auto http = make_rtu_http();
  EXPECT_EQ(http->total_timeout(), std::chrono::seconds(5));
  EXPECT_EQ(http->idle_limit(), std::chrono::seconds(8));
}

// 500 ms of silence ends the request as a sending error with its URL; the upper bound leaves slack
// for scheduling.
TEST(RtuHttp, GivesUpOnASilentDeviceAfterItsTimeOut) {
  SimDevice sim(own_loopback());
  sim.behave({{"silent", true}});
  RtuHttp http(std::chrono::milliseconds(500));
  auto start = Clock::now();
  Reply reply = run_to_end(api_get(http, sim.address(), "/api/v1/status", "t"));
  double took = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_EQ(reply.error(), "error sending request for url (http://" + sim.address() + "/api/v1/status)");
  EXPECT_GE(took, 0.49);
  EXPECT_LT(took, 2.5);
}

// An idle limit of 1 s gives a maximum age of 0 whole seconds. After 0.5 s the connection has been
// idle 0 whole seconds and is reused. After 1.2 s it has been idle 1, which exceeds 0, so a new
// connection with a different peer answers.
TEST(RtuHttp, ReusesAnIdleConnectionForUnderItsIdleLimitOnly) {
  SimDevice sim(own_loopback());
  RtuHttp http(std::chrono::seconds(5), std::chrono::seconds(1));
  std::string token = sim.token();
  auto peer_after = [&](double pause) {
    std::this_thread::sleep_for(std::chrono::duration<double>(pause));
    EXPECT_TRUE(run_to_end(api_get(http, sim.address(), "/api/v1/status", token)).is_ok());
    return sim.requests().back()["peer"].get<int>();
  };
  int first = peer_after(0);
  EXPECT_EQ(peer_after(0.5), first);
  EXPECT_NE(peer_after(1.2), first);
}

// Ten redirects make eleven requests: the first and ten hops. With endless redirects libcurl still
// sends eleven, refuses the eleventh hop, and reports the last URL it reached, hop=10.
TEST(RtuHttp, FollowsTenRedirectsButNotEleven) {
  SimDevice sim(own_loopback());
  RtuHttp http;
  std::string token = sim.token();
  sim.behave({{"redirect", 10}});
  Reply reply = run_to_end(api_get(http, sim.address(), "/api/v1/slaves", token));
  EXPECT_TRUE(reply.is_ok()) << reply.error();
  EXPECT_EQ(sim.requests().size(), 11u);

  sim.clear_requests();
  sim.behave({{"redirect", nullptr}});
  reply = run_to_end(api_get(http, sim.address(), "/api/v1/slaves", token));
  EXPECT_EQ(reply.error(), "error following redirect for url (http://" + sim.address() + "/api/v1/slaves?hop=10)");
  EXPECT_EQ(sim.requests().size(), 11u);
}

// Each control character fails as a builder error for both GET and POST before anything reaches
// the device, which records no request.
TEST(RtuHttp, RefusesAControlCharacterInTheTokenBeforeSending) {
  SimDevice sim(own_loopback());
  RtuHttp http;
  for (const std::string& token : {std::string("a\nb"), std::string("a\rb"), std::string("a\0b", 3),
                                   std::string("a\x7f")}) {
    EXPECT_EQ(run_to_end(api_get(http, sim.address(), "/api/v1/status", token)).error(), "builder error");
    EXPECT_EQ(run_to_end(api_post(http, sim.address(), "/api/v1/log/clear", token, Json::object())).error(),
              "builder error");
  }
  EXPECT_TRUE(sim.requests().empty());
  // A tab is a valid header character and goes out.
  run_to_end(api_get(http, sim.address(), "/api/v1/status", "a\tb"));
  EXPECT_EQ(sim.requests().size(), 1u);
}

TEST(RtuHttp, PostsNullAsTheBodyNull) {
  SimDevice sim(own_loopback());
  RtuHttp http;
  run_to_end(api_post(http, sim.address(), "/api/v1/config/io", "t", nullptr));
  EXPECT_EQ(sim.requests()[0]["body"], "null");
}

// A second simulated device plays the proxy: the requests it records are the
// ones that went through it (absolute URLs in the request line).
class ProxyChoice : public ::testing::Test {
 protected:
  // Every variable the proxy choice reads, cleared before and after each test so the host's
  // environment cannot change the outcome; REQUEST_METHOD marks a CGI run.
  static constexpr const char* kVariables[] = {"ALL_PROXY",      "all_proxy", "HTTP_PROXY", "http_proxy",
                                              "HTTPS_PROXY",    "https_proxy", "NO_PROXY", "no_proxy",
                                              "REQUEST_METHOD"};
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }
  static void clear() {
    for (auto name : kVariables) unsetenv(name);
  }

  // True when the request went through the proxy, false when it went direct.
  bool through_proxy(std::initializer_list<std::pair<const char*, std::string>> env) {
    clear();
    for (auto& [name, value] : env) setenv(name, value.c_str(), 1);
    device.clear_requests();
    proxy.clear_requests();
    Reply reply = run_to_end(api_get(http, device.address(), "/api/v1/status", token));
    EXPECT_TRUE(reply.is_ok()) << reply.error();
    auto via_proxy = proxy.requests(), direct = device.requests();
    EXPECT_EQ(via_proxy.size() + direct.size(), 1u);
    if (!via_proxy.empty()) {
      EXPECT_EQ(via_proxy[0]["path"], "http://" + device.address() + "/api/v1/status");
    }
    return !via_proxy.empty();
  }

  // Declared before http, so both simulated devices exist whenever the client is in use.
  SimDevice device{own_loopback()};
  SimDevice proxy{own_loopback("proxy")};
  RtuHttp http;
  std::string token = device.token();

 public:
  // The proxy answers every request with a success envelope, so a proxied request still ends well.
  ProxyChoice() {
    proxy.behave({{"reply", {{"status", 200}, {"body", R"({"ok":true,"data":"via proxy"})"}}}});
  }
};

// Covers both spellings of each variable and HTTP_PROXY without a scheme. HTTP_PROXY wins over
// ALL_PROXY, whose discard port would fail the request. An HTTPS proxy is ignored for an http URL.
// NO_PROXY matches by host, by CIDR range, and not by a list that names only the proxy's address.
TEST_F(ProxyChoice, FollowsTheEnvironment) {
  std::string p = proxy.address();
  EXPECT_FALSE(through_proxy({}));
  EXPECT_TRUE(through_proxy({{"http_proxy", "http://" + p}}));
  EXPECT_TRUE(through_proxy({{"HTTP_PROXY", p}}));
  EXPECT_TRUE(through_proxy({{"ALL_PROXY", "http://" + p}}));
  EXPECT_TRUE(through_proxy({{"all_proxy", "http://" + p}}));
  EXPECT_TRUE(through_proxy({{"HTTP_PROXY", "http://" + p}, {"ALL_PROXY", "http://127.0.0.1:9"}}));
  EXPECT_FALSE(through_proxy({{"HTTPS_PROXY", "http://" + p}, {"https_proxy", "http://" + p}}));
  EXPECT_FALSE(through_proxy({{"HTTP_PROXY", "http://" + p}, {"NO_PROXY", own_loopback()}}));
  EXPECT_FALSE(through_proxy({{"http_proxy", "http://" + p}, {"no_proxy", "127.0.0.0/8"}}));
  EXPECT_TRUE(through_proxy({{"http_proxy", "http://" + p}, {"no_proxy", own_loopback("proxy") + ", example.org"}}));
}

// An https URL goes to HTTPS_PROXY as a CONNECT to host and port; only that request is checked,
// not the reply from the unreachable port 1.
TEST_F(ProxyChoice, TunnelsHttpsThroughHttpsProxy) {
  setenv("HTTPS_PROXY", ("http://" + proxy.address()).c_str(), 1);
  setenv("HTTP_PROXY", "http://127.0.0.1:9", 1);
  run_to_end(http.send(make_request("GET", "https://" + own_loopback() + ":1/api/v1/status")));
  Json seen = proxy.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0]["method"], "CONNECT");
  EXPECT_EQ(seen[0]["path"], own_loopback() + ":1");
}

// With REQUEST_METHOD set, either spelling of HTTP_PROXY is ignored while ALL_PROXY is still used.
TEST_F(ProxyChoice, IgnoresHttpProxyUnderCgi) {
  std::string p = "http://" + proxy.address();
  EXPECT_FALSE(through_proxy({{"HTTP_PROXY", p}, {"REQUEST_METHOD", "GET"}}));
  EXPECT_FALSE(through_proxy({{"http_proxy", p}, {"REQUEST_METHOD", "GET"}}));
  EXPECT_TRUE(through_proxy({{"ALL_PROXY", p}, {"HTTP_PROXY", "http://127.0.0.1:9"}, {"REQUEST_METHOD", "GET"}}));
}

}  // namespace

namespace {

// Twenty-four coroutines share one client; io.run() returns only after all of them finish, because
// each pending request holds tracked work on the io_context.
TEST(RtuHttp, CarriesManyRequestsAtOnce) {
  SimDevice sim(own_loopback());
  RtuHttp http;
  std::string token = sim.token();
  asio::io_context io;
  std::vector<Reply> replies;
  for (int i = 0; i < 24; ++i)
    asio::co_spawn(io, [&]() -> asio::awaitable<void> {
      replies.push_back(co_await api_get(http, sim.address(), "/api/v1/io/status", token));
    }, asio::detached);
  io.run();
  ASSERT_EQ(replies.size(), 24u);
  for (const auto& r : replies) EXPECT_TRUE(r.is_ok()) << r.error();
}

// A per-request 300 ms replaces the 5 s default, which the 2 s bound proves.
TEST(RtuHttp, ARequestMaySetItsOwnTimeOut) {
  SimDevice sim(own_loopback());
  sim.behave({{"silent", true}});
  RtuHttp http;
  HttpRequest request = make_request("GET", "http://" + sim.address() + "/api/v1/status");
  request.timeout = std::chrono::milliseconds(300);
  auto start = Clock::now();
  HttpOutcome outcome = run_to_end(http.send(request));
  ASSERT_TRUE(std::holds_alternative<HttpError>(outcome));
  EXPECT_EQ(std::get<HttpError>(outcome).kind, HttpFailure::timeout);
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 2.0);
}

// A self-signed certificate is made with openssl; peer verification refuses the handshake before
// any HTTP request, so the device records none and the failure is a sending error.
TEST(RtuHttp, RefusesASelfSignedServer) {
  std::string dir = ::testing::TempDir() + "tls-" + std::to_string(getpid());
  std::string pem = dir + "/both.pem";
  std::string make = "mkdir -p " + dir + " && cd " + dir +
                     " && openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem -days 1"
                     " -subj /CN=" + own_loopback() + " -addext subjectAltName=IP:" + own_loopback() + " 2>/dev/null"
                     " && cat key.pem cert.pem > both.pem";
  ASSERT_EQ(std::system(make.c_str()), 0);
  SimDevice sim(own_loopback(), "admin", {"--tls-cert", pem});
  RtuHttp http;
  std::string url = "https://" + sim.address() + "/api/v1/status";
  HttpOutcome outcome = run_to_end(http.send(make_request("GET", url)));
  ASSERT_TRUE(std::holds_alternative<HttpError>(outcome));
  EXPECT_EQ(std::get<HttpError>(outcome).text(), "error sending request for url (" + url + ")");
  EXPECT_TRUE(sim.requests().empty());
}

}  // namespace

namespace {

// With the limit L, a declared length of L + 1 is refused by CURLOPT_MAXFILESIZE_LARGE, and an
// undeclared L + 1 by on_body while it streams in. Exactly L passes on_body's check and then fails
// only when decoded.
TEST(RtuHttp, RefusesABodyOverThirtyTwoMebibytes) {
  SimDevice sim(own_loopback());
  RtuHttp http;
  const std::string too_large = "response body larger than 32 MiB for url (http://" + sim.address() + "/api/v1/status)";
  struct Case {
    std::size_t bytes;
    bool declared;
    std::string error;
  };
  const Case cases[] = {
      {kMaxResponseBody + 1, true, too_large},   // refused on its Content-Length
      {kMaxResponseBody + 1, false, too_large},  // refused while it streams in
      {kMaxResponseBody, false, "error decoding response body"},  // read whole, then found not an envelope
  };
  for (const auto& c : cases) {
    sim.behave({{"reply", {{"body", "x"}, {"repeat", c.bytes}, {"undeclared", !c.declared}}}});
    EXPECT_EQ(run_to_end(api_get(http, sim.address(), "/api/v1/status", "t")).error(), c.error)
        << c.bytes << (c.declared ? " declared" : " undeclared");
  }
}

}  // namespace
