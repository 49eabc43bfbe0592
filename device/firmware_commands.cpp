// Placeholder bodies until this group of commands is written.
#include "device/firmware_commands.h"

#include "app/not_built.h"

asio::awaitable<Reply> rtu_ota_from_file(RtuHttp& /*http*/, EventSink& /*events*/, std::string /*host*/, std::string /*token*/, Bytes /*fileBytes*/, std::string /*fileName*/) { co_return not_built("rtu_ota_from_file"); }
asio::awaitable<Reply> rtu_ota_from_url(RtuHttp& /*http*/, std::string /*host*/, std::string /*token*/, std::string /*url*/) { co_return not_built("rtu_ota_from_url"); }
asio::awaitable<Reply> rtu_get_ota_status(RtuHttp& /*http*/, std::string /*host*/, std::string /*token*/) { co_return not_built("rtu_get_ota_status"); }
asio::awaitable<Reply> rtu_read_build_bin() { co_return not_built("rtu_read_build_bin"); }
asio::awaitable<Reply> rtu_check_legacy_version(std::string /*host*/) { co_return not_built("rtu_check_legacy_version"); }
asio::awaitable<Reply> rtu_ota_legacy(EventSink& /*events*/, std::string /*host*/, Bytes /*fileBytes*/) { co_return not_built("rtu_ota_legacy"); }
