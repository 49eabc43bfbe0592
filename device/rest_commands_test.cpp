// The REST commands as the device sees them: exact paths and body bytes, the
// headers, and what each command answers.
#include "device/rest_commands.h"
#include "device/run_to_end.h"
#include "sim/sim_device.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Command = std::function<Task(RtuHttp&, Str host, Str token)>;

// One command, and what the simulated device must record when the command runs once.
struct WireCase {
  const char* name;
  Command run;
  const char* method;
  const char* path;
  std::optional<std::string> body;  // none: a GET without body
  // True when the command passes the reply's data on. The test then expects {"x":1}, and null when
  // this is false.
  bool returns_data;
};

const std::vector<WireCase>& wire_cases() {
  // The cases cover edge values: an empty current password and a new password with a quote and a
  // non-ASCII letter, which goes out escaped only where JSON needs it. They also include the
  // largest uint32 in a path, and bit 0, which must be written as 0 and not as null.
  static const std::vector<WireCase> cases = {
      {"status", [](auto& h, Str a, Str t) { return rtu_get_status(h, a, t); }, "GET", "/api/v1/status", {}, true},
      {"io", [](auto& h, Str a, Str t) { return rtu_get_io_status(h, a, t); }, "GET", "/api/v1/io/status", {}, true},
      {"slaves", [](auto& h, Str a, Str t) { return rtu_get_slaves(h, a, t); }, "GET", "/api/v1/slaves", {}, true},
      {"get_config", [](auto& h, Str a, Str t) { return rtu_get_config(h, a, t, "wifi"); }, "GET",
       "/api/v1/config/wifi", {}, true},
      {"set_config",
       [](auto& h, Str a, Str t) {
         // The input keys come in pin, name, enabled order, but the expected body has enabled,
         // name, pin. This shows the body is rewritten with its members ordered by name.
         return rtu_set_config(h, a, t, "bt", Json::parse(R"({"bluetooth":{"pin":7395,"name":"H","enabled":1}})"));
       },
       "POST", "/api/v1/config/bt", R"({"bluetooth":{"enabled":1,"name":"H","pin":7395}})", false},
      {"set_config_null", [](auto& h, Str a, Str t) { return rtu_set_config(h, a, t, "io", nullptr); }, "POST",
       "/api/v1/config/io", "null", false},
      {"dout", [](auto& h, Str a, Str t) { return rtu_set_dout(h, a, t, 3, 1); }, "POST", "/api/v1/io/dout",
       R"({"dout":{"number":3,"state":1}})", false},
      {"script_stop", [](auto& h, Str a, Str t) { return rtu_script_stop(h, a, t); }, "POST", "/api/v1/script/stop",
       "{}", false},
      {"script_resume", [](auto& h, Str a, Str t) { return rtu_script_resume(h, a, t); }, "POST",
       "/api/v1/script/resume", "{}", false},
      {"password", [](auto& h, Str a, Str t) { return rtu_change_password(h, a, t, "", "n\"ü"); }, "POST",
       "/api/v1/auth/password", R"({"actual_psw":"","new_psw":"n\"ü","new_psw_rep":"n\"ü"})", false},
      {"log_status", [](auto& h, Str a, Str t) { return rtu_log_status(h, a, t); }, "GET", "/api/v1/log/status", {},
       true},
      {"log", [](auto& h, Str a, Str t) { return rtu_get_log(h, a, t, 0, 100); }, "GET", "/api/v1/log/0/100", {},
       true},
      {"log_clear", [](auto& h, Str a, Str t) { return rtu_log_clear(h, a, t); }, "POST", "/api/v1/log/clear", "{}",
       false},
      {"log_import", [](auto& h, Str a, Str t) { return rtu_log_import(h, a, t, false, Json::array()); }, "POST",
       "/api/v1/log/import", R"({"entries":[],"reset":false})", true},
      {"log_import_entries",
       [](auto& h, Str a, Str t) {
         // The entries' keys are reordered by name in the expected bytes as well, and reset true
         // comes after entries.
         return rtu_log_import(h, a, t, true, Json::parse(R"([{"time":5,"name":"t","var_type":32,"parameter":7}])"));
       },
       "POST", "/api/v1/log/import", R"({"entries":[{"name":"t","parameter":7,"time":5,"var_type":32}],"reset":true})",
       true},
      {"resend", [](auto& h, Str a, Str t) { return rtu_resend_log(h, a, t, 10); }, "POST", "/api/v1/log/resend",
       R"({"count":10})", false},
      {"crash_status", [](auto& h, Str a, Str t) { return rtu_get_crash_log_status(h, a, t); }, "GET",
       "/api/v1/crashlog/status", {}, true},
      {"crash", [](auto& h, Str a, Str t) { return rtu_get_crash_log(h, a, t, 20, 20); }, "GET",
       "/api/v1/crashlog/20/20", {}, true},
      {"sync_time", [](auto& h, Str a, Str t) { return rtu_sync_time(h, a, t, 13, 5, 9, 31, 12, 2026); }, "POST",
       "/api/v1/ntp/sync", R"({"day":31,"hour":13,"minute":5,"month":12,"second":9,"year":2026})", false},
      {"debug_log", [](auto& h, Str a, Str t) { return rtu_get_debug_log(h, a, t, 4294967295u); }, "GET",
       "/api/v1/debug/log/4294967295", {}, true},
      {"debug_command", [](auto& h, Str a, Str t) { return rtu_debug_command(h, a, t, "help"); }, "POST",
       "/api/v1/debug/command", R"({"cmd":"help"})", false},
      {"debug_variables",
       [](auto& h, Str a, Str t) {
         // The variable descriptions are forwarded as given apart from key order, under a single
         // "vars" member.
         return rtu_debug_variables(h, a, t, Json::parse(R"([{"varType":1,"system":false,"address":4,"bit":2}])"));
       },
       "POST", "/api/v1/debug/variables", R"({"vars":[{"address":4,"bit":2,"system":false,"varType":1}]})", true},
      {"write_variable_no_bit",
       [](auto& h, Str a, Str t) { return rtu_debug_write_variable(h, a, t, 10, 3, 5, std::nullopt); }, "POST",
       "/api/v1/debug/variable", R"({"address":10,"bit":null,"value":5.0,"varType":3})", false},
      {"write_variable_bit_0",
       [](auto& h, Str a, Str t) { return rtu_debug_write_variable(h, a, t, 65535, 0, 0.1, 0); }, "POST",
       "/api/v1/debug/variable", R"({"address":65535,"bit":0,"value":0.1,"varType":0})", false},
  };
  // The list is built once on first use and shared by later calls.
  return cases;
}

