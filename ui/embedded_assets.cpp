/*
 * Exposes the extern asset table and script-hash list as spans, finds an asset by scanning keys,
 * and inflates an asset's brotli stream into a buffer sized exactly to its served size.
 */
#include "ui/embedded_assets.h"

#include <brotli/decode.h>

extern const EmbeddedAsset kEmbeddedAssets[];
extern const std::size_t kEmbeddedAssetCount;
extern const std::string_view kScriptHashes[];
extern const std::size_t kScriptHashCount;

std::span<const EmbeddedAsset> embedded_assets() { return {kEmbeddedAssets, kEmbeddedAssetCount}; }

std::span<const std::string_view> embedded_script_hashes() { return {kScriptHashes, kScriptHashCount}; }

// Linear scan: the first matching key wins, and null means no asset has that key.
const EmbeddedAsset* find_asset(std::string_view key) {
  for (const auto& asset : embedded_assets())
    if (asset.key == key) return &asset;
  return nullptr;
}

std::optional<std::string> decompress_asset(const EmbeddedAsset& asset) {
  std::string out(asset.served_size, '\0');
  std::size_t size = out.size();
  auto result = BrotliDecoderDecompress(asset.stored_size, reinterpret_cast<const std::uint8_t*>(asset.stored),
                                        &size, reinterpret_cast<std::uint8_t*>(out.data()));
  // A failed decode, or one yielding fewer bytes than served_size, gives nullopt rather than a
  // zero-padded file.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || size != asset.served_size) return std::nullopt;
  return out;
}
