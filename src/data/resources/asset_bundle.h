// A pack of downloadable content, and the manifest that lists the packs of a platform.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace trellway {

// As a file, a JSON object from asset names to their bytes in Base64.
struct AssetBundle {
  static std::optional<AssetBundle> Open(std::string_view bytes);

  std::map<std::string, std::string> assets;
};

// The one asset of the manifest bundle:
//   {"bundles": {"<name>": {"hash": "<SHA-256 of its file>", "dependencies": ["<name>"]}}, "variants": ["<name>"]}
class BundleManifest {
 public:
  static constexpr const char* kAssetName = "Manifest";

  // Refuses a manifest with a name or a hash that could lead out of the cache folder.
  static std::optional<BundleManifest> FromBundle(std::string_view bytes);

  // Both are empty for a bundle that is not listed.
  std::string HashOf(const std::string& bundleName) const;
  std::vector<std::string> DependenciesOf(const std::string& bundleName) const;
  bool HasVariant(const std::string& bundleName) const { return variants.contains(bundleName); }

 private:
  struct Entry {
    std::string hash;
    std::vector<std::string> dependencies;
  };

  std::map<std::string, Entry> entries;
  std::set<std::string> variants;
};

}  // namespace trellway
