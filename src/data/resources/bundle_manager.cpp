/*
 * Loads bundles in two stages, from the host into a cache folder and from there into memory.
 * LoadManifest has to finish first, because the manifest's hashes decide which bundles exist and
 * which cached files count. LoadBundle and OnlyDownloadBundle both walk the dependencies depth
 * first and meet in FillCache; only LoadBundle then opens the file and keeps its assets. FillCache
 * reports no result, so success shows only in what ReadCached finds afterwards.
 */
#include "data/resources/bundle_manager.h"

#include "data/net/network_manager.h"
#include "data/resources/ui_download_episode.h"
#include "data/server_data_table.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "services/device/irv_manager.h"
#include "shell/util/enum_name.h"

namespace trellway {
namespace {

std::string PlatformFolder() {
  const DevicePlatform platform = GetSettings().platform;
  return (platform == DevicePlatform::IOS ? "iOS" : EnumName(platform)) + "_V_5_5";
}

// Empty when no host is set.
std::string BaseAddress() {
  const Settings& settings = GetSettings();
  if (NetworkManager::Instance()->ConnectURL == URLList::Dev) {
    return ServiceUrl(settings.developmentAssetHost, "/Publish/Trellway/AssetBundles/");
  }
  // Outside development, an address in the server's option table goes before the host in the
  // settings.
  std::string fromServer;
  SetOptionValue(ServerDataTable::Instance()->m_dicTableOption, "RESOURCE_HOST_M", fromServer);
  return fromServer.empty() ? ServiceUrl(settings.releaseAssetHost, "/Builds/trellway_m/") : fromServer;
}

HttpCall Download(const std::string& folderUrl, const std::string& name) {
  return Http().Send(HttpRequest::Get(folderUrl.empty() ? "" : folderUrl + UrlEncode(name)));
}

}  // namespace

void BundleManager::Awake() {
  if (instance) {
    Destroy(Owner());
    return;
  }
  instance = this;
  Owner()->SetParent(nullptr);  // So that it outlasts the scene that brought it.
}

Routine BundleManager::LoadManifest() {
  const std::string base = BaseAddress();
  pathToBundles = base.empty() ? "" : base + PlatformFolder() + "/";
  // Variants registered before this point are lost, so RegisterVariant has to come after it.
  bundles.clear();
  bundleVariants.clear();

  const std::filesystem::path copy = GetSettings().cacheDir / LocalManifestFileName;
  if (IRVManager::IsOffline()) {
    manifest = BundleManifest::FromBundle(ReadFile(copy).value_or(""));
    co_return;
  }
  // The manifest bundle is named like its folder: on iOS it is "iOS_V_5_5/iOS_V_5_5" below the
  // base address.
  const HttpCall call = Download(pathToBundles, PlatformFolder());
  while (!call.IsDone()) co_await NextFrame();
  manifest = call.Reply().IsSuccess() ? BundleManifest::FromBundle(call.Reply().body) : std::nullopt;
  // Only a body that parsed replaces the offline copy; after a failed download the earlier copy
  // stays, though the manifest in memory is gone.
  if (manifest) ReplaceFile(copy, call.Reply().body);
}

Routine BundleManager::LoadBundle(std::string bundleName) {
  co_await StartRoutine(LoadBundleRoutine(std::move(bundleName), std::make_shared<Visited::element_type>()));
}

Routine BundleManager::LoadBundleRoutine(std::string bundleName, Visited visited) {
  // The name is marked before its dependencies are walked. If A needs B and B needs A, the second
  // visit to A fails to insert and returns, and B then A are loaded.
  if (!manifest || IsBundleLoaded(bundleName) || !visited->insert(bundleName).second) co_return;
  // The list is a copy that lives as long as the loop, so it stays valid if the manifest is
  // replaced during a wait.
  for (const std::string& dependency : manifest->DependenciesOf(bundleName)) {
    co_await LoadBundleRoutine(dependency, visited);
    // Counts dependencies at every depth, also those that were already loaded, but not the
    // requested bundle: if A lists B and C, and B lists D, the index rises by three.
    if (uiDownloadEpsiode) ++uiDownloadEpsiode->currentDownloadBundleIndex;
  }
  const std::string name = RemapVariantName(bundleName);
  co_await FillCache(name, /*reportsProgress=*/true);
  // The key is the remapped name, which is what IsBundleLoaded and GetAssetFromBundle look up.
  // try_emplace keeps a pack that another request loaded meanwhile, so pointers into it stay
  // valid.
  if (auto bundle = AssetBundle::Open(ReadCached(name).value_or(""))) bundles.try_emplace(name, std::move(*bundle));
}

void BundleManager::OnlyDownloadBundle(const std::string& bundleName) {
  // The routine outlives this call, so it holds its own copy of the name and shares ownership of
  // the visited set.
  StartRoutine(DownloadRoutine(bundleName, std::make_shared<Visited::element_type>()));
}

Routine BundleManager::DownloadRoutine(std::string bundleName, Visited visited) {
  if (!manifest || ReadCached(bundleName) || !visited->insert(bundleName).second) co_return;
  for (const std::string& dependency : manifest->DependenciesOf(bundleName)) {
    co_await DownloadRoutine(dependency, visited);
  }
  co_await FillCache(RemapVariantName(bundleName), /*reportsProgress=*/false);
}

Routine BundleManager::FillCache(std::string bundleName, bool reportsProgress) {
  const std::filesystem::path file = CacheFile(bundleName);
  // ReadCached gives nothing for an unlisted bundle too, so the empty path needs its own test;
  // otherwise an unlisted name would be requested.
  if (file.empty() || ReadCached(bundleName)) co_return;
  const HttpCall call = Download(pathToBundles, bundleName);
  while (!call.IsDone()) {
    if (reportsProgress && uiDownloadEpsiode) uiDownloadEpsiode->SetProgress(call.Progress());
    co_await NextFrame();
  }
  // The hash is not compared here but at each read, so a wrong body counts as not cached and the
  // next request fetches it again.
  if (call.Reply().IsSuccess()) ReplaceFile(file, call.Reply().body);
}

// Empty for a bundle that the manifest does not list.
std::filesystem::path BundleManager::CacheFile(const std::string& bundleName) const {
  if (!manifest || manifest->HashOf(bundleName).empty()) return {};
  return GetSettings().cacheDir / BundleFolder / bundleName;
}

// Only a file with the manifest's hash counts, so one that is stale or damaged is downloaded again.
std::optional<std::string> BundleManager::ReadCached(const std::string& bundleName) const {
  const std::filesystem::path file = CacheFile(bundleName);
  auto bytes = file.empty() ? std::nullopt : ReadFile(file);
  // Bytes exist only if CacheFile gave a path, which requires a manifest; testing them first keeps
  // the dereference valid.
  return bytes && Sha256Hex(*bytes) == manifest->HashOf(bundleName) ? std::move(bytes) : std::nullopt;
}

bool BundleManager::IsBundleLoaded(const std::string& bundleName) const {
  return manifest && bundles.contains(bundleName);
}

const std::string* BundleManager::GetAssetFromBundle(const std::string& bundleName,
                                                     const std::string& assetName) const {
  if (!IsBundleLoaded(bundleName)) return nullptr;
  const auto& assets = bundles.at(bundleName).assets;
  // The pointer refers into the loaded pack and dangles once that pack is dropped by
  // UnloadAssetBundle, LoadManifest or OnDisable.
  return assets.contains(assetName) ? &assets.at(assetName) : nullptr;
}

void BundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
  if (!IsBundleLoaded(assetBundleName)) return;
  for (const std::string& dependency : manifest->DependenciesOf(assetBundleName)) bundles.erase(dependency);
}

void BundleManager::RegisterVariant(const std::string& bundleName, const std::string& variantName) {
  bundleVariants.try_emplace(bundleName, variantName);
}

std::string BundleManager::RemapVariantName(const std::string& name) const {
  // The base name ends at the first dot, or is the whole name without one. With "hd" registered
  // for "ui", both "ui" and "ui.sd" become "ui.hd", provided the manifest lists that variant.
  const auto variant = bundleVariants.find(name.substr(0, name.find('.')));
  if (!manifest || variant == bundleVariants.end()) return name;
  const std::string remapped = variant->first + "." + variant->second;
  return manifest->HasVariant(remapped) ? remapped : name;
}

}  // namespace trellway
