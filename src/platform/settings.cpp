/*
 * Turns a JSON settings file into a Settings value and builds the service addresses that go with
 * it. LoadSettings passes the file's text to Parse, which starts from the defaults in the struct,
 * lets Apply overwrite the members the file names, and then checks the finished values. Because
 * those checks run last, they cover defaults and file values alike. A failure in Parse is thrown
 * as std::runtime_error, and LoadSettings puts the file's path in front of the message.
 */
#include "platform/settings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/http.h"

namespace trellway {
namespace {

template <class T>
struct Named {
  std::string_view name;
  T value;
};

// Maps a JSON member to the std::string field it fills. A new text setting needs a row here and no
// change to Apply or IsSettingName, which both search this table.
constexpr Named<std::string Settings::*> kTextFields[] = {
    {"language", &Settings::language},
    {"logLevel", &Settings::logLevel},
    {"gameServerUrl", &Settings::gameServerUrl},
    {"promotionHost", &Settings::promotionHost},
    {"bannerListHost", &Settings::bannerListHost},
    {"familyPolicyHost", &Settings::familyPolicyHost},
    {"developmentAssetHost", &Settings::developmentAssetHost},
    {"releaseAssetHost", &Settings::releaseAssetHost},
    {"geolocationHost", &Settings::geolocationHost},
    {"storePageHost", &Settings::storePageHost},
    {"policyPageHost", &Settings::policyPageHost},
    {"helpDeskHost", &Settings::helpDeskHost},
    {"editorSupportHost", &Settings::editorSupportHost},
    {"socialGraphHost", &Settings::socialGraphHost},
    {"crashReportHost", &Settings::crashReportHost},
    {"webhookUrl", &Settings::webhookUrl},
    {"ftpServer", &Settings::ftpServer},
    {"caFile", &Settings::caFile},
    {"bundleName", &Settings::bundleName},
    {"iosAppId", &Settings::iosAppId},
    {"amazonUrlId", &Settings::amazonUrlId},
    {"crossPromotionAppId", &Settings::crossPromotionAppId},
    {"bannerAdUnit", &Settings::bannerAdUnit},
    {"interstitialAdUnit", &Settings::interstitialAdUnit},
    {"rewardedAdUnit", &Settings::rewardedAdUnit},
    {"firstAdNetworkAppId", &Settings::firstAdNetworkAppId},
    {"firstAdNetworkZoneIds", &Settings::firstAdNetworkZoneIds},
    {"secondAdNetworkAppId", &Settings::secondAdNetworkAppId},
    {"cacheKey", &Settings::cacheKey},
    {"protocolKey", &Settings::protocolKey},
    {"storePublicKey", &Settings::storePublicKey},
    {"geolocationKey", &Settings::geolocationKey},
    {"crashReportAppId", &Settings::crashReportAppId},
    {"crashReportApiKey", &Settings::crashReportApiKey},
    {"ftpUser", &Settings::ftpUser},
    {"ftpPassword", &Settings::ftpPassword},
};

constexpr Named<DevicePlatform> kPlatforms[] = {
    {"Android", DevicePlatform::Android}, {"iOS", DevicePlatform::IOS},     {"OSX", DevicePlatform::OSX},
    {"Windows", DevicePlatform::Windows}, {"WebGL", DevicePlatform::WebGL},
};

constexpr Named<StoreMarket> kStores[] = {
    {"Unknown", StoreMarket::Unknown},   {"GooglePlay", StoreMarket::GooglePlay},
    {"AppStore", StoreMarket::AppStore}, {"AmazonStore", StoreMarket::AmazonStore},
    {"OneStore", StoreMarket::OneStore}, {"Canvas", StoreMarket::Canvas},
};

constexpr std::string_view kLogLevels[] = {"debug", "info", "warning", "error", "off"};
constexpr size_t kCacheKeyLength = 32;
constexpr size_t kTitleCodeLength = 4;

bool IsTitleCode(std::string_view code) {
  return code.size() == kTitleCodeLength && std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Returns the first entry whose name matches exactly, case included: "iOS" gives
// DevicePlatform::IOS, while "ios" throws.
template <class T, size_t N>
T Find(const Named<T> (&table)[N], std::string_view name, std::string_view what) {
  for (const auto& entry : table) {
    if (entry.name == name) return entry.value;
  }
  throw std::runtime_error(fmt::format("unknown {} \"{}\"", what, name));
}

bool IsSettingName(std::string_view name) {
  // The fields that are not std::string, each with its own branch in Apply. A name listed here
  // without a branch would fall through to Find and throw; a branch without its name here would
  // not be reached from Parse.
  constexpr std::string_view kOtherFields[] = {"dataDir", "assetDir", "platform", "store"};
  return std::ranges::count(kOtherFields, name) > 0 ||
         std::ranges::any_of(kTextFields, [name](const auto& field) { return field.name == name; });
}

void Apply(Settings& settings, const std::string& name, const std::string& text) {
  if (name == "dataDir") {
    settings.dataDir = text;
  } else if (name == "assetDir") {
    settings.assetDir = text;
  } else if (name == "platform") {
    settings.platform = Find(kPlatforms, text, "platform");
  } else if (name == "store") {
    settings.store = Find(kStores, text, "store");
  } else {
    // The call binds tighter than .*, so Find picks the member pointer first and the text is then
    // assigned through it.
    settings.*Find(kTextFields, name, "setting") = text;
  }
}

// The messages never quote the file's text, which may hold keys.
Settings Parse(const std::optional<std::string>& text) {
  if (!text) throw std::runtime_error("it cannot be read");
  // With exceptions off, malformed JSON comes back as a discarded value, which is no object and
  // fails the next check. A throwing parse would raise nlohmann's own exception type, which the
  // catch in LoadSettings does not cover.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) throw std::runtime_error("it is not a JSON object");

  // An empty object {} is valid: the defaults for log level, cache key and title code pass the
  // checks below, and an empty gameServerUrl skips its check.
  Settings settings;
  for (const auto& [name, value] : json.items()) {
    if (!IsSettingName(name)) throw std::runtime_error(fmt::format("\"{}\" is no setting", name));
    if (!value.is_string()) throw std::runtime_error(fmt::format("\"{}\" must be text", name));
    Apply(settings, name, value.get<std::string>());
  }
  if (!settings.gameServerUrl.empty() && !IsGameServerUrl(settings.gameServerUrl)) {
    throw std::runtime_error("\"gameServerUrl\" must be an https address, or an http one on this machine's loopback");
  }
  if (std::ranges::count(kLogLevels, settings.logLevel) == 0) {
    throw std::runtime_error(fmt::format("unknown log level \"{}\"", settings.logLevel));
  }
  if (settings.cacheKey.size() != kCacheKeyLength) {
    throw std::runtime_error(fmt::format("\"cacheKey\" must have {} characters", kCacheKeyLength));
  }
  // The title code names this game to the promotion service and among the family's other titles.
  if (!IsTitleCode(settings.crossPromotionAppId)) {
    throw std::runtime_error(
        fmt::format("\"crossPromotionAppId\" must be {} capital letters, such as \"TRLW\"", kTitleCodeLength));
  }
  return settings;
}

}  // namespace

void Settings::UseLocalServer(std::string_view origin) {
  gameServerUrl = ServiceUrl(origin, "/wex_bury/");
  for (std::string* host : {&promotionHost, &bannerListHost, &familyPolicyHost}) {
    // A host that is already set is kept, whereas gameServerUrl above is replaced whatever it
    // held.
    if (host->empty()) *host = origin;
  }
}

Settings LoadSettings(const std::filesystem::path& file) {
  try {
    return Parse(ReadFile(file));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("settings file {}: {}", file.string(), error.what()));
  }
}

bool IsGameServerUrl(const std::string& url) {
  return url.starts_with("https://") || (url.starts_with("http://") && IsLoopbackUrl(url));
}

std::string ServiceUrl(std::string_view host, std::string_view path) {
  if (host.empty()) return {};
  // Drops one slash when both sides have one, so a host ending in "/" and the path "/wex_bury/"
  // meet in a single slash. None is added when both lack it.
  if (host.ends_with('/') && path.starts_with('/')) host.remove_suffix(1);
  return fmt::format("{}{}", host, path);
}

}  // namespace trellway
