// Which proxy a URL gets, from fixed environments.
#include "device/proxy_env.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// env is the whole environment of a case. proxy is the expected result, with "" meaning a direct
// connection.
struct Case {
  std::map<std::string, std::string> env;
  const char* scheme;
  const char* host;
  const char* proxy;
};

const Case kCases[] = {
    {{}, "http", "h", ""},
    {{{"http_proxy", "p:3128"}}, "http", "h", "http://p:3128"},
    {{{"HTTP_PROXY", "http://up"}, {"http_proxy", "http://low"}}, "http", "h", "http://up"},
    {{{"HTTP_PROXY", ""}, {"http_proxy", "http://low"}}, "http", "h", "http://low"},
    {{{"https_proxy", "http://s"}}, "https", "h", "http://s"},
    {{{"https_proxy", "http://s"}}, "http", "h", ""},
    {{{"http_proxy", "http://p"}}, "https", "h", ""},
    {{{"ALL_PROXY", "socks5://a"}, {"https_proxy", "http://s"}}, "https", "h", "http://s"},
    {{{"ALL_PROXY", "socks5://a"}}, "https", "h", "socks5://a"},
    {{{"ALL_PROXY", "http://a"}, {"REQUEST_METHOD", "POST"}, {"HTTP_PROXY", "http://x"}}, "http", "h", "http://a"},
    {{{"HTTPS_PROXY", "http://s"}, {"REQUEST_METHOD", "GET"}}, "https", "h", "http://s"},
    {{{"ALL_PROXY", "http://a"}, {"NO_PROXY", "*"}}, "http", "h", ""},
    {{{"ALL_PROXY", "http://a"}, {"NO_PROXY", "example.org"}}, "http", "api.example.org", ""},
    {{{"ALL_PROXY", "http://a"}, {"NO_PROXY", "example.org"}}, "http", "example.org", ""},
    {{{"ALL_PROXY", "http://a"}, {"NO_PROXY", "example.org"}}, "http", "badexample.org", "http://a"},
    {{{"ALL_PROXY", "http://a"}, {"NO_PROXY", ".example.org"}}, "http", "example.org", ""},
    {{{"ALL_PROXY", "http://a"}, {"no_proxy", " 10.0.0.0/8 , ::1"}}, "http", "10.1.2.3", ""},
    {{{"ALL_PROXY", "http://a"}, {"no_proxy", "10.0.0.0/8,::1"}}, "http", "::1", ""},
    {{{"ALL_PROXY", "http://a"}, {"no_proxy", "10.0.0.0/8"}}, "http", "11.0.0.1", "http://a"},
    {{{"ALL_PROXY", "http://a"}, {"no_proxy", "192.168.4.1"}}, "http", "192.168.4.1", ""},
};

TEST(ProxyEnv, PicksTheProxyForEachUrl) {
  for (const auto& c : kCases) {
    // Names missing from the case come back unset, so the process environment never reaches the
    // result.
    EnvLookup env = [&](const char* name) -> std::optional<std::string> {
      auto it = c.env.find(name);
      if (it == c.env.end()) return std::nullopt;
      return it->second;
    };
    // The message names the URL of the case that failed.
    EXPECT_EQ(proxy_for(c.scheme, c.host, env), c.proxy) << c.scheme << "://" << c.host;
  }
}

}  // namespace
