/*
 * Checks how the app takes up again after a pause, and what the settings popup and the back key do
 * in the lobby and in a level. The pause tests listen to outgoing requests and compare the server
 * commands that follow pauses of different lengths. The settings tests tap the real switches and
 * restart the game to see what was stored.
 */
#include <chrono>

#include "app/game_app.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "engine/ui/button.h"
#include "play/shell/shell_test.h"
#include "shell/popups/popup_setting.h"

namespace trellway {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class PauseTest : public ShellTest {
 protected:
  // Replaces the base SetUp, because the local server has to be chosen before the lobby opens. The
  // listener goes in last, so the requests of the start-up are not logged.
  void SetUp() override {
    UseLocalServer();
    OpenLobby();
    Platform::Current().http.intercept = [this](const HttpRequest& request) -> std::optional<HttpReply> {
      for (const char* command : {"resume", "game_data"}) {
        if (request.url.ends_with(command)) log.emplace_back(command);
      }
      // An empty reply lets the request go on to the server; the listener only takes notes.
      return std::nullopt;
    };
  }

  // The server commands that follow a pause of that length.
  std::vector<std::string> CommandsAfterPause(TimeSpan length) {
    // Cleared first, so each result covers its own pause alone.
    log.clear();
    Game().Pause(length);
    Settle();
    return log;
  }
};

TEST_F(PauseTest, TheLongerThePauseTheMoreStartsAfresh) {
  // One second short of ten minutes still continues the first session; ten minutes exactly begins
  // another.
  EXPECT_THAT(CommandsAfterPause(9min + 59s), ElementsAre("resume"));
  EXPECT_TRUE(PlayerDataManager::Instance()->IsFirstSession);
  EXPECT_TRUE(Prefs().HasKey("SessionStartDateTime"));

  EXPECT_THAT(CommandsAfterPause(10min), ElementsAre("resume"));
  EXPECT_FALSE(PlayerDataManager::Instance()->IsFirstSession);
  // The old session is closed and the new one opened with the same time.
  EXPECT_EQ(Prefs().GetString("SessionEndDateTime"), Prefs().GetString("SessionStartDateTime"));

  // By now the three pauses add up to 24 h 18 min 59 s, yet the tables are not fetched again: the
  // length of the single pause decides, not the sum.
  EXPECT_THAT(CommandsAfterPause(23h + 59min), ElementsAre("resume"));
  EXPECT_THAT(CommandsAfterPause(24h), ElementsAre("resume", "game_data"));
}

TEST_F(PauseTest, ADayAwayDoesNotReloadTheTablesUnderALevel) {
  Play(LevelBuilder({"R R G R", "B G B B"}).Goal("N1", 9));
  // 25 hours is past the 24-hour limit, so only the running level holds the reload back.
  EXPECT_THAT(CommandsAfterPause(25h), ElementsAre("resume"));
  EXPECT_FALSE(UI().refreshLobby);
}

using SettingsTest = ShellTest;

TEST_F(SettingsTest, EachSoundSwitchActsAtOnceAndSurvivesARestart) {
  Tap("ButtonOption");
  Tap("ToggleMusic");
  EXPECT_EQ(Sound().MusicVolume(), 0);
  EXPECT_FALSE(Sound().AreEffectsOff());
  const int clicks = Heard(SFXIndex::ButtonClick);
  Tap("ToggleSound");
  // The switch works before its own click could sound, so the count stays as it was.
  EXPECT_EQ(Heard(SFXIndex::ButtonClick), clicks);

  Restart();
  OpenLobby();
  Tap("ButtonOption");
  EXPECT_EQ(Sound().MusicVolume(), 0);
  EXPECT_TRUE(Sound().AreEffectsOff());
  Tap("ToggleSound");
  // The count starts afresh with the restart. The tap on the options button was silent, so the one
  // click is that of the switch coming back on.
  EXPECT_EQ(Heard(SFXIndex::ButtonClick), 1);

  Restart();
  OpenLobby();
  EXPECT_EQ(Sound().MusicVolume(), 0);
  EXPECT_FALSE(Sound().AreEffectsOff());
}

TEST_F(SettingsTest, OpeningSettingsShowsTheStoredSwitchesWithoutPressingThem) {
  Tap("ButtonOption");
  Tap("ToggleMusic");
  Game().PressKey(Key::Escape);
  Settle();
  const int clicks = Heard(SFXIndex::ButtonClick);

  Tap("ButtonOption");
  EXPECT_EQ(Heard(SFXIndex::ButtonClick), clicks);
  EXPECT_EQ(Sound().MusicVolume(), 0);
  // IsOn means muted here: the music switch is on while the volume is 0.
  EXPECT_TRUE(FindComponent<PopupSetting>()->ToggleSoundBGMButton->IsOn());
  EXPECT_FALSE(Sound().AreEffectsOff());
}

TEST_F(SettingsTest, TheLobbysSettingsCopyTheDeviceIdNeedANetworkToSignInAndQuitTheApp) {
  Tap("ButtonOption");
  // In the lobby the popup offers ButtonHome, which ends the app; in a level it offers ButtonQuit
  // instead.
  EXPECT_FALSE(Game().CanTap("ButtonQuit"));
  Game().Tap("ButtonCopy");
  EXPECT_EQ(Platform::Current().device.clipboard, "DeviceID : " + PlayerDataManager::GetDeviceID());
  EXPECT_TRUE(Shows("Copied to clipboard."));

  Platform::Current().reachability.SetStatus(NetStatus::Offline);
  Tap("ButtonSignIn");
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupSetting", "PopupConnectionLost"));
  Tap("ButtonOK");

  Game().Tap("ButtonHome");
  EXPECT_TRUE(Game().App().IsQuitRequested());
}

TEST_F(SettingsTest, HelpOpensTheHelpPageOrSaysThatThereIsNone) {
  Tap("ButtonOption");
  Game().Tap("ButtonHelp");
  EXPECT_TRUE(Shows("The help page is not available."));
  EXPECT_THAT(Platform::Current().device.openedUrls, testing::IsEmpty());

  // The address is read at the tap, so the popup that is already open picks it up.
  ServerDataTable::Instance()->faqCsUrl = "https://help.example/";
  Game().Tap("ButtonHelp");
  EXPECT_THAT(Platform::Current().device.openedUrls, ElementsAre("https://help.example/"));
}

TEST_F(SettingsTest, InALevelTheSettingsAndTheBackKeyBothOfferToQuitIt) {
  Play(LevelBuilder({"R R G R", "B G B B"}).Goal("N1", 9));
  UI().eventCancelBooster.Add(&UI(), [this] { log.emplace_back("booster cancelled"); });
  Tap("ButtonOption");
  // Opening the settings also calls off a booster that is being placed.
  EXPECT_THAT(log, ElementsAre("booster cancelled"));
  EXPECT_FALSE(Game().CanTap("ButtonHome"));
  Tap("ButtonQuit");
  EXPECT_EQ(Popups().CurrentPopupType, PopupType::PopupGameQuit);

  Popups().CloseAllPopup();
  Game().PressKey(Key::Escape);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameQuit"));
}

TEST_F(SettingsTest, TheBackKeyInTheLobbyQuitsWhenThereIsNothingToPromote) {
  Game().PressKey(Key::Escape);
  Game().Step();
  EXPECT_TRUE(Game().App().IsQuitRequested());
  Restart();
  EXPECT_TRUE(Prefs().HasKey("SessionEndDateTime"));
}

}  // namespace
}  // namespace trellway
