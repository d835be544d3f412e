// The game's built-in texts in the device's language, from the two shipped sheets.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/singleton.h"

namespace trellway {

class Text;

class LocalizingStringManager : public MonoSingleton<LocalizingStringManager> {
 public:
  void Awake() override;

  // A key that neither sheet holds gives an empty text, and counts as a failure unless it is empty itself.
  static std::string GetLangValue(std::string_view key);
  static void SetLangValue(Text* text, std::string_view key);
  // The translation of the row whose English cell is `english`; failing that, `english` itself.
  static std::string Caption(std::string_view english);
  // The caption of a format such as "{0}  more", filled in. Every translation keeps the English placeholders.
  template <typename... Args>
  static std::string Formatted(std::string_view english, const Args&... args) {
    return fmt::format(fmt::runtime(Caption(english)), args...);
  }
  // The captions asked for in this run that no row translates, so that a check can find an English one left over.
  static const std::set<std::string, std::less<>>& Untranslated() { return Instance()->untranslated; }
  // No language has a font of its own here, because the renderer falls back on its second font glyph by glyph.
  static void SetFont(Text* /*text*/) {}

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;

  Texts dicStringByKey;
  Texts stringByEnglish;
  std::set<std::string, std::less<>> untranslated;
};

// Fills the text on its own object from a key, once, as it starts.
class LocalizingText : public Component {
 public:
  explicit LocalizingText(std::string key = {}) : StringKey(std::move(key)) {}

  void Start() override { Refresh(); }
  void Refresh();

  std::string StringKey;
};

}  // namespace trellway
