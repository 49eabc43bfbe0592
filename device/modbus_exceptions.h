#pragma once
// Names of Modbus exception responses, and the texts of libmodbus failures in
// our own words: libmodbus words exceptions differently from the device's
// documentation, so its codes are mapped here, never its texts.

#include <optional>
#include <string>

// "Illegal function", "Illegal data address", ...; codes not in the table give "Custom".
std::string modbus_exception_name(int code);

// The exception code carried by a libmodbus errno, if it is an exception response.
std::optional<int> modbus_exception_code(int errnum);

// An exception's name, or libmodbus's text for any other failure.
std::string modbus_failure_detail(int errnum);

// "Modbus exception: {name}" for an exception, libmodbus's text otherwise.
std::string modbus_failure_text(int errnum);
