// The command surface as the page sees it: names matched exactly, arguments
// read in table order with the texts the interface shows.
#include "app/command_table.h"
#include "app/dispatcher.h"
#include "app/testing/save_folder.h"
#include "sim/own_loopback.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <regex>
#include <thread>
#include <vector>

namespace {

// dispatched is false for an unknown name; reply stays empty when a dispatched call gave no answer
// within five seconds.
struct Answer {
  bool dispatched;
  std::optional<Reply> reply;
};

// Made on first use from an empty list and shared by every test in this file, so connection state
// that one command leaves is seen by later ones.
ManagedStates& states() {
  static ManagedStates s = make_managed_states({});
  return s;
}

Answer call(const std::string& name, CallArgs args) {
  // Shared ownership lets the callback, which the task may run after call() has stopped waiting,
  // still set its promise.
  auto promise = std::make_shared<std::promise<Reply>>();
  Call c{name, std::move(args), [promise](Reply r) { promise->set_value(std::move(r)); }};
  if (!dispatch_command(states(), c)) return {false, std::nullopt};
  auto future = promise->get_future();
  // A hung body shows as <no answer> after five seconds instead of stalling the test.
  if (future.wait_for(std::chrono::seconds(5)) != std::future_status::ready) return {true, std::nullopt};
  return {true, future.get()};
}

// The error text the command answered; anything else is named so that a
// test expecting an error, or only some error, sees what happened instead.
std::string error_of(const std::string& name, const std::string& args) {
  // Parsed with the JSON reader alone, so byte arrays here reach the argument readers as plain
  // arrays, not binary values.
  auto a = call(name, Json::parse(args));
  if (!a.dispatched) return "<not dispatched>";
  if (!a.reply) return "<no answer>";
  if (a.reply->is_ok()) return "<ok " + a.reply->value().dump() + ">";
  return a.reply->error();
}

// Nothing listens on the test's own address: a body that reaches the device answers at once.
const std::string& nobody() { return own_loopback(); }

}  // namespace

// Each name must appear once with a body to run, and the count fixes the table at 46 entries.
TEST(CommandTable, HoldsTheFortySixCommandsOnce) {
  std::set<std::string_view> names;
  for (const auto& c : command_table()) {
    // insert reports false for a name already seen.
    EXPECT_TRUE(names.insert(c.name).second) << c.name;
    EXPECT_NE(c.run, nullptr) << c.name;
  }
  EXPECT_EQ(names.size(), 46u);
}

