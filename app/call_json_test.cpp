// Byte arrays read straight from a call's text must be indistinguishable from
// the JSON reader's: same values, same argument texts on bad input.
#include "app/arg_cursor.h"
#include "app/call_json.h"

#include <gtest/gtest.h>

namespace {

// What the JSON reader alone makes of the text.
CallArgs reference(const std::string& text) {
  try {
    return Json::parse(text);
  } catch (const Json::exception&) {
    return UnreadableJson{"unreadable"};
  }
}

// The values one command would see plus the cursor's error, so a fast reading and a reference
// reading can be compared field by field.
struct Read {
  std::optional<std::string> error;
  std::string host;
  Bytes bytes;
  Json params;
};

Read read_all(CallArgs args) {
  // The keys of rtu_ota_legacy plus params read as optional Json: a byte array under params comes
  // back binary from the fast path and must still match the JSON reader's plain array.
  static constexpr std::string_view keys[] = {"host", "fileBytes", "params"};
  ArgCursor cursor("rtu_ota_legacy", std::move(args), keys);
  Read r;
  r.host = cursor.next<NameText>();
  r.bytes = cursor.next<Bytes>();
  // An absent or null params reads as not given and compares as null.
  r.params = cursor.next<std::optional<Json>>().value_or(nullptr);
  r.error = cursor.error();
  return r;
}

}  // namespace

TEST(CallJson, ByteArraysReadAsTheJsonReaderReadsThem) {
  // Whitespace, an empty array, out-of-range, negative, minus-zero, fractional and exponent
  // elements, a non-array, brackets hidden in strings, a duplicate key and byte arrays under
  // params: each must give the same values or the same error text as the JSON reader.
  const char* cases[] = {
      R"({"host":"h","fileBytes":[1,2,3]})",
      R"( { "host" : "h" , "fileBytes" : [ 0 ,
          255 ] } )",
      R"({"host":"h","fileBytes":[]})",
      R"({"host":"h","fileBytes":[1,2,256]})",
      R"({"host":"h","fileBytes":[1,-1]})",
      R"({"host":"h","fileBytes":[1,-0]})",
      R"({"host":"h","fileBytes":[1.5]})",
      R"({"host":"h","fileBytes":[1e2]})",
      R"({"host":"h","fileBytes":"AQI="})",
      R"({"host":"h","fileBytes":null})",
      R"({"host":[1,2],"fileBytes":[1]})",
      R"({"host":"a\"],[{\\","fileBytes":[7],"params":{"x":[1,{"y":"]"}]}})",
      R"({"host":"h","fileBytes":[1,2],"fileBytes":[3]})",
      R"({"host":"h","fileBytes":[4],"params":[1,2,300]})",
      R"({"host":"h","fileBytes":[5],"params":[1,2]})",
      R"({"host":"h","fileBytes":[5],"params":[]})",
      R"({"fileBytes":[6]})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    CallArgs fast = read_call_json(text);
    // Every case is a valid object, so the result must be Json; only the argument readers may
    // refuse it.
    ASSERT_TRUE(std::holds_alternative<Json>(fast));
    Read got = read_all(std::move(fast)), want = read_all(reference(text));
    EXPECT_EQ(got.error, want.error);
    EXPECT_EQ(got.host, want.host);
    EXPECT_EQ(got.bytes, want.bytes);
    EXPECT_EQ(compact(got.params), compact(want.params));
  }
}

TEST(CallJson, TextsThatAreNotObjectsGoToTheJsonReader) {
  // Leading zero, trailing comma, unclosed array, lone surrogate, unclosed or empty text and
  // trailing junk: the scanner gives up on each, and the JSON reader's refusal is what comes back.
  for (const char* text : {R"({"fileBytes":[01]})", R"({"fileBytes":[1,2,]})", R"({"fileBytes":[1})",
                           R"({"host":"\ud800"})", "{", "", R"({"a":1}x)"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(std::holds_alternative<UnreadableJson>(read_call_json(text)));
  }
  EXPECT_EQ(std::get<Json>(read_call_json("[1,2]")), Json::parse("[1,2]"));
  EXPECT_EQ(std::get<Json>(read_call_json("null")), nullptr);
}

TEST(CallJson, AFirmwareImageBecomesOneBinaryValue) {
  std::string text = R"({"host":"h","fileBytes":[)";
  // Elements cycle through 0 to 255, so element 99999 is 99999 % 256 = 159.
  for (int i = 0; i < 100000; ++i) text += (i ? "," : "") + std::to_string(i % 256);
  text += "]}";
  Json args = std::get<Json>(read_call_json(text));
  ASSERT_TRUE(args["fileBytes"].is_binary());
  EXPECT_EQ(args["fileBytes"].get_binary().size(), 100000u);
  EXPECT_EQ(args["fileBytes"].get_binary()[99999], 99999 % 256);
}

// The JSON reader stops at a NUL as at the end of its text: a call must never
// run on what came before one.
TEST(CallJson, ANulOutsideAStringIsRefusedWhereItStands) {
  const std::string nul(1, '\0');
  const struct {
    std::string text;
    const char* where;
  } cases[] = {
      {R"({"number":1)" + nul + R"( 999,"state":1})", "line 1, column 12"},
      {R"({"number":1,"state":1)" + nul + "}", "line 1, column 22"},
      {R"({"number":1,"state":1})" + nul + "junk", "line 1, column 23"},
      {"{\"a\":\"x\",\n \"fileBytes\":[1," + nul + "2]}", "line 2, column 17"},
      {nul + "{}", "line 1, column 1"},
      {R"({"a":"\"")" + nul + "}", "line 1, column 10"},
  };
  // In the last case the escaped quote does not close the string, so the string ends at the next
  // quote and the NUL after it, at column 10, stands outside.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    CallArgs args = read_call_json(c.text);
    ASSERT_TRUE(std::holds_alternative<UnreadableJson>(args));
    EXPECT_EQ(std::get<UnreadableJson>(args).why,
              "parse error at " + std::string(c.where) + ": NUL byte outside a string");
  }
  // Inside a string the reader refuses it itself.
  CallArgs inside = read_call_json("{\"host\":\"a" + nul + "b\",\"x\":1" + nul + "}");
  // Only the first NUL is checked: it lies inside the host string, so the JSON reader answers,
  // naming that NUL, even though a second NUL stands outside a string.
  ASSERT_TRUE(std::holds_alternative<UnreadableJson>(inside));
  EXPECT_NE(std::get<UnreadableJson>(inside).why.find("control character U+0000 (NUL) must be escaped"), std::string::npos)
      << std::get<UnreadableJson>(inside).why;
}
