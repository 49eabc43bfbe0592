/*
 * Declares the device's REST API as coroutines that each yield a Reply. rtu_auth trades the
 * password for a token, and every other command takes that token along with the host and makes one
 * request. rtu_auth_retry_pause returns a reference to a single shared duration that rtu_auth
 * reads before its second attempt. Assigning to that duration changes the pause for every later
 * login.
 */
#pragma once
// The device's REST API as commands: login and the device operations.

#include "core/arg_types.h"
#include "core/reply.h"
#include "device/rtu_http.h"

#include <asio/awaitable.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

using Task = asio::awaitable<Reply>;
using Str = std::string;

// On success the reply's value is the token as a JSON string. The other commands here pass that
// token on.
Task rtu_auth(RtuHttp& http, NameText host, Str password);
// The pause before the login's second attempt. The program keeps it; tests shorten it.
std::chrono::milliseconds& rtu_auth_retry_pause();
// Reads answer the device's data. Failures answer the device's error text, or the fallback texts
// of the REST client.
Task rtu_get_status(RtuHttp& http, NameText host, Str token);
Task rtu_get_io_status(RtuHttp& http, NameText host, Str token);
Task rtu_get_slaves(RtuHttp& http, NameText host, Str token);
Task rtu_get_config(RtuHttp& http, NameText host, Str token, NameText module);
// Writes answer null on success, except rtu_log_import and rtu_debug_variables, which pass the
// device's data on.
Task rtu_set_config(RtuHttp& http, NameText host, Str token, NameText module, Json data);
Task rtu_set_dout(RtuHttp& http, NameText host, Str token, std::uint32_t number, std::uint8_t state);
Task rtu_script_stop(RtuHttp& http, NameText host, Str token);
Task rtu_script_resume(RtuHttp& http, NameText host, Str token);
Task rtu_change_password(RtuHttp& http, NameText host, Str token, Str actual, Str next);
Task rtu_log_status(RtuHttp& http, NameText host, Str token);
Task rtu_get_log(RtuHttp& http, NameText host, Str token, std::uint32_t from, std::uint32_t count);
Task rtu_log_clear(RtuHttp& http, NameText host, Str token);
Task rtu_log_import(RtuHttp& http, NameText host, Str token, bool reset, Json entries);
Task rtu_resend_log(RtuHttp& http, NameText host, Str token, std::uint32_t count);
Task rtu_get_crash_log_status(RtuHttp& http, NameText host, Str token);
Task rtu_get_crash_log(RtuHttp& http, NameText host, Str token, std::uint32_t from, std::uint32_t count);
Task rtu_sync_time(RtuHttp& http, NameText host, Str token, std::uint8_t hour, std::uint8_t minute,
                   std::uint8_t second, std::uint8_t day, std::uint8_t month, std::uint16_t year);
Task rtu_get_debug_log(RtuHttp& http, NameText host, Str token, std::uint32_t from);
Task rtu_debug_command(RtuHttp& http, NameText host, Str token, Str cmd);
Task rtu_debug_variables(RtuHttp& http, NameText host, Str token, Json vars);
Task rtu_debug_write_variable(RtuHttp& http, NameText host, Str token, std::uint16_t address,
                              std::uint8_t varType, double value, std::optional<std::uint8_t> bit);
