// Fetches asset bundles from the asset host on demand, each once for each hash.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "data/resources/asset_bundle.h"
#include "engine/scene/component.h"

namespace trellway {

class UIDownloadEpisode;

// The first one to wake is kept. Without a manifest, every operation on bundles ends at once.
class BundleManager : public Component {
 public:
  void Awake() override;
  void OnDisable() override { bundles.clear(); }

  // From the host, or when offline from the copy that the last download left.
  Routine LoadManifest();
  bool isReady() const { return manifest.has_value(); }
  const std::optional<BundleManifest>& Manifest() const { return manifest; }
  const std::string& GetBundleUrl() const { return pathToBundles; }

  // Its dependencies first. The download goes on when the routine that waits for it is stopped.
  Routine LoadBundle(std::string bundleName);
  // Fills the cache, and loads nothing.
  void OnlyDownloadBundle(const std::string& bundleName);
  bool IsBundleLoaded(const std::string& bundleName) const;
  const std::string* GetAssetFromBundle(const std::string& bundleName, const std::string& assetName) const;
  // Unloads the bundle's dependencies; the bundle itself stays.
  void UnloadAssetBundle(const std::string& assetBundleName);

  // The first variant registered for a base name stands.
  void RegisterVariant(const std::string& bundleName, const std::string& variantName);
  std::string RemapVariantName(const std::string& name) const;

  static constexpr const char* LocalManifestFileName = "Manifest_V_5_5.dat";
  static constexpr const char* BundleFolder = "Bundles";  // In the cache folder.
  static inline Ref<BundleManager> instance;

  Ref<UIDownloadEpisode> uiDownloadEpsiode;  // Hears of the progress.

 private:
  // The bundles that one request has met, so that dependencies which form a ring come to an end.
  using Visited = std::shared_ptr<std::set<std::string>>;

  Routine LoadBundleRoutine(std::string bundleName, Visited visited);
  Routine DownloadRoutine(std::string bundleName, Visited visited);
  Routine FillCache(std::string bundleName, bool reportsProgress);
  std::filesystem::path CacheFile(const std::string& bundleName) const;
  std::optional<std::string> ReadCached(const std::string& bundleName) const;

  std::string pathToBundles;
  std::optional<BundleManifest> manifest;
  std::map<std::string, AssetBundle> bundles;
  std::map<std::string, std::string> bundleVariants;
};

}  // namespace trellway
