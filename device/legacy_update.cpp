/*
 * Hands a firmware image URL to older devices over Modbus TCP. It reads the firmware version and
 * maps it to that version's register addresses. Then it unlocks write protection, stops the
 * running script, writes the packed URL and finally the start code. rtu_ota_legacy passes the
 * image to update_through_local_server, which calls write_url_registers with the image's URL; that
 * runs hand_over_url in one Modbus session under the legacy_start limit. rtu_check_legacy_version
 * reads only the version, under the exchange limit. Failures come back as text.
 */
#include "device/legacy_update.h"

#include "device/diagnostic_line.h"
#include "device/firmware_commands.h"
#include "device/modbus_exceptions.h"
#include "device/modbus_tcp.h"
#include "device/ota_update.h"

#include <modbus/modbus.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace {

struct VersionRange {
  std::uint16_t first, last;
  LegacyRegisters registers;
};

// Ranges are inclusive and cover every version from 3302 up without gaps. For example, 3350 falls
// in 3303–3399 and gets ota_data 30, ota_ctrl 80, protection 85 and script_run 5586.
constexpr VersionRange kRegisterTable[] = {
    {3302, 3302, {28, 78, 83, 4586}},
    {3303, 3399, {30, 80, 85, 5586}},
    {3400, 3400, {30, 80, 81, 5647}},
    {3401, 4200, {30, 80, 82, 5647}},
    {4201, std::numeric_limits<std::uint16_t>::max(), {30, 80, 83, 5647}},
};

constexpr int kVersionRegister = 8;
constexpr std::uint16_t kUnlockCode = 50947;
constexpr std::uint16_t kStartFromUrl = 101;
// Caps the packed URL at 99/2+1 = 50 registers.
constexpr std::size_t kMaxUrlBytes = 99;

// The firmware version from input register 8, or the failure's text.
Reply read_version(modbus_t* ctx) {
  std::uint16_t version = 0;
  if (modbus_tcp_read(ctx, MODBUS_FC_READ_INPUT_REGISTERS, kVersionRegister, 1, &version) < 0)
    return Reply::fail(modbus_failure_text(errno));
  return Reply::ok(version);
}

// Steps after the version: unlock, stop the script, URL, start code. Nothing
// already written is undone when a later step fails.
Reply hand_over_url(modbus_t* ctx, const std::string& url) {
  Reply read = read_version(ctx);
  if (!read.is_ok()) return read;
  auto version = read.value().get<std::uint16_t>();
  auto regs = legacy_registers(version);
  // The refusal comes before any write, so an unsupported device is left untouched.
  if (!regs)
    return Reply::fail("Versión de firmware " + std::to_string(version) +
                       " no soportada. Versión mínima para actualizar desde aquí: 3302.");
  print_diagnostic("[ota-legacy] versión=" + std::to_string(version) + ", ota_data=" + std::to_string(regs->ota_data) +
                   ", ota_ctrl=" + std::to_string(regs->ota_ctrl) + ", protection=" +
                   std::to_string(regs->protection) + ", script_run=" + std::to_string(regs->script_run));
  // A refused unlock returns here, so the script and URL registers are never written after it.
  if (modbus_tcp_write_register(ctx, regs->protection, kUnlockCode) < 0)
    return Reply::fail("No se pudo desbloquear protección Modbus: " + modbus_failure_detail(errno));
  if (modbus_tcp_write_register(ctx, regs->script_run, 0) < 0)
    return Reply::fail("No se pudo detener el script: " + modbus_failure_detail(errno));
  print_diagnostic("[ota-legacy] script detenido");
  // For example, a 41-byte URL packs into 21 registers, the last holding 'n' low and the ending
  // NUL high.
  Registers words = url_to_regs(url);
  print_diagnostic("[ota-legacy] url=" + url + " (" + std::to_string(words.size()) + " regs)");
  // The || short-circuits, so the start code goes out only after the URL block was accepted.
  if (modbus_tcp_write_registers(ctx, regs->ota_data, int(words.size()), words.data()) < 0 ||
      modbus_tcp_write_register(ctx, regs->ota_ctrl, kStartFromUrl) < 0)
    return Reply::fail(modbus_failure_text(errno));
  return Reply::ok();
}

asio::awaitable<std::optional<std::string>> write_url_registers(std::string host, std::string url) {
  print_diagnostic("[ota-legacy] servidor en " + url);
  std::string error;
  auto device = modbus_addr(host, error);
  // An address that does not parse ends the handover with modbus_addr's text, before any
  // connection is made.
  if (!device) co_return error;
  // Named, not a temporary in the co_await: g++ 12 destroys such temporaries twice.
  ModbusExchange exchange = [url](modbus_t* ctx) { return hand_over_url(ctx, url); };
  auto limit = modbus_timings().legacy_start;
  auto reply = co_await modbus_tcp_session(*device, limit, std::move(exchange));
  // No reply means the limit passed, so the text names that limit, as in "Timeout Modbus TCP (3
  // s)".
  if (!reply) co_return modbus_timeout_text(limit);
  if (!reply->is_ok()) co_return reply->error();
  // No value tells the caller the device took the URL.
  co_return std::nullopt;
}

}  // namespace

std::optional<LegacyRegisters> legacy_registers(std::uint16_t version) {
  for (const auto& range : kRegisterTable)
    if (version >= range.first && version <= range.last) return range.registers;
  return std::nullopt;
}

Registers url_to_regs(const std::string& url) {
  // Even-index bytes fill a word's low half and odd-index bytes its high half, so "abc" gives
  // 0x6261, 0x0063. The extra word from length/2+1 guarantees a NUL end: an even length ends in an
  // all-zero word, an odd length in a word whose high byte is zero.
  std::size_t length = std::min(url.size(), kMaxUrlBytes);
  Registers words(length / 2 + 1, 0);
  for (std::size_t i = 0; i < length; ++i)
    words[i / 2] |= std::uint16_t(std::uint8_t(url[i])) << (i % 2 ? 8 : 0);
  return words;
}

asio::awaitable<Reply> rtu_check_legacy_version(NameText host) {
  std::string error;
  auto device = modbus_addr(host, error);
  if (!device) co_return Reply::fail(error);
  ModbusExchange exchange = read_version;
  auto reply = co_await modbus_tcp_session(*device, modbus_timings().exchange, std::move(exchange));
  // No reply means the device did not answer within the exchange limit.
  co_return reply ? *reply : Reply::fail("No hubo respuesta del dispositivo por Modbus");
}

asio::awaitable<Reply> rtu_ota_legacy(EventSink& events, NameText host, Bytes fileBytes) {
  TellDevice tell = [host](const std::string& url) { return write_url_registers(host, url); };
  // The last argument is the text reported when the device does not fetch the image in time.
  co_return co_await update_through_local_server(host, "firmware.bin", std::move(fileBytes), events, tell,
                                                 "Timeout: el dispositivo no descargó el firmware en 6 minutos");
}
