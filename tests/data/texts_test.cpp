// The built-in sheets in each language, and the server's texts.
#include "data/data_test.h"
#include "data/localizing_string_manager.h"
#include "data/text/string_data_table.h"
#include "data/text/text_sheet.h"
#include "engine/ui/text.h"

namespace trellway {
namespace {

using TextsTest = DataTest;

// The region is dropped where the language alone has a column, so de_AT reads German. Chinese
// needs its region: zh_CN has a column, while plain zh falls back to English, as does sv.
TEST_F(TextsTest, TheDevicesLanguagePicksTheColumn) {
  const std::pair<const char*, const char*> cases[] = {{"de_AT", "Hinweis"}, {"uk", "Увага"},    {"zh_CN", "通知"},
                                                       {"ja", "お知らせ"},   {"zh", "Notice"},   {"sv", "Notice"},
                                                       {"th", "ประกาศ"},     {"ar_EG", "تنبيه"}, {"fil", "Notice"}};
  for (const auto& [language, notice] : cases) {
    options.settings.language = language;
    Restart();
    EXPECT_EQ(LocalizingStringManager::GetLangValue("POPUP_UI_NOTICE_TITLE"), notice) << language;
    // Looks the text up by its English wording instead of its key.
    EXPECT_EQ(LocalizingStringManager::Caption("Notice"), notice);
    EXPECT_EQ(TextSheet::Load(TextSheet::AgeGate).size(), 3);
  }
}

TEST_F(TextsTest, AWidgetTakesItsKeysTextAndKeepsItsOwnWithoutOne) {
  Start();
  for (const auto& [key, expected] : {std::pair("LOBBY_LEVELS", "Levels"), std::pair("", "own")}) {
    Text* text = Object::Create("Label")->Add<Text>("own");
    text->Owner()->Add<LocalizingText>(key);
    // The text is checked after one step of the game; the empty key must leave the widget's own
    // text.
    Game().Step();
    EXPECT_EQ(text->GetText(), expected);
  }
}

TEST_F(TextsTest, AServerTextIsTrimmedAndItsPlaceholdersFilled) {
  Start();
  // The doubled backslash puts a backslash and an n into the text, which must come out as a line
  // break. Of two rows with the same key the first counts. A placeholder without a value, here the
  // currency, stays as written.
  Tables().LoadLangTable({{"A", " [NAME]:\\n[COIN] [CURRENCY], [COIN] "}, {"A", "second"}});
  EXPECT_EQ(Tables().GetLangValueParam("A", {.name = "Pip", .coin = 5}), "Pip:\n5 [CURRENCY], 5");
  EXPECT_EQ(Tables().GetLangValue("B"), "");
}

TEST_F(TextsTest, AnXmlTableIsReadInOneLanguageAndRefusedWhenCutShort) {
  Game();
  const std::filesystem::path assets = Platform::Current().settings.assetDir = dataFolder.Path();
  // Holds traps for a simple scanner: a ">" inside an attribute, a row tag inside a comment, a "<"
  // inside CDATA and an empty element.
  const std::string xml = R"(<?xml version="1.0"?><table note='a>b'><!-- <StrIndex> -->
      <StrIndex><Index>7</Index><EN>Hello</EN><FR>Salut <![CDATA[<3]]></FR><GE /></StrIndex></table>)";
  StringDataTable table;
  // Tries every possible cut, from the empty file upwards; only the full text may load.
  for (std::size_t length = 0; length <= xml.size(); ++length) {
    ReplaceFile(assets / "strings.txt", xml.substr(0, length), Durability::Cached);
    ASSERT_EQ(table.Load("strings", LanguageCode::FR), length == xml.size()) << length;
  }
  ASSERT_TRUE(table.LookupData("7"));
  EXPECT_EQ(table.LookupData("7")->m_strData, "Salut <3");
  EXPECT_FALSE(table.LookupData("8"));
}

}  // namespace

}  // namespace trellway
