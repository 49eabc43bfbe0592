// The device operations of a TCP/IP session: one REST request each.
#include "device/rest_commands.h"

#include "device/rest_client.h"

namespace {

// Issues a GET through api_get, reordering the arguments into its host, path, token order. The
// reply is the envelope's data when ok, otherwise the device's error text or the fallback api_get
// supplies.
Task read_data(RtuHttp& http, NameText host, Str token, Str path) {
  return api_get(http, std::move(host), std::move(path), std::move(token));
}

// Issues a POST through api_post and hands back the device's data unchanged. Only the log import
// and the debug variable reads use it, as the two writes whose answer the caller reads.
Task post_data(RtuHttp& http, NameText host, Str token, Str path, Json body) {
  return api_post(http, std::move(host), std::move(path), std::move(token), std::move(body));
}

// Most writes answer null whatever data the device sent back.
Task post_only(RtuHttp& http, NameText host, Str token, Str path, Json body) {
  // The reply must be awaited here, and not just returned as in read_data, because the result is
  // changed before it goes back.
  Reply reply = co_await api_post(http, std::move(host), std::move(path), std::move(token), std::move(body));
  // On success whatever data came back is dropped for Reply::ok(), which the tests read as null. A
  // failure passes through with its error text intact.
  co_return reply.is_ok() ? Reply::ok() : reply;
}

// Appends "<from>/<count>" to base with no separator in front, so base must end in a slash. For
// example, range("/api/v1/log/", 0, 100) gives "/api/v1/log/0/100".
Str range(Str base, std::uint32_t from, std::uint32_t count) {
  return base + std::to_string(from) + "/" + std::to_string(count);
}

}  // namespace

Task rtu_get_status(RtuHttp& http, NameText host, Str token) {
  return read_data(http, std::move(host), std::move(token), "/api/v1/status");
}

Task rtu_get_io_status(RtuHttp& http, NameText host, Str token) {
  return read_data(http, std::move(host), std::move(token), "/api/v1/io/status");
}

Task rtu_get_slaves(RtuHttp& http, NameText host, Str token) {
  return read_data(http, std::move(host), std::move(token), "/api/v1/slaves");
}

Task rtu_get_config(RtuHttp& http, NameText host, Str token, NameText module) {
  // The module name is appended unchanged, so "wifi" asks for "/api/v1/config/wifi".
  return read_data(http, std::move(host), std::move(token), "/api/v1/config/" + module);
}

Task rtu_set_config(RtuHttp& http, NameText host, Str token, NameText module, Json data) {
  // The data is sent whole as the body, even a null, which goes out as the text "null".
  return post_only(http, std::move(host), std::move(token), "/api/v1/config/" + module, std::move(data));
}

Task rtu_set_dout(RtuHttp& http, NameText host, Str token, std::uint32_t number, std::uint8_t state) {
  // state is a uint8_t, so it is written as a number and not a character. For example, (3, 1)
  // gives {"dout":{"number":3,"state":1}}.
  Json body = {{"dout", {{"number", number}, {"state", state}}}};
  return post_only(http, std::move(host), std::move(token), "/api/v1/io/dout", std::move(body));
}

Task rtu_script_stop(RtuHttp& http, NameText host, Str token) {
  // An empty object "{}" is sent, not an absent body, so this request also carries Content-Type
  // application/json.
  return post_only(http, std::move(host), std::move(token), "/api/v1/script/stop", Json::object());
}

Task rtu_script_resume(RtuHttp& http, NameText host, Str token) {
  return post_only(http, std::move(host), std::move(token), "/api/v1/script/resume", Json::object());
}

Task rtu_change_password(RtuHttp& http, NameText host, Str token, Str actual, Str next) {
  // The new password is sent twice, as new_psw and new_psw_rep, so the repeat always matches.
  // json_string makes each value a JSON string, escaping quotes.
  Json body = {{"actual_psw", json_string(actual)}, {"new_psw", json_string(next)}, {"new_psw_rep", json_string(next)}};
  return post_only(http, std::move(host), std::move(token), "/api/v1/auth/password", std::move(body));
}

