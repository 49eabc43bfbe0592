// Placeholder bodies until this group of commands is written.
#include "transports/bt_commands.h"

#include "app/not_built.h"

asio::awaitable<Reply> list_bt_devices(BtState& /*state*/) { co_return not_built("list_bt_devices"); }
asio::awaitable<Reply> bt_connect(BtState& /*state*/, std::string /*address*/) { co_return not_built("bt_connect"); }
asio::awaitable<Reply> bt_disconnect(BtState& /*state*/) { co_return not_built("bt_disconnect"); }
asio::awaitable<Reply> bt_rpc(BtState& /*state*/, std::string /*method*/, Json /*params*/) { co_return not_built("bt_rpc"); }
