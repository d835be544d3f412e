/*
 * Loads MaxSdkSettings.asset from the asset directory and hands out single values of it by name.
 * One table, kProperties, drives both loading and lookup. The result of a successful load is kept
 * for later calls, and the lookup takes the iOS record or the other one, depending on the current
 * platform.
 */
#include "meta/ads/ad_settings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/per_run.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "shell/util/json_fields.h"

namespace trellway {
namespace {

struct Property {
  std::string_view name;
  std::string_view key;
  std::string AdNetworkData::* field;
};

// The first string is the name that callers ask for, the second the key in the JSON. Names are
// compared exactly, case included. A new row serves loading and lookup alike.
constexpr Property kProperties[] = {
    {"SDKKey", "sdkKey", &AdNetworkData::sdkKey},
    {"InterstitialAdUnitId", "interstitialAdUnitId", &AdNetworkData::interstitialAdUnitId},
    {"RewardedAdUnitId", "rewardedAdUnitId", &AdNetworkData::rewardedAdUnitId},
    {"BannerAdUnitId", "bannerAdUnitId", &AdNetworkData::bannerAdUnitId},
    {"MRECTAdUnitId", "mRectAdUnitId", &AdNetworkData::mRectAdUnitId},
};

AdNetworkData ReadRecord(const nlohmann::json& asset, const char* member) {
  AdNetworkData data;
  const nlohmann::json record = asset.value(member, nlohmann::json::object());
  for (const Property& property : kProperties) ReadField(record, property.key, data.*property.field);
  return data;
}

std::optional<LuMaxSdkSettings> LoadAsset() {
  const auto text = ReadFile(GetSettings().assetDir / "MaxSdkSettings.asset");
  // A missing file becomes empty text, which parses to a discarded value instead of throwing, so
  // it fails the object check below just as broken JSON does.
  const auto asset = nlohmann::json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!asset.is_object()) return std::nullopt;
  return LuMaxSdkSettings{ReadRecord(asset, "adNetworkData"), ReadRecord(asset, "adNetworkDataiOS")};
}

}  // namespace

const LuMaxSdkSettings* LuMaxSdkSettings::Instance() {
  static PerRun<std::optional<LuMaxSdkSettings>> kept;
  // A failed load is not kept: the next call tries the file again.
  if (!*kept) *kept = LoadAsset();
  return *kept ? &**kept : nullptr;
}

std::optional<std::string> LuAdSettingUtils::GetPropertyFromMaxSettings(std::string_view name) {
  const auto* settings = LuMaxSdkSettings::Instance();
  const auto* property = std::ranges::find(kProperties, name, &Property::name);
  if (!settings || property == std::end(kProperties)) return std::nullopt;
  const bool isIOS = GetSettings().platform == DevicePlatform::IOS;
  return (isIOS ? settings->adNetworkDataiOS : settings->adNetworkData).*property->field;
}

}  // namespace trellway
