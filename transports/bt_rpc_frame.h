#pragma once
// The JSON-RPC frame on characteristic 0xABF2: a 4-byte little-endian length,
// then that many bytes of JSON, both ways.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The writes of one request: the prefix and the payload's first 508 bytes,
// then 512 bytes at most per write.
std::vector<std::string> rpc_request_writes(std::string_view payload);

// Puts a reply together from notification values. The announced length is
// only a target: memory grows with the bytes that actually arrive.
class RpcReplyAssembler {
 public:
  enum class Status { incomplete, complete, short_prefix };
  Status add(std::string_view value);
  // The announced payload; valid once add() answered complete.
  std::string_view payload() const { return std::string_view(buffer_).substr(0, *length_); }

 private:
  std::optional<std::uint32_t> length_;
  std::string buffer_;
};
