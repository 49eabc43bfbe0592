#pragma once
// The web interface held in the program: each built file as a brotli stream,
// decompressed only when the page asks for it.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct EmbeddedAsset {
  std::string_view key;   // absolute path the page requests, e.g. "/index.html"
  std::string_view mime;  // content type by extension
  const char* stored;     // brotli stream
  std::size_t stored_size;
  std::size_t served_size;
};

std::span<const EmbeddedAsset> embedded_assets();
// "'sha256-...'" of every script module, for a content-security policy.
std::span<const std::string_view> embedded_script_hashes();

const EmbeddedAsset* find_asset(std::string_view key);
// Null when the stream is corrupt (it never is: it was written by the build).
std::optional<std::string> decompress_asset(const EmbeddedAsset& asset);
