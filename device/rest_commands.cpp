// Placeholder bodies until this group of commands is written.
#include "device/rest_commands.h"

#include "app/not_built.h"

Task rtu_auth(RtuHttp& /*http*/, Str /*host*/, Str /*password*/) { co_return not_built("rtu_auth"); }
Task rtu_get_status(RtuHttp& /*http*/, Str /*host*/, Str /*token*/) { co_return not_built("rtu_get_status"); }
Task rtu_get_io_status(RtuHttp& /*http*/, Str /*host*/, Str /*token*/) { co_return not_built("rtu_get_io_status"); }
Task rtu_get_slaves(RtuHttp& /*http*/, Str /*host*/, Str /*token*/) { co_return not_built("rtu_get_slaves"); }
Task rtu_get_config(RtuHttp& /*http*/, Str /*host*/, Str /*token*/, Str /*module*/) { co_return not_built("rtu_get_config"); }
Task rtu_set_config(RtuHttp& /*http*/, Str /*host*/, Str /*token*/, Str /*module*/, Json /*data*/) { co_return not_built("rtu_set_config"); }
Task rtu_set_dout(RtuHttp& /*http*/, Str /*host*/, Str /*token*/, std::uint32_t /*number*/, std::uint8_t /*state*/) { co_return not_built("rtu_set_dout"); }
Task rtu_script_stop(RtuHttp& /*http*/, Str /*host*/, Str /*token*/) { co_return not_built("rtu_script_stop"); }
Task rtu_script_resume(RtuHttp& /*http*/, Str /*host*/, Str /*token*/) { co_return not_built("rtu_script_resume"); }
Task rtu_change_password(RtuHttp& /*http*/, Str /*host*/, Str /*token*/, Str /*actual*/, Str /*next*/) { co_return not_built("rtu_change_password"); }
Task rtu_log_status(RtuHttp& /*http*/, Str /*host*/, Str /*token*/) { co_return not_built("rtu_log_status"); }
Task rtu_get_log(RtuHttp& /*http*/, Str /*host*/, Str /*token*/, std::uint32_t /*from*/, std::uint32_t /*count*/) { co_return not_built("rtu_get_log"); }
Task rtu_log_clear(RtuHttp& /*http*/, Str /*host*/, Str /*token*/) { co_return not_built("rtu_log_clear"); }
Task rtu_log_import(RtuHttp& /*http*/, Str /*host*/, Str /*token*/, bool /*reset*/, Json /*entries*/) { co_return not_built("rtu_log_import"); }
Task rtu_resend_log(RtuHttp& /*http*/, Str /*host*/, Str /*token*/, std::uint32_t /*count*/) { co_return not_built("rtu_resend_log"); }
Task rtu_get_crash_log_status(RtuHttp& /*http*/, Str /*host*/, Str /*token*/) { co_return not_built("rtu_get_crash_log_status"); }
Task rtu_get_crash_log(RtuHttp& /*http*/, Str /*host*/, Str /*token*/, std::uint32_t /*from*/, std::uint32_t /*count*/) { co_return not_built("rtu_get_crash_log"); }
Task rtu_sync_time(RtuHttp& /*http*/, Str /*host*/, Str /*token*/, std::uint8_t /*hour*/, std::uint8_t /*minute*/, std::uint8_t /*second*/, std::uint8_t /*day*/, std::uint8_t /*month*/, std::uint16_t /*year*/) { co_return not_built("rtu_sync_time"); }
Task rtu_get_debug_log(RtuHttp& /*http*/, Str /*host*/, Str /*token*/, std::uint32_t /*from*/) { co_return not_built("rtu_get_debug_log"); }
Task rtu_debug_command(RtuHttp& /*http*/, Str /*host*/, Str /*token*/, Str /*cmd*/) { co_return not_built("rtu_debug_command"); }
Task rtu_debug_variables(RtuHttp& /*http*/, Str /*host*/, Str /*token*/, Json /*vars*/) { co_return not_built("rtu_debug_variables"); }
Task rtu_debug_write_variable(RtuHttp& /*http*/, Str /*host*/, Str /*token*/, std::uint16_t /*address*/, std::uint8_t /*varType*/, double /*value*/, std::optional<std::uint8_t> /*bit*/) { co_return not_built("rtu_debug_write_variable"); }
