// The reply envelope {ok, error, data} read from real HTTP replies: the status
// code never matters, only the body does.
#include "device/rest_client.h"
#include "device/run_to_end.h"
#include "sim/sim_device.h"

#include <gtest/gtest.h>

namespace {

struct EnvelopeCase {
  int status;
  std::string body;
  bool ok;
  std::string expected;  // compact value when ok, error text otherwise
};

const std::string kUnreadable = "error decoding response body";

// An array nested `levels` deep: "[[...]]".
std::string nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// An object nested `levels` deep: {"a":{"a":...1}}.
std::string nested_objects(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"a":)";
  return text + "1" + std::string(levels, '}');
}

// A reply whose data is nested `levels` deep, the envelope being one level more.
std::string deep_reply(const std::string& data) { return R"({"ok": true, "data": )" + data + "}"; }

const EnvelopeCase kCases[] = {
    {401, R"({"ok": false, "error": "x"})", false, "x"},
    {200, R"({"ok": false, "error": "x"})", false, "x"},
    {200, R"({"ok": true})", true, "null"},
    {200, R"({"ok": true, "data": null})", true, "null"},
    {200, R"({"ok": true, "data": 0})", true, "0"},
    {200, R"({"ok": true, "data": 1, "extra": 2})", true, "1"},
    {500, R"({"ok": false})", false, "Error desconocido"},
    {200, R"({"ok": false, "error": null})", false, "Error desconocido"},
    {200, R"({"ok": false, "data": {"a": 1}})", false, "Error desconocido"},
    {200, R"({"ok": false, "error": ""})", false, "Error desconocido"},
    {200, R"({"ok": false, "error": " \t\r\n "})", false, "Error desconocido"},
    // No-break, ideographic and zero-width spaces and the byte order mark show nothing either.
    {200, "{\"ok\": false, \"error\": \"\u00a0\u3000\"}", false, "Error desconocido"},
    {200, R"({"ok": false, "error": "\u200b\u3000"})", false, "Error desconocido"},
    {200, "{\"ok\": false, \"error\": \"\ufeff \u2028\u205f\u2060\"}", false, "Error desconocido"},
    // Bidi controls and marks without a base letter carry no word.
    {200, R"({"ok": false, "error": "\u200e\u200f\u202a\u202e\u2066\u2069\u061c"})", false, "Error desconocido"},
    {200, R"({"ok": false, "error": "\u0301\u0308\u20dd \u05b4\ufe0f"})", false, "Error desconocido"},
    {200, R"({"ok": false, "error": "\u2067\u05d0\u05b4\u2069"})", false, "\u2067\u05d0\u05b4\u2069"},
    {200, R"({"ok": false, "error": "\u0903"})", false, "\u0903"},
    {200, "{\"ok\": false, \"error\": \"\u200bx\u00a0\"}", false, "\u200bx\u00a0"},
    {200, R"({"ok": false, "error": " x "})", false, " x "},
    {200, R"({"ok": true, "error": "x", "data": 5})", true, "5"},
    {404, R"({"ok": true, "data": "y"})", true, R"("y")"},
    {200, "{\"ok\": true, \"data\": 1}  \r\n\t", true, "1"},
    {200, R"({"ok": true, "x": 1, "x": 2, "data": 3})", true, "3"},
    // Device replies reach the page ordered by member name, floats as floats.
    {200, R"({"ok": true, "data": {"b": 1, "a": 2.0, "c": {"z": [1.5, 2], "y": null}}})", true,
     R"({"a":2.0,"b":1,"c":{"y":null,"z":[1.5,2]}})"},
    {200, "", false, kUnreadable},
    {404, "<html><body>Not Found</body></html>", false, kUnreadable},
    {200, "{}", false, kUnreadable},
    {200, R"({"ok": "true"})", false, kUnreadable},
    {200, R"({"ok": 1})", false, kUnreadable},
    {200, R"({"error": "x"})", false, kUnreadable},
    {200, R"({"ok": true, "error": 5})", false, kUnreadable},
    {200, R"({"ok": false, "error": ["x"]})", false, kUnreadable},
    {200, R"({"ok": true, "ok": true})", false, kUnreadable},
    {200, R"({"ok": true, "data": 1, "data": 2})", false, kUnreadable},
    {200, R"({"ok": false, "error": "a", "error": "b"})", false, kUnreadable},
    {200, R"({"ok": true, "data": 1} x)", false, kUnreadable},
    {200, R"({"ok": true, "data": 1}{})", false, kUnreadable},
    {200, R"([{"ok": true}])", false, kUnreadable},
    {200, R"({"ok": true, "data": 1)", false, kUnreadable},
    // Deep enough for any device reply; far deeper would overflow the stack.
    {200, deep_reply(nested(100)), true, nested(100)},
    {200, deep_reply(nested(200000)), false, kUnreadable},
    // The whole reply nested exactly kMaxJsonDepth levels is read; one level more is not.
    {200, deep_reply(nested(kMaxJsonDepth - 1)), true, nested(kMaxJsonDepth - 1)},
    {200, deep_reply(nested(kMaxJsonDepth)), false, kUnreadable},
    {200, deep_reply(nested_objects(kMaxJsonDepth - 1)), true, nested_objects(kMaxJsonDepth - 1)},
    {200, deep_reply(nested_objects(kMaxJsonDepth)), false, kUnreadable},
};

TEST(RestEnvelope, ReadFromRealRepliesWhateverTheStatus) {
  SimDevice sim(own_loopback());
  RtuHttp http;
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.body.substr(0, 80));
    sim.behave({{"reply", {{"status", c.status}, {"body", c.body}}}, {"count", 1}});
    Reply reply = run_to_end(api_get(http, sim.address(), "/api/v1/status", "t"));
    ASSERT_EQ(reply.is_ok(), c.ok) << reply.error();
    EXPECT_EQ(c.ok ? compact(reply.value()) : reply.error(), c.expected);
  }
}

TEST(RestEnvelope, ABodyCutShortIsNotAnEnvelope) {
  // The reply announces more bytes than it sends, then the device goes quiet.
  SimDevice sim(own_loopback());
  RtuHttp http(std::chrono::milliseconds(800));
  sim.behave({{"reply", {{"status", 200}, {"body", R"({"ok": true})"}, {"truncate", 4}}}, {"count", 1}});
  Reply reply = run_to_end(api_get(http, sim.address(), "/api/v1/status", "t"));
  EXPECT_EQ(reply.error(), kUnreadable);
}

}  // namespace
