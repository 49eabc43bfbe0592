#pragma once
// The register-driven update of older firmware over Modbus TCP: which holding
// registers a version uses, and how the image URL is packed into them.

#include "core/arg_types.h"

#include <cstdint>
#include <optional>
#include <string>

struct LegacyRegisters {
  std::uint16_t ota_data;    // first URL register
  std::uint16_t ota_ctrl;    // start code goes here
  std::uint16_t protection;  // configuration write protection
  std::uint16_t script_run;
  bool operator==(const LegacyRegisters&) const = default;
};

// Nothing for versions below 3302, which cannot be updated this way.
std::optional<LegacyRegisters> legacy_registers(std::uint16_t version);

// Up to 99 bytes of the URL, two per register, low byte first, NUL-ended.
Registers url_to_regs(const std::string& url);
