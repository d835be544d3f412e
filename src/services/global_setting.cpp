#include "services/global_setting.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/diagnostics/log.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "shell/util/json_fields.h"
#include "shell/util/text.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr std::int64_t kMajorWeight = 100000;
constexpr std::int64_t kMinorWeight = 100;

// The first code that begins the device's own decides.
constexpr auto kLanguageCodes = std::to_array<std::pair<std::string_view, SystemLanguage>>({
    {"en", SystemLanguage::English},
    {"ko", SystemLanguage::Korean},
    {"ja", SystemLanguage::Japanese},
    {"fr", SystemLanguage::French},
    {"it", SystemLanguage::Italian},
    {"de", SystemLanguage::German},
    {"es", SystemLanguage::Spanish},
    {"ru", SystemLanguage::Russian},
    {"id", SystemLanguage::Indonesian},
    {"pt", SystemLanguage::Portuguese},
    {"ar", SystemLanguage::Arabic},
    {"zh_cn", SystemLanguage::ChineseSimplified},
    {"zh_sg", SystemLanguage::ChineseSimplified},
    {"zh_hans", SystemLanguage::ChineseSimplified},
    {"zh_tw", SystemLanguage::ChineseTraditional},
    {"zh_hk", SystemLanguage::ChineseTraditional},
    {"zh_hant", SystemLanguage::ChineseTraditional},
    {"zh", SystemLanguage::Chinese},
    {"th", SystemLanguage::Thai},
    {"fi", SystemLanguage::Finnish},
    {"nl", SystemLanguage::Dutch},
    {"tr", SystemLanguage::Turkish},
    {"vi", SystemLanguage::Vietnamese},
    {"uk", SystemLanguage::Ukrainian},
    {"pl", SystemLanguage::Polish},
});

std::optional<ConfigJson> ConfigOfVersion(const std::string& version) {
  const auto parts = Split(version, '.');
  if (parts.size() < 3) return std::nullopt;
  const int major = ParseInt(parts[0]).value_or(-1);
  const int minor = ParseInt(parts[1]).value_or(-1);
  const int patch = ParseInt(parts[2]).value_or(-1);
  const std::int64_t number = major * kMajorWeight + minor * kMinorWeight + patch;
  if (std::min({major, minor, patch}) < 0 || number > std::numeric_limits<int>::max()) return std::nullopt;
  return ConfigJson{.AppVersion = version,
                    .AppContentVersion = fmt::format("{}.{}", parts[0], parts[1]),
                    .AppVersionNumber = static_cast<int>(number),
                    .AppVersionCode = static_cast<int>(major * kMajorWeight)};
}

}  // namespace

void GlobalSetting::LoadConfigData() {
  const auto text = ReadFile(GetSettings().assetDir / "config.json.android");
  if (!text) return;
  std::string version = ConfigJson().AppVersion;
  ReadField(Utils::JsonToDict(*text), "AppVersion", version);
  if (const auto config = ConfigOfVersion(version)) {
    ConfigData = *config;
  } else {
    LogError("the configured AppVersion \"{}\" is not three numbers joined by dots", version);
  }
}

SystemLanguage GlobalSetting::GetSystemLanguage() { return LanguageOfCode(GetSettings().language); }

SystemLanguage GlobalSetting::LanguageOfCode(std::string_view code) {
  std::string device = ReplaceAll(code, "-", "_") + "_";
  std::ranges::transform(device, device.begin(), [](unsigned char letter) { return std::tolower(letter); });
  for (const auto& [code, language] : kLanguageCodes) {
    if (device.starts_with(code) && device[code.size()] == '_') return language;
  }
  return SystemLanguage::Unknown;
}

std::string GlobalSetting::KnownLanguageCodes() {
  std::vector<SystemLanguage> named;
  std::vector<std::string_view> codes;
  for (const auto& [code, language] : kLanguageCodes) {
    if (std::ranges::count(named, language) > 0) continue;
    named.push_back(language);
    codes.push_back(code);
  }
  return fmt::format("{}", fmt::join(codes, ", "));
}

StoreMarket GlobalSetting::storeMarket() { return GetSettings().store; }

}  // namespace trellway