Task rtu_log_status(RtuHttp& http, NameText host, Str token) {
  return read_data(http, std::move(host), std::move(token), "/api/v1/log/status");
}

Task rtu_get_log(RtuHttp& http, NameText host, Str token, std::uint32_t from, std::uint32_t count) {
  return read_data(http, std::move(host), std::move(token), range("/api/v1/log/", from, count));
}

Task rtu_log_clear(RtuHttp& http, NameText host, Str token) {
  return post_only(http, std::move(host), std::move(token), "/api/v1/log/clear", Json::object());
}

Task rtu_log_import(RtuHttp& http, NameText host, Str token, bool reset, Json entries) {
  // The body's members come out ordered by name, so the bytes are {"entries":...,"reset":...}
  // whatever order is written here.
  Json body = {{"entries", std::move(entries)}, {"reset", reset}};
  return post_data(http, std::move(host), std::move(token), "/api/v1/log/import", std::move(body));
}

Task rtu_resend_log(RtuHttp& http, NameText host, Str token, std::uint32_t count) {
  // The brace list builds the object {"count":N} as the body.
  return post_only(http, std::move(host), std::move(token), "/api/v1/log/resend", {{"count", count}});
}

Task rtu_get_crash_log_status(RtuHttp& http, NameText host, Str token) {
  return read_data(http, std::move(host), std::move(token), "/api/v1/crashlog/status");
}

Task rtu_get_crash_log(RtuHttp& http, NameText host, Str token, std::uint32_t from, std::uint32_t count) {
  return read_data(http, std::move(host), std::move(token), range("/api/v1/crashlog/", from, count));
}

Task rtu_sync_time(RtuHttp& http, NameText host, Str token, std::uint8_t hour, std::uint8_t minute,
                   std::uint8_t second, std::uint8_t day, std::uint8_t month, std::uint16_t year) {
  // For example, (13, 5, 9, 31, 12, 2026) goes out as
  // {"day":31,"hour":13,"minute":5,"month":12,"second":9,"year":2026}.
  Json body = {{"day", day}, {"hour", hour}, {"minute", minute}, {"month", month}, {"second", second}, {"year", year}};
  return post_only(http, std::move(host), std::move(token), "/api/v1/ntp/sync", std::move(body));
}

Task rtu_get_debug_log(RtuHttp& http, NameText host, Str token, std::uint32_t from) {
  // from is written in decimal across the full uint32 range, up to "/api/v1/debug/log/4294967295".
  return read_data(http, std::move(host), std::move(token), "/api/v1/debug/log/" + std::to_string(from));
}

Task rtu_debug_command(RtuHttp& http, NameText host, Str token, Str cmd) {
  return post_only(http, std::move(host), std::move(token), "/api/v1/debug/command", {{"cmd", json_string(cmd)}});
}

Task rtu_debug_variables(RtuHttp& http, NameText host, Str token, Json vars) {
  // The list is wrapped as {"vars": ...}, and post_data is used so the values the device reads
  // back reach the caller.
  return post_data(http, std::move(host), std::move(token), "/api/v1/debug/variables", {{"vars", std::move(vars)}});
}

Task rtu_debug_write_variable(RtuHttp& http, NameText host, Str token, std::uint16_t address,
                              std::uint8_t varType, double value, std::optional<std::uint8_t> bit) {
  // An absent bit is sent as an explicit null rather than left out. value is a double, so 5 goes
  // out as 5.0.
  Json body = {{"address", address}, {"bit", bit ? Json(*bit) : Json(nullptr)}, {"value", value}, {"varType", varType}};
  return post_only(http, std::move(host), std::move(token), "/api/v1/debug/variable", std::move(body));
}
