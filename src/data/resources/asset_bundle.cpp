/*
 * Unpacks a bundle file into named assets, and the manifest bundle into a lookup of hashes,
 * dependencies and variants; one malformed part refuses the whole input, since what the parsing
 * throws is caught here and becomes nullopt.
 */
#include "data/resources/asset_bundle.h"

#include "data/net/json_rows.h"
#include "platform/codec.h"
#include "platform/files.h"

namespace trellway {

using nlohmann::json;

std::optional<AssetBundle> AssetBundle::Open(std::string_view bytes) try {
  const json file = json::parse(bytes);
  AssetBundle bundle;
  for (const auto& [name, text] : AsRecord(file).items()) bundle.assets[name] = FromBase64(text.get<std::string>());
  return bundle;
} catch (const std::exception&) {
  return std::nullopt;
}

std::optional<BundleManifest> BundleManifest::FromBundle(std::string_view bytes) try {
  // A bundle that does not open, or that lacks this asset, throws from value() or at() and so ends
  // in the handler below.
  const json listing = json::parse(AssetBundle::Open(bytes).value().assets.at(kAssetName));
  BundleManifest manifest;
  manifest.variants = listing.value("variants", std::set<std::string>());
  for (const auto& [name, listed] : AsRecord(listing.at("bundles")).items()) {
    Entry entry{listed.at("hash").get<std::string>(), listed.value("dependencies", std::vector<std::string>())};
    // BundleManager::CacheFile appends the name to a folder path, so one bad entry refuses the
    // whole manifest.
    if (!IsPlainFileName(name) || !IsPlainFileName(entry.hash)) return std::nullopt;
    manifest.entries[name] = std::move(entry);
  }
  return manifest;
} catch (const std::exception&) {
  return std::nullopt;
}

std::string BundleManifest::HashOf(const std::string& bundleName) const {
  return entries.contains(bundleName) ? entries.at(bundleName).hash : std::string();
}

std::vector<std::string> BundleManifest::DependenciesOf(const std::string& bundleName) const {
  return entries.contains(bundleName) ? entries.at(bundleName).dependencies : std::vector<std::string>();
}

}  // namespace trellway
