// The ad account's settings asset, for build tools. The running game takes its ad units from Settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trellway {

struct AdNetworkData {
  std::string sdkKey = "ENTER_MAX_SDK_KEY_HERE";
  std::string interstitialAdUnitId = "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE";
  std::string rewardedAdUnitId = "ENTER_REWARD_AD_UNIT_ID_HERE";
  std::string bannerAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";
  std::string mRectAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";
};

// The asset is a JSON object with these members.
struct LuMaxSdkSettings {
  // Null while the asset is missing or unreadable.
  static const LuMaxSdkSettings* Instance();

  AdNetworkData adNetworkData;
  AdNetworkData adNetworkDataiOS;
};

struct LuAdSettingUtils {
  static constexpr std::string_view SettingsFileMax = "Assets/Resources/MaxSdkSettings.asset";

  // A property such as "SDKKey" of this platform's record.
  static std::optional<std::string> GetPropertyFromMaxSettings(std::string_view name);
};

}  // namespace trellway
