// The embedded table must give back every built file byte for byte, under the
// key by which the page and the modules refer to it.
#include "ui/embedded_assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

static std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(EmbeddedAssets, EveryBuiltFileRoundTrips) {
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(TAMVIK_UI_DIST)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    std::string key = "/" + fs::relative(entry.path(), TAMVIK_UI_DIST).generic_string();
    const EmbeddedAsset* asset = find_asset(key);
    ASSERT_NE(asset, nullptr) << key;
    auto served = decompress_asset(*asset);
    ASSERT_TRUE(served) << key;
    EXPECT_EQ(*served, read_file(entry.path())) << key;
  }
  EXPECT_EQ(files, embedded_assets().size());
}

TEST(EmbeddedAssets, ModuleReferencesResolveToKeys) {
  // Every "./name-HASH.js" or "/assets/..." a script or the page names must be served.
  std::regex ref(R"re((?:\./|/assets/)([A-Za-z0-9_.-]+\.(?:js|css)))re");
  for (const auto& asset : embedded_assets()) {
    if (asset.mime != "text/javascript" && asset.mime != "text/html") continue;
    std::string text = *decompress_asset(asset);
    for (std::sregex_iterator it(text.begin(), text.end(), ref), end; it != end; ++it)
      EXPECT_NE(find_asset("/assets/" + (*it)[1].str()), nullptr) << asset.key << " names " << (*it)[0];
  }
}

TEST(EmbeddedAssets, ScriptHashesOnePerModule) {
  std::size_t scripts = 0;
  for (const auto& asset : embedded_assets()) scripts += asset.mime == "text/javascript";
  ASSERT_EQ(embedded_script_hashes().size(), scripts);
  for (auto h : embedded_script_hashes()) {
    EXPECT_EQ(h.size(), 53u);
    EXPECT_TRUE(h.starts_with("'sha256-") && h.ends_with("'")) << h;
  }
  EXPECT_EQ(find_asset("/nothing.js"), nullptr);
}