// The window's thread dispatches every call: the commands whose bodies are
// plain blocking work (the system's device list, a file) answer from
// elsewhere, after the dispatcher has returned.
TEST(Dispatcher, BlockingBodiesRunOffTheCallingThread) {
  // The process id keeps concurrent runs of the test binary out of each other's folders.
  auto folder = std::filesystem::temp_directory_path() / ("dispatch-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const struct {
    const char* command;
    Json args;
  } cases[] = {
      {"list_serial_ports", Json::object()},
      {"write_text_file", {{"path", (folder / "out.txt").string()}, {"contents", "x"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    auto answered_on = std::make_shared<std::promise<std::thread::id>>();
    // The callback records the thread that answers, which must differ from this dispatching
    // thread.
    Call call{c.command, c.args, [answered_on](Reply) { answered_on->set_value(std::this_thread::get_id()); }};
    ASSERT_TRUE(dispatch_command(states(), call));
    auto future = answered_on->get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "no answer";
    EXPECT_NE(future.get(), std::this_thread::get_id());
  }
  std::filesystem::remove_all(folder);
}

// A save that waits on a slow reader (a hung network share alike) leaves the
// calling thread free; its answer comes when the reader has taken the text.
// Should the dispatcher wait on it after all, the reader starts after 30 s
// and the wait ends, in a failure.
TEST(Dispatcher, ASaveThatWaitsLeavesTheCallerFree) {
  auto folder = std::filesystem::temp_directory_path() / ("dispatch-fifo-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto fifo = folder / "slow-reader";
  // A FIFO lets the test decide when the save's writes can finish.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opened for reading first, without blocking, so the save's open for writing finds a reader.
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  // More than the FIFO holds: the save waits until the reader reads.
  const std::string text(std::size_t(1) << 20, 't');
  std::promise<void> dispatched;
  std::string got;
  // The reader waits for the dispatch to return, or 30 s at most, then drains the FIFO until the
  // writer closes it.
  std::thread slow_reader([&, go = dispatched.get_future()] {
    go.wait_for(std::chrono::seconds(30));
    got = save_testing::read_until_closed(reader);
  });
  auto answer = std::make_shared<std::promise<Reply>>();
  Call call{"write_text_file", Json{{"path", fifo.string()}, {"contents", text}},
            [answer](Reply r) { answer->set_value(std::move(r)); }};
  auto future = answer->get_future();
  ASSERT_TRUE(dispatch_command(states(), call));
  // Had dispatch waited on the save, it would have returned only after the reader's 30 s wait let
  // the write finish, and the answer would already be here.
  EXPECT_NE(future.wait_for(std::chrono::seconds(0)), std::future_status::ready) << "answered before the reader read";
  // Only now may the reader start draining.
  dispatched.set_value();
  ASSERT_EQ(future.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "no answer";
  slow_reader.join();
  ::close(reader);
  // An empty error text is what this test takes as a save that succeeded.
  EXPECT_EQ(future.get().error(), "");
  // Every byte of the 1 MiB text must have reached the reader.
  EXPECT_EQ(got.size(), text.size());
  std::filesystem::remove_all(folder);
}

// Bodies that block run on the blocking pool, never on the runtime's
// workers: with a save waiting on its reader for every worker, a command
// whose body needs a worker still answers. The readers read once it has
// answered, or after 30 s, so that a failure ends.
TEST(Dispatcher, SavesThatWaitLeaveEveryWorkerFree) {
  auto folder = std::filesystem::temp_directory_path() / ("dispatch-workers-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto dispatch = [](const std::string& name, Json args) {
    auto answer = std::make_shared<std::promise<Reply>>();
    Call call{name, std::move(args), [answer](Reply r) { answer->set_value(std::move(r)); }};
    EXPECT_TRUE(dispatch_command(states(), call));
    return answer->get_future();
  };
  // More than a FIFO holds: each save waits until its reader reads.
  const std::string text(std::size_t(1) << 20, 'w');
  std::vector<int> readers;
  std::vector<std::future<Reply>> saves;
  // One save per hardware thread, at least one, each blocked on a FIFO that nobody reads yet.
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
    auto fifo = folder / ("reader-" + std::to_string(i));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    readers.push_back(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_GE(readers.back(), 0);
    saves.push_back(dispatch("write_text_file", {{"path", fifo.string()}, {"contents", text}}));
  }
  // The command this test counts on to need a worker; it takes no arguments.
  auto quick = dispatch("serial_disconnect", Json::object());
  // Recorded, not asserted, so the readers below still drain every FIFO and the saves end even
  // when this wait fails.
  bool answered = quick.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  for (int reader : readers) {
    // Draining a FIFO to its end lets the save blocked on it finish.
    EXPECT_EQ(save_testing::read_until_closed(reader).size(), text.size());
    ::close(reader);
  }
  for (auto& save : saves) {
    ASSERT_EQ(save.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "a save never answered";
    EXPECT_EQ(save.get().error(), "");
  }
  // Checked last, after the saves have been released and have answered.
  EXPECT_TRUE(answered) << "no worker answered a command while the saves waited";
  std::filesystem::remove_all(folder);
}

TEST(Dispatcher, UnknownNamesAreNotDispatched) {
  // Case, trailing and leading blanks, a shortened name and a name of another form: matching is
  // exact, so none dispatch and each gets the fixed not-found text.
  for (std::string name : {"RTU_AUTH", "rtu_auth ", "rtu_aut", " rtu_auth", "plugin:dialog|message"}) {
    EXPECT_FALSE(call(name, Json::object()).dispatched) << name;
    EXPECT_EQ(unknown_command_text(name), "Command " + name + " not found");
  }
}

// A command, its argument JSON, and the exact text it must answer.
struct ArgCase {
  const char* command;
  const char* args;
  const char* error;
};

class ArgumentErrors : public testing::TestWithParam<ArgCase> {};

// The whole error text is compared, so the key named, the command and the reader's wording all
// count.
TEST_P(ArgumentErrors, NameTheFirstBadKey) {
  EXPECT_EQ(error_of(GetParam().command, GetParam().args), GetParam().error);
}

// Integer bounds per type: -1 and 2^32 for u32, 256 for u8, 70000 and 65536 for u16, -5 for u64,
// then each JSON kind against the wrong type. In the fourth case both from and count are absent,
// and only from is named because reads stop at the first failure.
INSTANTIATE_TEST_SUITE_P(
    Table, ArgumentErrors,
    testing::Values(
        ArgCase{"rtu_get_log", R"({"host":"h","token":"t","from":0,"count":-1})",
                "invalid args `count` for command `rtu_get_log`: invalid value: integer `-1`, expected u32"},
        ArgCase{"rtu_get_log", R"({"host":"h","token":"t","from":0,"count":4294967296})",
                "invalid args `count` for command `rtu_get_log`: invalid value: integer `4294967296`, expected u32"},
        ArgCase{"rtu_get_log", R"({"host":"h","token":"t","from":0,"count":"5"})",
                "invalid args `count` for command `rtu_get_log`: invalid type: string \"5\", expected u32"},
        ArgCase{"rtu_get_log", R"({"host":"h","token":"t"})",
                "invalid args `from` for command `rtu_get_log`: command rtu_get_log missing required key from"},
        ArgCase{"rtu_set_dout", R"({"host":"h","token":"t","number":1,"state":256})",
                "invalid args `state` for command `rtu_set_dout`: invalid value: integer `256`, expected u8"},
        ArgCase{"rtu_set_dout", R"({"host":"h","token":"t","number":1.5,"state":1})",
                "invalid args `number` for command `rtu_set_dout`: invalid type: floating point `1.5`, expected u32"},
        ArgCase{"rtu_sync_time", R"({"host":"h","token":"t","hour":1,"minute":2,"second":3,"day":4,"month":5,"year":70000})",
                "invalid args `year` for command `rtu_sync_time`: invalid value: integer `70000`, expected u16"},
        ArgCase{"rtu_log_import", R"({"host":"h","token":"t","reset":1,"entries":[]})",
                "invalid args `reset` for command `rtu_log_import`: invalid type: integer `1`, expected a boolean"},
        ArgCase{"rtu_auth", R"({"host":null,"password":"p"})",
                "invalid args `host` for command `rtu_auth`: invalid type: null, expected a string"},
        ArgCase{"rtu_debug_write_variable", R"({"host":"h","token":"t","address":1,"varType":2,"value":"x"})",
                "invalid args `value` for command `rtu_debug_write_variable`: invalid type: string \"x\", expected f64"},
        ArgCase{"rtu_debug_write_variable", R"({"host":"h","token":"t","address":1,"varType":2,"value":1,"bit":300})",
                "invalid args `bit` for command `rtu_debug_write_variable`: invalid value: integer `300`, expected u8"},
        ArgCase{"rtu_ota_legacy", R"({"host":"h","fileBytes":[1,2,256]})",
                "invalid args `fileBytes` for command `rtu_ota_legacy`: invalid value: integer `256`, expected u8"},
        ArgCase{"rtu_ota_legacy", R"({"host":"h","fileBytes":"AQI="})",
                "invalid args `fileBytes` for command `rtu_ota_legacy`: invalid type: string \"AQI=\", expected a sequence"},
        ArgCase{"rtu_write_holding_regs", R"({"host":"h","start":0,"values":[65536]})",
                "invalid args `values` for command `rtu_write_holding_regs`: invalid value: integer `65536`, expected u16"},
        ArgCase{"tb_rpc_twoway", R"({"server":"s","deviceId":"d","jwt":"j","method":"m","params":null,"timeoutMs":-5})",
                "invalid args `timeoutMs` for command `tb_rpc_twoway`: invalid value: integer `-5`, expected u64"},
        ArgCase{"write_text_file", R"({"contents":"x"})",
                "invalid args `path` for command `write_text_file`: command write_text_file missing required key path"},
        ArgCase{"rtu_auth", R"({"host":["h"],"password":"p"})",
                "invalid args `host` for command `rtu_auth`: invalid type: sequence, expected a string"},
        ArgCase{"rtu_auth", R"({"host":{"h":1},"password":"p"})",
                "invalid args `host` for command `rtu_auth`: invalid type: map, expected a string"},
        ArgCase{"rtu_get_config", R"({"host":"h","token":true,"module":"wifi"})",
                "invalid args `token` for command `rtu_get_config`: invalid type: boolean `true`, expected a string"},
        ArgCase{"rtu_write_holding_regs", R"({"host":"h","start":0,"values":[[1]]})",
                "invalid args `values` for command `rtu_write_holding_regs`: invalid type: sequence, expected u16"}),
    [](const testing::TestParamInfo<ArgCase>& info) {
      // A command appears in several cases, so its index keeps the test names apart.
      return std::string(info.param.command) + "_" + std::to_string(info.index);
    });

TEST(Dispatcher, BytesPayloadIsRefusedForTheFirstKey) {
  // A raw bytes payload fails at the first key read, here path.
  auto a = call("write_text_file", Bytes{1, 2, 3});
  ASSERT_TRUE(a.reply);
  EXPECT_EQ(a.reply->error(),
            "invalid args `path` for command `write_text_file`: command write_text_file expected a value for key "
            "path but the IPC call used a bytes payload");
}

// Arguments every body takes: it runs and answers that the device cannot be reached.
class ValidArguments : public testing::TestWithParam<ArgCase> {};

TEST_P(ValidArguments, ReachTheBody) {
  // NOBODY becomes the test's own loopback address in both the arguments and the expected text;
  // nothing listens there, so every body fails on the connection and no argument error comes
  // first.
  auto at_nobody = [](const char* text) { return std::regex_replace(text, std::regex("NOBODY"), nobody()); };
  EXPECT_EQ(error_of(GetParam().command, at_nobody(GetParam().args)), at_nobody(GetParam().error));
}

// Each bound is its type's maximum: 4294967295 is 2^32 - 1, 65535 is 2^16 - 1 and
// 18446744073709551615 is 2^64 - 1; bodies given a host with a port answer with the HTTP request's
// error, and the others answer Connection refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ValidArguments,
    testing::Values(
        // Extra keys are ignored; an optional key absent or null is "not given".
        ArgCase{"rtu_debug_write_variable", R"({"host":"NOBODY:1","token":"t","address":1,"varType":2,"value":5,"extra":true})",
                "error sending request for url (http://NOBODY:1/api/v1/debug/variable)"},
        ArgCase{"rtu_debug_write_variable", R"({"host":"NOBODY:1","token":"t","address":1,"varType":2,"value":5.5,"bit":null})",
                "error sending request for url (http://NOBODY:1/api/v1/debug/variable)"},
        // Each integer type's maximum is in range.
        ArgCase{"rtu_set_dout", R"({"host":"NOBODY:1","token":"t","number":4294967295,"state":255})",
                "error sending request for url (http://NOBODY:1/api/v1/io/dout)"},
        ArgCase{"rtu_sync_time", R"({"host":"NOBODY:1","token":"t","hour":255,"minute":0,"second":0,"day":1,"month":1,"year":65535})",
                "error sending request for url (http://NOBODY:1/api/v1/ntp/sync)"},
        ArgCase{"rtu_get_log", R"({"host":"NOBODY:1","token":"t","from":4294967295,"count":4294967295})",
                "error sending request for url (http://NOBODY:1/api/v1/log/4294967295/4294967295)"},
        ArgCase{"rtu_ota_legacy", R"({"host":"NOBODY","fileBytes":[0,255]})", "Connection refused"},
        ArgCase{"rtu_write_holding_regs", R"({"host":"NOBODY","start":65535,"values":[65535]})", "Connection refused"},
        ArgCase{"tb_rpc_twoway", R"({"server":"http://NOBODY:1","deviceId":"d","jwt":"j","method":"m","params":null,"timeoutMs":18446744073709551615})",
                "error sending request for url (http://NOBODY:1/api/plugins/rpc/twoway/d)"}),
    [](const testing::TestParamInfo<ArgCase>& info) {
      return std::string(info.param.command) + "_" + std::to_string(info.index);
    });

TEST(Dispatcher, DeeplyNestedJsonIsRefusedNotCopied) {
  // nested(2) is "[[]]": levels opening brackets, then as many closing ones.
  auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  auto set_config = [&](int levels) {
    return error_of("rtu_set_config", R"({"host":"h","token":"t","module":"wifi","data":)" + nested(levels) + "}");
  };
  // At kMaxJsonDepth the value reaches the body, whatever the body then answers; one level more,
  // or 20000, is refused by the argument reader.
  EXPECT_EQ(set_config(kMaxJsonDepth).find("invalid args"), std::string::npos);
  // Copied whole, this one overflowed a worker's stack and ended the program.
  for (int levels : {kMaxJsonDepth + 1, 20000})
    EXPECT_EQ(set_config(levels),
              "invalid args `data` for command `rtu_set_config`: recursion limit exceeded") << levels;
}

// A NUL inside a text that names something would cut it short in C strings:
// "127.0.0.2:8015\0/evil" was sent to 127.0.0.2:8015 with the token. Each is
// refused by the argument reader, before the body runs.
struct NulCase {
  const char* command;
  const char* key;
  const char* args;  // the NUL-holding text stands at `key`
};

class NulInNames : public testing::TestWithParam<NulCase> {};

TEST_P(NulInNames, AreRefusedBeforeTheBody) {
  const auto& c = GetParam();
  Json args = Json::parse(c.args);
  std::string text = args[c.key].get<std::string>();
  ASSERT_NE(text.find('\0'), std::string::npos);
  // Json(text).dump() quotes the value with its NUL escaped, as the argument reader's message
  // shows it.
  EXPECT_EQ(error_of(c.command, c.args), "invalid args `" + std::string(c.key) + "` for command `" + c.command +
                                             "`: invalid value: string " + Json(text).dump() +
                                             ", expected a string without NUL characters");
}

// Every text that becomes part of an address, path, port name, topic or login: hosts, module, URL,
// file name, serial port, Bluetooth address, MQTT fields, server and device id.
INSTANTIATE_TEST_SUITE_P(
    Table, NulInNames,
    testing::Values(
        NulCase{"rtu_get_status", "host", R"({"host":"127.0.0.2:8015\u0000/evil","token":"t"})"},
        NulCase{"rtu_auth", "host", R"({"host":"127.0.0.2\u0000x","password":"p"})"},
        NulCase{"rtu_get_config", "module", R"({"host":"h","token":"t","module":"wifi\u0000/../x"})"},
        NulCase{"rtu_set_config", "module", R"({"host":"h","token":"t","module":"bt\u0000","data":{}})"},
        NulCase{"rtu_ota_from_url", "url", R"({"host":"h","token":"t","url":"http://a/\u0000b"})"},
        NulCase{"rtu_ota_from_file", "fileName", R"({"host":"h","token":"t","fileBytes":[],"fileName":"a\u0000.bin"})"},
        NulCase{"rtu_read_holding_regs", "host", R"({"host":"127.0.0.2\u0000","start":0,"count":1})"},
        NulCase{"rtu_check_legacy_version", "host", R"({"host":"\u0000"})"},
        NulCase{"rtu_ota_legacy", "host", R"({"host":"127.0.0.2\u00001","fileBytes":[]})"},
        NulCase{"serial_connect", "port", R"({"port":"/dev/ttyS0\u0000x","baudRate":9600,"parity":0,"slaveId":1})"},
        NulCase{"bt_connect", "address", R"({"address":"AA:BB\u0000"})"},
        NulCase{"mqtt_connect", "host", R"({"host":"127.0.0.2\u0000x","port":1883,"topic":"t","username":"","password":""})"},
        NulCase{"mqtt_connect", "topic", R"({"host":"h","port":1883,"topic":"dev\u0000/x","username":"","password":""})"},
        NulCase{"mqtt_connect", "username", R"({"host":"h","port":1883,"topic":"t","username":"u\u0000v","password":""})"},
        NulCase{"mqtt_connect", "password", R"({"host":"h","port":1883,"topic":"t","username":"u","password":"p\u0000q"})"},
        NulCase{"tb_login", "server", R"({"server":"https://tb\u0000.x","username":"u","password":"p"})"},
        NulCase{"tb_rpc_twoway", "deviceId", R"({"server":"s","deviceId":"d\u0000e","jwt":"j","method":"m","params":null})"},
        NulCase{"tb_rpc_oneway", "server", R"({"server":"s\u0000","deviceId":"d","jwt":"j","method":"m","params":null})"}),
    [](const testing::TestParamInfo<NulCase>& info) {
      // mqtt_connect appears four times, so the key keeps the test names apart.
      return std::string(info.param.command) + "_" + info.param.key;
    });

// cmd travels inside a JSON body, so a NUL in it passes the argument reader; the test asserts only
// that no argument error comes back.
TEST(Dispatcher, NulElsewhereIsPassedOnOrNamedByTheBody) {
  // Texts that travel inside JSON bodies may hold any character.
  EXPECT_EQ(error_of("rtu_debug_command", R"({"host":"h","token":"t","cmd":"a\u0000b"})").find("invalid args"),
            std::string::npos);
  // The path is refused by the body with its own text, not as an argument error.
  EXPECT_EQ(error_of("write_text_file", R"({"path":"a\u0000b","contents":"x"})"),
            "file name contained an unexpected NUL byte");
}

// -0 is a JSON integer equal to 0, so it reads as an unsigned zero, while -1 still fails.
TEST(Dispatcher, MinusZeroIsZero) {
  // The body answers (h is no address), never an argument error.
  EXPECT_EQ(error_of("rtu_read_holding_regs", R"({"host":"h","start":-0,"count":-0})"),
            "invalid socket address syntax");
  EXPECT_EQ(error_of("rtu_get_log", R"({"host":"h","token":"t","from":0,"count":-1})"),
            "invalid args `count` for command `rtu_get_log`: invalid value: integer `-1`, expected u32");
}

TEST(Dispatcher, UnreadableJsonIsNamedForTheFirstKey) {
  // An unreadable payload carries the reader's own text, which the cursor reports under the first
  // key read.
  auto a = call("write_text_file", UnreadableJson{"invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF"});
  ASSERT_TRUE(a.reply);
  EXPECT_EQ(a.reply->error(),
            "invalid args `path` for command `write_text_file`: invalid string: surrogate U+D800..U+DBFF must be "
            "followed by U+DC00..U+DFFF");
}
