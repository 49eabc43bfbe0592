/*
 * Splits a request into characteristic writes behind a 4-byte little-endian length, and rebuilds a
 * reply from notification values. The assembler reads the length from its first value only, then
 * appends each value until the buffer holds that many bytes.
 */
#include "transports/bt_rpc_frame.h"

#include <algorithm>

namespace {
constexpr std::size_t kWriteSize = 512;
constexpr std::size_t kPrefixSize = 4;
}  // namespace

std::vector<std::string> rpc_request_writes(std::string_view payload) {
  auto length = static_cast<std::uint32_t>(payload.size());
  std::string first(kPrefixSize, '\0');
  for (std::size_t i = 0; i < kPrefixSize; ++i) first[i] = static_cast<char>((length >> (8 * i)) & 0xff);
  std::size_t taken = std::min(payload.size(), kWriteSize - kPrefixSize);
  first.append(payload.substr(0, taken));
  std::vector<std::string> writes{std::move(first)};
  // For a 1000-byte payload the first write carries 508 bytes, then this loop adds one write of
  // the remaining 492.
  for (; taken < payload.size(); taken += kWriteSize) writes.emplace_back(payload.substr(taken, kWriteSize));
  return writes;
}

RpcReplyAssembler::Status RpcReplyAssembler::add(std::string_view value) {
  if (!length_) {
    if (value.size() < kPrefixSize) return Status::short_prefix;
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < kPrefixSize; ++i) length |= std::uint32_t(static_cast<unsigned char>(value[i])) << (8 * i);
    length_ = length;
    value.remove_prefix(kPrefixSize);
  }
  buffer_.append(value);
  // Bytes past the announced length stay in buffer_; payload() cuts them off.
  return buffer_.size() >= *length_ ? Status::complete : Status::incomplete;
}
