// The server's language table and its placeholders.
#include "data/cache/local_data_manager.h"
#include "data/net/json_rows.h"
#include "data/server_data_table.h"
#include "engine/ui/text.h"
#include "services/global_setting.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

// These codes are spelled like the names in LanguageCode, not like ISO codes: German is GE and
// Spanish is SP.
constexpr auto kLangCodes = std::to_array<std::pair<SystemLanguage, const char*>>({
    {SystemLanguage::French, "FR"},
    {SystemLanguage::German, "GE"},
    {SystemLanguage::Italian, "IT"},
    {SystemLanguage::Japanese, "JP"},
    {SystemLanguage::Korean, "KR"},
    {SystemLanguage::Portuguese, "PO"},
    {SystemLanguage::Spanish, "SP"},
    {SystemLanguage::ChineseSimplified, "CH"},
});

}  // namespace

std::string ServerDataTable::GetLangCode(SystemLanguage systemLanguage) {
  for (const auto& [language, code] : kLangCodes) {
    if (language == systemLanguage) return code;
  }
  // English has no entry above and gets its code here, together with every language that is not
  // listed.
  return "EN";
}

std::string ServerDataTable::GetLangCode() { return GetLangCode(GlobalSetting::GetSystemLanguage()); }

void ServerDataTable::LoadLangTable(const std::vector<PacketDataLanguageData>& rows) {
  // A load replaces the whole table and does not merge into it. Rows without a key are skipped,
  // and the first row of a repeated key stays.
  m_dicTableLang.clear();
  for (const PacketDataLanguageData& row : rows) {
    if (!row.lang_key.empty()) m_dicTableLang.try_emplace(row.lang_key, row);
  }
}

void ServerDataTable::LoadLangTableFromLocalFile() {
  const auto load = [this](const nlohmann::json& rows) { LoadLangTable(ReadRows<PacketDataLanguageData>(rows)); };
  // The first file that ReadJson accepts ends the search, so English is read only when the
  // device's language gave nothing.
  for (const SystemLanguage language : {GlobalSetting::GetSystemLanguage(), SystemLanguage::English}) {
    if (LocalDataManager::ReadJson(LocalDataManager::GetLangFileName(language), load)) return;
  }
}

std::string ServerDataTable::GetLangValue(std::string_view key) const {
  const auto row = m_dicTableLang.find(key);
  // An unknown key gives an empty string, which callers such as ShowMessage take as the sign to
  // use another text. The texts hold a line break as a backslash and an "n"; it is converted after
  // the trimming, so a break written at either end is kept.
  return row == m_dicTableLang.end() ? std::string() : ReplaceAll(Trim(row->second.lang_value), "\\n", "\n");
}

std::string ServerDataTable::GetLangValueParam(std::string_view key, const LangValueParams& params) const {
  using std::to_string;
  // "[CURRENCY]" has no argument, and stays as it is.
  const std::pair<std::string_view, std::string> listLangConvertFormatType[] = {
      {"[LEVEL]", to_string(params.level)},
      {"[POINT]", to_string(params.point)},
      {"[STAR]", to_string(params.star)},
      {"[COUNT]", to_string(params.count)},
      {"[EPISODE]", to_string(params.episode)},
      {"[STAGE]", to_string(params.stage)},
      {"[NAME]", params.name},
      {"[USER_NAME]", params.userName},
      {"[ITEM_NAME]", params.itemName},
      {"[TIME]", params.time},
      {"[SALE]", to_string(params.sale)},
      {"[COIN]", to_string(params.coin)},
      {"[TOKEN]", to_string(params.token)},
  };
  // Each pass works on the result of the one before. The brackets are part of the search, so
  // "[NAME]" does not match inside "[USER_NAME]". With level 12, "Reach [LEVEL]" becomes "Reach
  // 12"; a number left unset shows as 0, an unset name as nothing.
  std::string text = GetLangValue(key);
  for (const auto& [placeholder, value] : listLangConvertFormatType) text = ReplaceAll(text, placeholder, value);
  return text;
}

// An unknown key blanks the text; there is no fallback here as there is in ShowMessage.
void ServerDataTable::SetLangValue(Text* text, std::string_view key) const { text->SetText(GetLangValue(key)); }

void ServerDataTable::SetLangValueParam(Text* text, std::string_view key, const LangValueParams& params) const {
  text->SetText(GetLangValueParam(key, params));
}

}  // namespace trellway
