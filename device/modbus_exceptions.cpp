/*
 * Turns libmodbus errno values into the program's failure texts. modbus_exception_code recovers an
 * exception code from the MODBUS_ENOBASE offset, maps EMBBADEXC to MODBUS_EXCEPTION_MAX, and
 * yields nothing for other errors. The text functions name a code from the fixed table, or use
 * modbus_strerror otherwise; they differ only in the "Modbus exception: " prefix.
 */
#include "device/modbus_exceptions.h"

#include <modbus/modbus.h>

#include <map>

std::string modbus_exception_name(int code) {
  static const std::map<int, std::string> names = {
      {1, "Illegal function"},
      {2, "Illegal data address"},
      {3, "Illegal data value"},
      {4, "Server device failure"},
      {5, "Acknowledge"},
      {6, "Server device busy"},
      {8, "Memory parity error"},
      {10, "Gateway path unavailable"},
      {11, "Gateway target device failed to respond"},
  };
  auto found = names.find(code);
  return found == names.end() ? "Custom" : found->second;
}

std::optional<int> modbus_exception_code(int errnum) {
  // libmodbus keeps codes below MODBUS_EXCEPTION_MAX as MODBUS_ENOBASE + code and
  // reports any higher code as EMBBADEXC; those are all "Custom" to us.
  if (errnum >= MODBUS_ENOBASE && errnum < MODBUS_ENOBASE + MODBUS_EXCEPTION_MAX)
    return errnum - MODBUS_ENOBASE;
  // MODBUS_EXCEPTION_MAX has no entry in the name table, so every such code reads as Custom.
  if (errnum == EMBBADEXC) return MODBUS_EXCEPTION_MAX;
  return std::nullopt;
}

std::string modbus_failure_detail(int errnum) {
  auto code = modbus_exception_code(errnum);
  return code ? modbus_exception_name(*code) : modbus_strerror(errnum);
}

std::string modbus_failure_text(int errnum) {
  auto code = modbus_exception_code(errnum);
  return code ? "Modbus exception: " + modbus_exception_name(*code) : modbus_strerror(errnum);
}
