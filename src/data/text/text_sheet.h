// A shipped sheet of texts: one row for each key, one column for each language.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/global_setting.h"

namespace trellway {

struct TextSheet {
  // Shared by the product family, this game's own, and the age gate's.
  static constexpr std::string_view LangVoskelCommon = "Table/LocalizingVoskelCommonTextData";
  static constexpr std::string_view LangZenthra = "Table/LocalizingTextData";
  static constexpr std::string_view AgeGate = "Table/LangAgeGate";

  // Every other language reads the first.
  static constexpr auto kColumns = std::to_array<std::pair<SystemLanguage, const char*>>({
      {SystemLanguage::English, "en"},
      {SystemLanguage::Korean, "kr"},
      {SystemLanguage::Japanese, "jp"},
      {SystemLanguage::French, "fr"},
      {SystemLanguage::Italian, "it"},
      {SystemLanguage::German, "de"},
      {SystemLanguage::Spanish, "es"},
      {SystemLanguage::Russian, "ru"},
      {SystemLanguage::Indonesian, "id"},
      {SystemLanguage::Portuguese, "pt"},
      {SystemLanguage::Arabic, "ar"},
      {SystemLanguage::ChineseSimplified, "cn"},
      {SystemLanguage::ChineseTraditional, "tw"},
      {SystemLanguage::Thai, "th"},
      {SystemLanguage::Finnish, "fi"},
      {SystemLanguage::Dutch, "nl"},
      {SystemLanguage::Turkish, "tr"},
      {SystemLanguage::Vietnamese, "vi"},
      {SystemLanguage::Ukrainian, "uk"},
      {SystemLanguage::Polish, "pl"},
  });

  struct Row {
    std::string key;
    std::string en;
    std::string text;  // In the device's language; an empty cell stays empty.
  };

  // No rows when the sheet is missing or damaged.
  static std::vector<Row> Load(std::string_view path);
};

}  // namespace trellway
