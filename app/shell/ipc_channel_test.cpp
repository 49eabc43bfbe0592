#include "app/shell/ipc_channel.h"

#include <gtest/gtest.h>

TEST(IpcChannel, CommandNamesFromPaths) {
  struct Case {
    const char* path;
    std::optional<std::string> command;
  };
  const Case cases[] = {
      {"/__ipc/write_text_file", "write_text_file"},
      {"/__ipc/plugin%3Adialog%7Cmessage", "plugin:dialog|message"},
      {"/__ipc/rtu_auth%20", "rtu_auth "},
      // Kept whole, so that it names no command.
      {"/__ipc/rtu_set_dout%00%20and%20more", std::string("rtu_set_dout\0 and more", 22)},
      {"/__ipc/rtu_set_dout%zz", std::nullopt},
      {"/__ipc/", std::nullopt},
      {"/index.html", std::nullopt},
      {"/assets/__ipc/x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ipc_command(c.path), c.command) << c.path;
}

TEST(IpcChannel, JsonBodiesAreArgumentsOthersAreBytes) {
  EXPECT_EQ(std::get<Json>(ipc_args("application/json", R"({"b":1,"a":["2"]})")), Json::parse(R"({"a":["2"],"b":1})"));
  // An array of bytes is held as bytes, which the argument readers take as the array.
  EXPECT_EQ(std::get<Json>(ipc_args("application/json", R"({"a":[2]})"))["a"], Json::binary({2}));
  EXPECT_EQ(std::get<Bytes>(ipc_args("application/octet-stream", "\x01\xff")), (Bytes{0x01, 0xff}));
  EXPECT_EQ(std::get<UnreadableJson>(ipc_args("application/json", "{broken")).why,
            "parse error at line 1, column 2: syntax error while parsing object key - invalid literal; last read: "
            "'{b'; expected string literal");
  EXPECT_EQ(std::get<Bytes>(ipc_args("", "")).size(), 0u);
}

TEST(IpcChannel, AnswersSettleThePromise) {
  auto ok = ipc_answer(Reply::ok(Json{{"z", 5.0}, {"a", nullptr}}));
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body, R"({"a":null,"z":5.0})");
  auto fail = ipc_answer(Reply::fail("Sesión \"x\""));
  EXPECT_EQ(fail.status, 400);
  EXPECT_EQ(fail.body, R"("Sesión \"x\"")");
  EXPECT_EQ(ipc_answer(Reply::ok()).body, "null");
  // A script message gets the same value behind whether it succeeded.
  EXPECT_EQ(ipc_message_answer(Reply::ok(Json{{"z", 5.0}})), R"([true,{"z":5.0}])");
  EXPECT_EQ(ipc_message_answer(Reply::fail("Sesión \"x\"")), R"([false,"Sesión \"x\""])");
  EXPECT_EQ(ipc_message_answer(Reply::ok()), "[true,null]");
}

TEST(IpcChannel, LoneSurrogateGetsTheArgumentReaderText) {
  // JSON.stringify writes a lone surrogate as an escape the JSON reader refuses.
  auto args = ipc_args("application/json", R"({"path":"a\ud800b","contents":""})");
  ASSERT_TRUE(std::holds_alternative<UnreadableJson>(args));
  EXPECT_NE(std::get<UnreadableJson>(args).why.find("surrogate U+D800..U+DBFF"), std::string::npos);
}
