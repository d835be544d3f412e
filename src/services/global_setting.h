// The app's version, frame rates, store and language.
#pragma once

#include <string>
#include <string_view>

#include "engine/per_run.h"

namespace trellway {

enum class StoreMarket;

// The languages that the game tells apart; Chinese is the one that names no script.
enum class SystemLanguage {
  Unknown,
  English,
  Korean,
  Japanese,
  French,
  Italian,
  German,
  Spanish,
  Russian,
  Indonesian,
  Portuguese,
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Thai,
  Finnish,
  Dutch,
  Turkish,
  Vietnamese,
  Ukrainian,
  Polish,
};

struct ConfigJson {
  std::string AppVersion = "1.0.0";
  std::string AppContentVersion = "1.0.0";
  int AppVersionNumber = 100000;
  int AppVersionCode = 0;
};

struct GlobalSetting {
  // While something moves, and while a level waits for the player.
  static constexpr int FPS = 50;
  static constexpr int LOW_FPS = 30;

  // A file that is missing or holds no usable version leaves ConfigData as it is.
  static void LoadConfigData();
  static SystemLanguage GetSystemLanguage();
  // The language of a code such as "de", "pt_BR" or "zh-TW": Unknown for one that the game has no texts for.
  static SystemLanguage LanguageOfCode(std::string_view code);
  // A code of each language that LanguageOfCode knows, joined by commas.
  static std::string KnownLanguageCodes();
  static StoreMarket storeMarket();

  static inline PerRun<ConfigJson> ConfigData;
};

}  // namespace trellway
