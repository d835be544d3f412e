/*
 * Fills two lookup maps from the text sheets in Awake and answers later requests from them, so
 * Awake has to run before a lookup can find anything. GetLangValue searches by key and Caption by
 * the English wording, and of the two only Caption falls back on its argument.
 */
#include "data/localizing_string_manager.h"

#include <fmt/format.h>

#include "data/text/text_sheet.h"
#include "engine/diagnostics/failure.h"
#include "engine/ui/text.h"

namespace trellway {

void LocalizingStringManager::Awake() {
  MonoSingleton::Awake();
  // The game's sheet comes last, so that it wins.
  for (const std::string_view sheet : {TextSheet::LangVoskelCommon, TextSheet::LangZenthra}) {
    for (const TextSheet::Row& row : TextSheet::Load(sheet)) {
      dicStringByKey[row.key] = row.text;
      // Rows with the same English wording share one entry, so the last one this loop reads
      // decides the caption for all of them.
      stringByEnglish[row.en] = row.text;
    }
  }
  // The age gate fills itself from its own sheet, but its captions are drawn before it does.
  for (const TextSheet::Row& row : TextSheet::Load(TextSheet::AgeGate)) stringByEnglish.emplace(row.en, row.text);
}

std::string LocalizingStringManager::GetLangValue(std::string_view key) {
  const Texts& texts = Instance()->dicStringByKey;
  if (const auto text = texts.find(key); text != texts.end()) return text->second;
  if (!key.empty()) ReportFailure(fmt::format("there is no text \"{}\"", key));
  return {};
}

void LocalizingStringManager::SetLangValue(Text* text, std::string_view key) { text->SetText(GetLangValue(key)); }

std::string LocalizingStringManager::Caption(std::string_view english) {
  LocalizingStringManager* manager = Instance();
  const auto text = manager->stringByEnglish.find(english);
  if (text == manager->stringByEnglish.end()) {
    manager->untranslated.emplace(english);
    return std::string(english);
  }
  // A row with a blank translation shows the English, but is not noted as untranslated.
  return text->second.empty() ? std::string(english) : text->second;
}

void LocalizingText::Refresh() {
  Text* text = Owner()->Get<Text>();
  if (!text) return;
  // An empty result leaves the text that the object already shows.
  if (std::string value = LocalizingStringManager::GetLangValue(StringKey); !value.empty()) {
    text->SetText(std::move(value));
  }
}

}  // namespace trellway