// Reads the recorded headers as [name, value] pairs and returns the value of the first exact,
// case-sensitive match. Returns nullopt when there is none.
std::optional<std::string> header(const Json& request, const std::string& name) {
  for (const auto& h : request["headers"])
    if (h[0].get<std::string>() == name) return h[1].get<std::string>();
  return std::nullopt;
}

TEST(RestCommands, SendTheirExactPathsBodiesAndHeaders) {
  SimDevice sim(own_loopback());
  RtuHttp http;
  for (const auto& c : wire_cases()) {
    SCOPED_TRACE(c.name);
    // Requests are cleared for each case, so the size check below counts only this command's
    // request.
    sim.clear_requests();
    // Whatever the device sends back, only the reading commands pass it on.
    sim.behave({{"reply", {{"status", 200}, {"body", R"({"ok":true,"data":{"x":1}})"}}}, {"count", 1}});
    Reply reply = run_to_end(c.run(http, sim.address(), "tok-1"));
    ASSERT_TRUE(reply.is_ok()) << reply.error();
    // Reading commands must pass {"x":1} on, and the others must answer null although the device
    // sent data.
    EXPECT_EQ(compact(reply.value()), c.returns_data ? R"({"x":1})" : "null");

    Json seen = sim.requests();
    ASSERT_EQ(seen.size(), 1u);
    const Json& r = seen[0];
    EXPECT_EQ(r["method"], c.method);
    EXPECT_EQ(r["path"], c.path);
    // Every command sends the token in X-Token and accepts any content type.
    EXPECT_EQ(header(r, "X-Token"), "tok-1");
    EXPECT_EQ(header(r, "Accept"), "*/*");
    if (c.body) {
      EXPECT_EQ(r["body"], *c.body);
      EXPECT_EQ(header(r, "Content-Type"), "application/json");
    } else {
      // A GET has neither a body nor a Content-Type header.
      EXPECT_FALSE(r["has_body"].get<bool>());
      EXPECT_EQ(header(r, "Content-Type"), std::nullopt);
    }
  }
}

TEST(RestCommands, ErrorsComeBackAsTheDevicesText) {
  SimDevice sim(own_loopback());
  RtuHttp http;
  // The simulator refuses a token it did not hand out, and its own error text comes back
  // unchanged.
  Reply reply = run_to_end(rtu_get_status(http, sim.address(), "not-a-token"));
  EXPECT_EQ(reply.error(), "Token inválido");
  sim.behave({{"reply", {{"status", 500}, {"body", R"({"ok":false})"}}}, {"count", 1}});
  // The 500 status carries ok false and no error member, so the caller gets the fallback text
  // rather than anything drawn from the status.
  reply = run_to_end(rtu_set_dout(http, sim.address(), sim.token(), 1, 1));
  EXPECT_EQ(reply.error(), "Error desconocido");
}

TEST(RestCommands, DriveTheDevicesState) {
  SimDevice sim(own_loopback());
  RtuHttp http;
  std::string host = sim.address(), token = sim.token();

  // Writes are checked by reading the simulator's state back through the matching read command.
  ASSERT_TRUE(run_to_end(rtu_set_dout(http, host, token, 3, 1)).is_ok());
  Reply io = run_to_end(rtu_get_io_status(http, host, token));
  ASSERT_TRUE(io.is_ok()) << io.error();
  // dout index 3 holds 1 after rtu_set_dout(3, 1).
  EXPECT_EQ(io.value()["dout"][3], 1);

  Json ntp = {{"ntp", {{"iface", 1}, {"server", "time.local"}, {"timezone", 2}}}};
  ASSERT_TRUE(run_to_end(rtu_set_config(http, host, token, "ntp", ntp)).is_ok());
  Reply read = run_to_end(rtu_get_config(http, host, token, "ntp"));
  // Reading a module back gives the inner object only, without the {"ntp": ...} wrapper that was
  // written.
  EXPECT_EQ(compact(read.value()), compact(ntp["ntp"]));

  ASSERT_TRUE(run_to_end(rtu_log_clear(http, host, token)).is_ok());
  // After the clear, both log counts read zero.
  EXPECT_EQ(compact(run_to_end(rtu_log_status(http, host, token)).value()), R"({"pending_count":0,"total_count":0})");
}

TEST(RestCommands, AHostWithAPortGoesToThatPort) {
  SimDevice sim(own_loopback());
  RtuHttp http;
  // The port is not the HTTP default. So reaching the device proves the port in the host string is
  // used.
  ASSERT_NE(sim.port(), 80);
  ASSERT_TRUE(run_to_end(rtu_get_status(http, sim.address(), sim.token())).is_ok());
  // The Host header keeps the "address:port" text exactly as given.
  EXPECT_EQ(header(sim.requests()[0], "Host"), sim.address());
}

}  // namespace
