// Placeholder bodies until this group of commands is written.
#include "transports/tb_commands.h"

#include "app/not_built.h"

asio::awaitable<Reply> tb_login(RtuHttp& /*http*/, std::string /*server*/, std::string /*username*/, std::string /*password*/) { co_return not_built("tb_login"); }
asio::awaitable<Reply> tb_rpc_twoway(RtuHttp& /*http*/, std::string /*server*/, std::string /*deviceId*/, std::string /*jwt*/, std::string /*method*/, Json /*params*/, std::optional<std::uint64_t> /*timeoutMs*/) { co_return not_built("tb_rpc_twoway"); }
asio::awaitable<Reply> tb_rpc_oneway(RtuHttp& /*http*/, std::string /*server*/, std::string /*deviceId*/, std::string /*jwt*/, std::string /*method*/, Json /*params*/) { co_return not_built("tb_rpc_oneway"); }
