// What may differ from one installation or run to the next: folders, hosts, keys, ids, platform, store and language.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace trellway {

// The kind of device whose branches the game takes, whatever it really runs on.
enum class DevicePlatform { Android, IOS, OSX, Windows, WebGL };

enum class StoreMarket { Unknown = 0, GooglePlay = 1, AppStore = 2, AmazonStore = 3, OneStore = 4, Canvas = 5 };

// The settings file is one JSON object with any of these fields as members.
struct Settings {
  std::filesystem::path dataDir;   // Empty: DefaultDataDir().
  std::filesystem::path assetDir;  // Empty: DefaultAssetDir().
  // Not a member of the file: what was downloaded. Empty: the data folder when that was given, else DefaultCacheDir().
  std::filesystem::path cacheDir;
  std::string language;  // A code such as "de" or "zh_TW". Empty: the desktop's, or "en" with no window.
  DevicePlatform platform = DevicePlatform::Android;
  StoreMarket store = StoreMarket::GooglePlay;
  std::string logLevel = "warning";  // What reaches standard error: "debug", "info", "warning", "error" or "off".

  std::string gameServerUrl;  // Ends in "/wex_bury/". Empty: no server.

  // Each host is a scheme and an authority, such as "https://example.org". An empty one is never contacted.
  std::string promotionHost;
  std::string bannerListHost;
  std::string familyPolicyHost;
  std::string developmentAssetHost;
  std::string releaseAssetHost;
  std::string geolocationHost;
  std::string storePageHost;
  std::string policyPageHost;
  std::string helpDeskHost;
  std::string editorSupportHost;
  std::string socialGraphHost;
  std::string crashReportHost;
  std::string webhookUrl;
  std::string ftpServer;
  std::string caFile;  // Certificates to trust in place of the system's.

  std::string bundleName = "com.halvex.trellway";
  std::string iosAppId;
  std::string amazonUrlId;
  std::string crossPromotionAppId = "TRLW";
  std::string bannerAdUnit = "banner";
  std::string interstitialAdUnit = "interstitial";
  std::string rewardedAdUnit = "rewarded";
  std::string firstAdNetworkAppId;
  std::string firstAdNetworkZoneIds = "[]";
  std::string secondAdNetworkAppId;

  // The shipped tables are enciphered with the default cache key, which only keeps casual edits out.
  std::string cacheKey = "trellway-table-cache-key-0000001";
  std::string protocolKey = "trellway-protocol-key-01";
  std::string storePublicKey;
  std::string geolocationKey;
  std::string crashReportAppId;
  std::string crashReportApiKey;
  std::string ftpUser;
  std::string ftpPassword;

  // Points the game server, and every service that the local server also offers and that has no host, at `origin`.
  void UseLocalServer(std::string_view origin);

  bool IsAndroid() const { return platform == DevicePlatform::Android; }
  bool IsMobile() const { return IsAndroid() || platform == DevicePlatform::IOS; }
};

// Those of this run, with the folders and the language filled in.
const Settings& GetSettings();

// Throws std::runtime_error with one line that names the file and what is wrong with it.
Settings LoadSettings(const std::filesystem::path& file);

// Whether `url` may be the game server: HTTPS anywhere, plain HTTP only on the loopback.
bool IsGameServerUrl(const std::string& url);

// The address of `path` on `host`; empty, which no request reaches, when the host is not set.
std::string ServiceUrl(std::string_view host, std::string_view path);

}  // namespace trellway
