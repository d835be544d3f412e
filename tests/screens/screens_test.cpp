// Every screen of the game, in English, in the languages whose texts run longest and in those written from the right or
// without blanks between words, looked at as a player sees it.
// With TRELLWAY_SHOTS naming a folder, each look is also kept there as LANGUAGE-SCREEN.png.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

#include <fmt/format.h>

#include "app/game_app.h"
#include "data/localizing_string_manager.h"
#include "engine/diagnostics/failure.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "meta/shop/popup_in_game_item_store.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/settings.h"
#include "platform/video/screenshot.h"
#include "play/editor/editor_test.h"
#include "play/services/services_test.h"
#include "play/session/session_test.h"
#include "services/promotion/cm_main.h"
#include "session/popups/popup_game_clear_new.h"
#include "session/popups/popup_game_start.h"
#include "session/popups/popup_lite_tutorial.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_setting.h"
#include "shell/util/enum_name.h"
#include "support/frame_check.h"

namespace trellway {
namespace {

constexpr const char* kLanguages[] = {"en", "de", "ru", "ko", "ja", "ar", "th"};
// Out of its season a seasonal event shows on this day, from this level on.
constexpr const char* kEventDay = "2026-10-30T12:00";
constexpr int kEventLevel = 5;
// Long enough for any popup to slide or pop into place.
constexpr double kEntranceSeconds = 1.5;

std::string PathOf(const Object* object) {
  std::string path(object->Name());
  for (const Object* above = object->Parent(); above; above = above->Parent()) {
    path = fmt::format("{}/{}", above->Name(), path);
  }
  return path;
}

// A caption of words, not of digits and signs such as "+3" or "x2", that no row of assets/text translates.
bool IsUntranslatedWords(const std::string& caption) {
  return std::ranges::count_if(caption, [](unsigned char c) { return std::isalpha(c); }) > 1;
}

void LookAt(Driver& game, std::string_view screen) {
  const std::string language = GetSettings().language;
  static std::set<std::string> reported;
  for (const std::string& caption : LocalizingStringManager::Untranslated()) {
    if (IsUntranslatedWords(caption) && reported.insert(caption).second) {
      ADD_FAILURE() << screen << ": the caption \"" << caption << "\" has no row in assets/text";
    }
  }
  const DrawList& frame = game.App().Draw();
  for (const std::string& fault : FaultsInFrame(frame)) ADD_FAILURE() << language << " " << screen << ": " << fault;
  for (const WidgetView& widget : VisibleWidgets()) {
    // A blank text on nothing shows nothing; on a ribbon, a button or a plate about its size it shows a gap.
    const Object* plate = widget.object->Parent();
    const auto plateRect = EventSystem::VisibleRect(plate);
    const bool isCaption = widget.object->Get<Text>() && !plate->Get<InputField>() && plate->Get<Image>() &&
                           plateRect && plateRect->Size().y < 2 * widget.rect.Size().y;
    if (isCaption && widget.text.empty() && !widget.rect.IsEmpty()) {
      ADD_FAILURE() << language << " " << screen << ": the label " << PathOf(widget.object) << " is blank";
    }
  }
  if (const char* folder = std::getenv("TRELLWAY_SHOTS")) {
    Screenshot::Take(frame, GetSettings().assetDir).SavePng(fmt::format("{}/{}-{}.png", folder, language, screen));
  }
}

class GameScreens : public SessionTest, public testing::WithParamInterface<const char*> {
 protected:
  GameScreens() { options.settings.language = GetParam(); }
  void Look(std::string_view screen) { LookAt(Game(), screen); }
  void OnEventDay() {
    options.now = ParseIso8601(kEventDay);
    options.prefs.emplace_back("LocalGid", kEventLevel);
  }
  // Opens the popup and fills it in as its opener in the game would.
  static bool Open(PopupType type) {
    auto* popups = PopupManager::Instance();
    const bool isMessage = type == PopupType::PopupCommonYesNo || type == PopupType::PopupCommonInfo ||
                           type == PopupType::PopupCommonAlarm;
    if (isMessage) {
      return popups->OpenCommonPopup(type, LocalizingStringManager::GetLangValue("POPUP_UI_NOTICE_TITLE"),
                                     LocalizingStringManager::GetLangValue("Popup_ResoureceDown_Des2")) != nullptr;
    }
    if (type == PopupType::PopupHalvexCrossPromotion) ShowPromotedBanner();
    Popup* popup = popups->Open(type);
    if (auto* settings = dynamic_cast<PopupSetting*>(popup)) settings->SetPopup(UIOptionButton::OptionMenuType::Game);
    if (auto* start = dynamic_cast<PopupGameStart*>(popup)) start->SetPopupLevelStart(1);
    if (auto* clear = dynamic_cast<PopupGameClearNew*>(popup)) clear->SetPopupLevelSuccess(12345, 1, 2);
    if (auto* store = dynamic_cast<PopupInGameItemStore*>(popup)) store->SetPopup(BoosterType::Hammer, false);
    if (auto* tutorial = dynamic_cast<PopupLiteTutorial*>(popup)) tutorial->SetData(1);
    return popup != nullptr;
  }
  // As the banner-list service would have it; without a banner the popup closes before it is drawn.
  static void ShowPromotedBanner() {
    auto* promotion = CM_main::instance();
    const auto banner = ReadFile(GetSettings().assetDir / "seed/promotion/fizzwick_banner.png");
    promotion->CM_LageBanner = DecodePicture(banner.value_or(""));
    promotion->isCrossPromotionSuceess = true;
  }
  // Waits for the result's popup to open and finish its entrance.
  void AwaitPopup() {
    ASSERT_TRUE(Game().WaitUntil([] { return !OpenPopupNames().empty(); }, 60));
    Wait(3);
  }
};

TEST_P(GameScreens, TheLobbyAndWhatGreetsThePlayer) {
  Settle();
  Look("greeting");
  OpenLobby();
  Look("lobby");
  Quit();
}

TEST_P(GameScreens, TheLobbyOnAnEventDay) {
  OnEventDay();
  Settle();
  Look("event-greeting");
  OpenLobby();
  Look("event-lobby");
}

TEST_P(GameScreens, EveryPopupOverALevel) {
  OnEventDay();
  OpenLobby();
  for (const PopupType type : EnumValues<PopupType>()) {
    if (!IsBoardReady()) Play(LevelBuilder::RandomBoard().Goal("N1", 99));
    if (!Open(type)) continue;
    Wait(kEntranceSeconds);  // Not a settle: some leave by themselves.
    if (type == PopupType::PopupHalvexCrossPromotion) EXPECT_THAT(OpenPopupNames(), testing::Contains(EnumName(type)));
    Look(EnumName(type));
    PopupManager::Instance()->CloseAllPopup();
    Wait(1);
  }
}

TEST_P(GameScreens, TheShippedLevelsOfEveryGoal) {
  OpenLobby();
  for (const int gid : {1, 7, 9, 10, 12, 14, 22}) {
    Game().Play(gid);
    Look(fmt::format("level-{}", gid));
  }
}

TEST_P(GameScreens, WinsWithOneTwoAndThreeStars) {
  const struct {
    const char* screen;
    int second, third;
  } wins[] = {{"won-1", 1'000'000, 2'000'000}, {"won-2", 2, 1'000'000}, {"won-3", 2, 3}};
  for (const auto& win : wins) {
    Play(RedRows().Goal("N1", 3).Moves(5).Stars(1, win.second, win.third));
    BeginMatch(0);
    AwaitPopup();
    Look(win.screen);
  }
}

TEST_P(GameScreens, LossesAndTheContinue) {
  const struct {
    const char* screen;
    LevelBuilder level;
    int coins;
  } losses[] = {
      {"continue", RedRows().Goal("N1", 6), 10},
      {"lost-score", RedRows().Stars(61, 100, 200).Gid(5), 0},
      {"lost-goal", RedRows().Goal("N1", 4).Gid(5), 0},
      {"lost-collect", RedRows().Goal("N5", 2).Gid(5), 0},
  };
  for (const auto& loss : losses) {
    Play(LevelBuilder(loss.level).Moves(1));
    Player().SetCoin(loss.coins);
    BeginMatch(0);
    AwaitPopup();
    Look(loss.screen);
  }
  Play(LevelBuilder({"RGB", "GRY"}).Gid(5).Goal("N1", 9));  // No shuffle gives it a move.
  Wait(kEntranceSeconds);
  Look("lost-stuck");
}

TEST_P(GameScreens, TheShopWithTheStoreAndTheVideoSheets) {
  OpenLobby();
  Tap("ButtonAddCoin");
  Look("lobby-coin-shop");
  Tap("Button_Buy");
  Look("store-sheet");
  Tap("SheetCancel");
  Tap("ButtonDailyFreeCoin");
  Look("video-sheet");
}

TEST_P(GameScreens, ABoosterAimedAndTheBonusAfterAWin) {
  Play(RedRows().Goal("N1", 3).Moves(5));
  Game().TapBooster("Hammer");
  Wait(1);
  Look("booster-guide");
  Game().TapBooster("Hammer");
  BeginMatch(0);
  ASSERT_TRUE(Game().WaitUntil([] { return CurrentResult() == PlayResult::Won; }, 60));
  Wait(1);
  Look("bonus");
}

INSTANTIATE_TEST_SUITE_P(Languages, GameScreens, testing::ValuesIn(kLanguages));

class AgeGateScreens : public ServicesTest, public testing::WithParamInterface<const char*> {
 protected:
  AgeGateScreens() {
    options.settings.language = GetParam();
    UseLocalServer();
  }
};

TEST_P(AgeGateScreens, TheAgeGateAsksAndTakesAnAge) {
  replies["gg_family"] = R"({"popup_on_android":1})";
  WatchRequests();
  Settle();
  ASSERT_TRUE(Game().CanTap("InputAge"));
  LookAt(Game(), "age-gate");
  Tap("InputAge");
  Game().Type("9");
  Settle();
  LookAt(Game(), "age-gate-answered");
}

INSTANTIATE_TEST_SUITE_P(Languages, AgeGateScreens, testing::ValuesIn(kLanguages));

class EditorScreens : public EditorTest, public testing::WithParamInterface<const char*> {
 protected:
  EditorScreens() { options.settings.language = GetParam(); }
  void Look(std::string_view screen) { LookAt(Game(), screen); }
};

TEST_P(EditorScreens, TheEditorEveryModeInPlayAndTheTestTool) {
  OpenALevelForEveryMode();
  Look("editor");
  Game().Tap("DropDownGameMode");
  Look("editor-modes");
  Game().Click({1100, 450});  // Beside the list, on the help text.
  Tap("ButtonSave");
  Look("editor-save");
  Game().PressKey(Key::Escape);
  Settle();
  for (const char* mode : kModes) {
    Choose("DropDownGameMode", mode);
    const bool showsSubBoards = Game().CanTap("ButtonNextSubLevel");
    if (showsSubBoards) Press({"ButtonNextSubLevel"});
    Look(fmt::format("editor-{}", mode));
    Tap("ButtonPlay");
    if (!OpenPopupNames().empty()) Tap("ButtonOK");  // A tutorial.
    Look(fmt::format("play-{}", mode));
    Game().PressKey(Key::Escape);
    Tap("ButtonOK");
    if (showsSubBoards) Press({"ButtonPrevSubLevel"});
  }
  options.editor = false;
  options.testTool = true;
  Restart().Settle();
  Look("test-tool");
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorScreens, testing::ValuesIn(kLanguages));

}  // namespace
}  // namespace trellway
