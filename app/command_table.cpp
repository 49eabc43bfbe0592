/*
 * Holds the command table as one constant array: each entry pairs a command name with the keys its
 * arguments are read under, and command<> derives from the body's signature whether the body runs
 * as a task or on the blocking pool. find_command scans the array by exact name and command_table
 * hands out the whole array as a span. The entries have static storage, so the pointers and spans
 * given out stay valid for the whole run.
 */
#include "app/command_table.h"

#include "app/command_binding.h"
#include "app/write_text_file.h"
#include "device/firmware_commands.h"
#include "device/modbus_commands.h"
#include "device/rest_commands.h"
#include "transports/bt_commands.h"
#include "transports/mqtt_commands.h"
#include "transports/serial_commands.h"
#include "transports/tb_commands.h"

#include <algorithm>
#include <array>

namespace {

using K = const std::string_view[];
using std::span;

// A zero-length span still needs an array to point into; kNone is that array, and `none` covers
// none of it, for commands that read no arguments.
constexpr std::string_view kNone[1] = {};
constexpr span<const std::string_view> none{kNone, 0};

// Each list names, in order, the key for every body parameter that is not a managed state;
// ArgCursor takes keys by position, so a list must match its body's signature in count and order.
constexpr K ht = {"host", "token"};
constexpr K auth = {"host", "password"};
constexpr K module = {"host", "token", "module"};
constexpr K set_config = {"host", "token", "module", "data"};
constexpr K dout = {"host", "token", "number", "state"};
constexpr K password = {"host", "token", "actual", "next"};
// Shared by rtu_get_log and rtu_get_crash_log.
constexpr K range = {"host", "token", "from", "count"};
constexpr K log_import = {"host", "token", "reset", "entries"};
constexpr K resend = {"host", "token", "count"};
constexpr K sync_time = {"host", "token", "hour", "minute", "second", "day", "month", "year"};
constexpr K debug_log = {"host", "token", "from"};
constexpr K debug_command = {"host", "token", "cmd"};
constexpr K debug_vars = {"host", "token", "vars"};
constexpr K write_var = {"host", "token", "address", "varType", "value", "bit"};
// Shared by the holding-register and input-register reads.
constexpr K read_regs = {"host", "start", "count"};
constexpr K write_regs = {"host", "start", "values"};
constexpr K ota_file = {"host", "token", "fileBytes", "fileName"};
constexpr K ota_url = {"host", "token", "url"};
constexpr K host = {"host"};
constexpr K ota_legacy = {"host", "fileBytes"};
constexpr K serial = {"port", "baudRate", "parity", "slaveId"};
constexpr K address = {"address"};
// Shared by bt_rpc and mqtt_rpc.
constexpr K rpc = {"method", "params"};
constexpr K mqtt = {"host", "port", "topic", "username", "password"};
constexpr K tb_login_keys = {"server", "username", "password"};
// The two-way call reads timeoutMs after the keys it shares with the one-way call.
constexpr K twoway = {"server", "deviceId", "jwt", "method", "params", "timeoutMs"};
constexpr K oneway = {"server", "deviceId", "jwt", "method", "params"};
constexpr K file = {"path", "contents"};

// Names must be unique, since find_command returns the first match; write_text_file is the only
// entry marked awaited_at_close.
const CommandSpec kCommands[] = {
    command<&rtu_auth>("rtu_auth", auth),
    command<&rtu_get_status>("rtu_get_status", ht),
    command<&rtu_get_io_status>("rtu_get_io_status", ht),
    command<&rtu_get_slaves>("rtu_get_slaves", ht),
    command<&rtu_get_config>("rtu_get_config", module),
    command<&rtu_set_config>("rtu_set_config", set_config),
    command<&rtu_set_dout>("rtu_set_dout", dout),
    command<&rtu_script_stop>("rtu_script_stop", ht),
    command<&rtu_script_resume>("rtu_script_resume", ht),
    command<&rtu_change_password>("rtu_change_password", password),
    command<&rtu_log_status>("rtu_log_status", ht),
    command<&rtu_get_log>("rtu_get_log", range),
    command<&rtu_log_clear>("rtu_log_clear", ht),
    command<&rtu_log_import>("rtu_log_import", log_import),
    command<&rtu_resend_log>("rtu_resend_log", resend),
    command<&rtu_get_crash_log_status>("rtu_get_crash_log_status", ht),
    command<&rtu_get_crash_log>("rtu_get_crash_log", range),
    command<&rtu_sync_time>("rtu_sync_time", sync_time),
    command<&rtu_get_debug_log>("rtu_get_debug_log", debug_log),
    command<&rtu_debug_command>("rtu_debug_command", debug_command),
    command<&rtu_debug_variables>("rtu_debug_variables", debug_vars),
    command<&rtu_debug_write_variable>("rtu_debug_write_variable", write_var),
    command<&rtu_read_holding_regs>("rtu_read_holding_regs", read_regs),
    command<&rtu_write_holding_regs>("rtu_write_holding_regs", write_regs),
    command<&rtu_read_input_regs>("rtu_read_input_regs", read_regs),
    command<&rtu_ota_from_file>("rtu_ota_from_file", ota_file),
    command<&rtu_ota_from_url>("rtu_ota_from_url", ota_url),
    command<&rtu_get_ota_status>("rtu_get_ota_status", ht),
    command<&rtu_read_build_bin>("rtu_read_build_bin", none),
    command<&rtu_check_legacy_version>("rtu_check_legacy_version", host),
    command<&rtu_ota_legacy>("rtu_ota_legacy", ota_legacy),
    command<&rtu_ota_end_serving>("rtu_ota_end_serving", none),
    command<&serial_connect>("serial_connect", serial),
    command<&serial_disconnect>("serial_disconnect", none),
    command<&list_serial_ports>("list_serial_ports", none),
    command<&list_bt_devices>("list_bt_devices", none),
    command<&bt_connect>("bt_connect", address),
    command<&bt_disconnect>("bt_disconnect", none),
    command<&bt_rpc>("bt_rpc", rpc),
    command<&mqtt_connect>("mqtt_connect", mqtt),
    command<&mqtt_disconnect>("mqtt_disconnect", none),
    command<&mqtt_rpc>("mqtt_rpc", rpc),
    command<&tb_login>("tb_login", tb_login_keys),
    command<&tb_rpc_twoway>("tb_rpc_twoway", twoway),
    command<&tb_rpc_oneway>("tb_rpc_oneway", oneway),
    awaited_at_close(command<&write_text_file>("write_text_file", file)),
};

}  // namespace

// The array's 46 entries as one span, valid for the whole run.
std::span<const CommandSpec> command_table() { return kCommands; }

// A linear, case-sensitive scan with no trimming: "RTU_AUTH" or "rtu_auth " gives null.
const CommandSpec* find_command(std::string_view name) {
  auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                         [&](const CommandSpec& c) { return c.name == name; });
  return it == std::end(kCommands) ? nullptr : &*it;
}
