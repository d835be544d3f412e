/*
 * Drives the lobby as a player would and checks its episode rows, level balls, play button,
 * opening popups and gifts from the server. Rows and BallsShowing read the widget tree, while taps
 * and clicks go through the game's input, so anything lying over a target matters. The lobby takes
 * in changed player data when it is built, and Revisit forces that by passing through a level. The
 * gift tests follow a notice from the local server to the player's coins, to the save on disk and
 * back to the server as a read request.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "data/server_data_table.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/lobby/scene_lobby.h"
#include "meta/lobby/ui_episode_item_list.h"
#include "platform/preferences.h"
#include "play/flow/flow_test.h"
#include "server/local_server.h"
#include "shell/scenes/scene_control_manager.h"

namespace trellway {
namespace {

using RowState = UIEpisodeItemList::EpisodeItemTweenState;

class LobbyTest : public FlowTest {
 protected:
  static SceneLobby& Lobby() { return *FindComponent<SceneLobby>(); }
  static std::vector<UIEpisodeItemList*> Rows() { return Lobby().Owner()->GetAllInChildren<UIEpisodeItemList>(); }

  // The levels whose balls show that part.
  static std::vector<int> BallsShowing(std::string_view part) {
    // A ball's name is its level number, which is how a part is traced to a level. A folded row
    // contributes no levels, so an empty result also serves to show that a row is shut.
    std::vector<int> levels;
    for (const UIEpisodeItemList* row : Rows()) {
      for (const Object* ball : row->PosLevelBallParent->Children()) {
        if (ball->Find(part)->IsActive()) levels.push_back(std::stoi(ball->Name()));
      }
    }
    return levels;
  }

  // The lobby is built anew on every visit.
  void Revisit() {
    // Loading the game scene first takes the old lobby down. It also replaces the loaded levels
    // with this single record.
    Play(RedRows().Goal("N1", 9));
    SceneControlManager::Instance()->LoadScene(SceneType::Lobby);
    Settle();
  }

  // Positions count from the centre of a 720 by 1280 screen and clicks from its corner, so an
  // object at (0, 0) is clicked at (360, 640).
  void ClickOn(const Object* object) { Game().Click(Vec2(object->Position()) + Vec2{360, 640}); }
};

TEST_F(LobbyTest, ThePlayersEpisodeIsOpenAndItsBallsShowTheirState) {
  StartAtLevel(23);
  options.now = ParseIso8601("2026-12-24T12:00");
  OpenLobby();

  EXPECT_EQ(Rows().at(0)->tweenState, RowState::Close);
  EXPECT_EQ(Rows().at(1)->TextLevelRange->GetText(), "21~40 Levels");
  EXPECT_THAT(BallsShowing("Cleared"), ElementsAre(21, 22));
  EXPECT_THAT(BallsShowing("Current"), ElementsAre(23));
  // The row holds 20 balls: 21 and 22 are cleared, 23 is current, and 24 to 40 make the 17
  // disabled ones.
  EXPECT_EQ(BallsShowing("Disabled").size(), 17);
  EXPECT_THAT(BallsShowing("RewardBox"), ElementsAre(30, 40));
  EXPECT_THAT(BallsShowing("SeasonEvent"), ElementsAre(25, 35));
  EXPECT_TRUE(Game().CanTap("21") && Game().CanTap("40"));
  EXPECT_TRUE(Prefs().HasKey("FirstInstalledVersion"));
}

TEST_F(LobbyTest, OnlyWholeEpisodesGetARowEvenForAPlayerBeyondThem) {
  OpenLobby();
  // Changed after the first lobby and before the next is built. Of 45 levels, 40 fill two rows of
  // 20 and the last five get none, so a player at 43 has no open row but can still play.
  ServerDataTable::MAX_LEVEL = 45;
  Player().CurrentLevelNo = 43;
  Revisit();
  EXPECT_EQ(Rows().size(), 2);
  EXPECT_THAT(BallsShowing("TextLevel"), IsEmpty());
  EXPECT_TRUE(Game().CanTap("ButtonStartLevel"));
}

TEST_F(LobbyTest, TheLastLevelsBallComesOutFromUnderTheFooterWithAScroll) {
  // The height is that of the visible part, so a ball partly under the footer measures less than a
  // whole one, and one out of sight measures 0.
  const auto heightOfBall = [](std::string_view level) {
    for (const WidgetView& widget : VisibleWidgets()) {
      if (widget.name == level) return widget.rect.Size().y;
    }
    return 0.0;
  };
  UseLocalServer();  // As a player plays: the banner row of other games then stands above the last episode.
  StartAtLevel(60);
  OpenLobby();
  // Ball 41 is in the first line of the open episode and in full view, so its height is the
  // measure for ball 60 in the last line.
  const double fullHeight = heightOfBall("41");
  EXPECT_LT(heightOfBall("60"), fullHeight);

  Game().Wheel({360, 600}, -3);
  Settle();
  EXPECT_EQ(heightOfBall("60"), fullHeight);
  Tap("60");
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameStart"));
}

TEST_F(LobbyTest, ARowFoldsAndUnfoldsButIgnoresTapsWhileMovingOrLocked) {
  OpenLobby();
  UIEpisodeItemList* first = Rows().at(0);
  Game().Tap("ButtonEpisode");
  // This tap lands while the row is still folding and must be ignored. If it counted, the row
  // would not end up closed.
  Game().Tap("ButtonEpisode");
  Settle();
  EXPECT_EQ(first->tweenState, RowState::Close);
  EXPECT_THAT(BallsShowing("TextLevel"), IsEmpty());

  // The second episode is locked for a new player, so a click on its row must leave it closed.
  ClickOn(Rows().at(1)->Owner());
  Settle();
  EXPECT_EQ(Rows().at(1)->tweenState, RowState::Close);

  Tap("ButtonEpisode");
  EXPECT_EQ(first->tweenState, RowState::Open);
  EXPECT_EQ(BallsShowing("TextLevel").size(), 20);
}

// The logo hangs over the top of the list, and a player aims at the middle of what they see.
TEST_F(LobbyTest, TheFirstRowAnswersAClickInTheMiddleOfItsHeader) {
  OpenLobby();
  UIEpisodeItemList* first = Rows().at(0);
  ASSERT_EQ(first->tweenState, RowState::Open);
  // The click goes to a place on the screen and not to a named widget, so anything lying over the
  // header would catch it.
  ClickOn(first->Owner()->Find("Header"));
  Settle();
  EXPECT_EQ(first->tweenState, RowState::Close);
}

TEST_F(LobbyTest, ABallScrolledJustUnderTheTopOfTheListAnswersAClickInItsMiddle) {
  // The band, from the bottom of the screen, where the logo's box reaches down over the list.
  constexpr double kListTop = 1280 - 278;
  constexpr double kLogoBoxBottom = 1280 - 396;
  constexpr double kLogoBoxHalfWidth = 210;
  constexpr double kBallSide = 104;
  // Finds the middle of a ball that is fully visible inside the band. The list top is at 1002 and
  // the logo box ends at 884, so with half a ball of 52 the middle must lie above 884 and no
  // higher than 950, and between 150 and 510 across.
  const auto wholeBallUnderTheLogo = []() -> std::optional<Vec2> {
    for (const WidgetView& widget : VisibleWidgets()) {
      const bool isBall = !widget.name.empty() && std::ranges::all_of(widget.name, ::isdigit);
      const Vec2 middle = widget.rect.Centre();
      if (isBall && widget.rect.Size().y >= kBallSide - 1 && middle.y > kLogoBoxBottom &&
          middle.y + kBallSide / 2 <= kListTop && std::abs(middle.x - 360) < kLogoBoxHalfWidth) {
        return middle;
      }
    }
    return std::nullopt;
  };
  StartAtLevel(20);
  OpenLobby();
  for (int notch = 0; notch < 40 && !wholeBallUnderTheLogo(); ++notch) {
    // The band for the middle is just 66 units high, so the list moves by quarter notches to avoid
    // carrying a ball past it. Forty of them end the search if no ball fits.
    Game().Wheel({360, 600}, -0.25);
    Settle();
  }
  const auto middle = wholeBallUnderTheLogo();
  ASSERT_TRUE(middle) << "no ball came up under the logo";
  Game().Click(*middle);
  Settle();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameStart"));
}

TEST_F(LobbyTest, ABallOffersItsLevelOnceReachedAndPlayStartsTheCurrentOneDirectly) {
  StartAtLevel(3);
  OpenLobby();
  // Level 4 is beyond the current level 3, so its ball must open nothing.
  Tap("4");
  EXPECT_THAT(OpenPopupNames(), IsEmpty());

  Tap("2");
  // Back does not close the start popup, so it is still there to be played from.
  PressBack();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameStart"));
  EXPECT_TRUE(Shows("Level 2"));
  Tap("ButtonPlay");
  EXPECT_EQ(SceneName(), "Game");
  EXPECT_EQ(Player().lastPlayedLevel, 2);

  Restart();
  OpenLobby();
  // Unlike a ball, this button goes straight into the current level with no start popup between.
  Tap("ButtonStartLevel");
  EXPECT_EQ(SceneName(), "Game");
  EXPECT_EQ(Player().lastPlayedLevel, 3);
}

// So that a lobby left alone mostly stands still and costs next to nothing to draw.
TEST_F(LobbyTest, ThePlayButtonPulsesThenRests) {
  OpenLobby();
  Settle();
  const Object* play = nullptr;
  for (const Button* button : Lobby().Owner()->GetAllInChildren<Button>()) {
    if (button->Owner()->Name() == "ButtonStartLevel") play = button->Owner();
  }
  ASSERT_NE(play, nullptr);
  int still = 0;
  double largest = 1;
  constexpr int kFrames = 200;
  for (int frame = 0; frame < kFrames; ++frame) {
    Game().Step();
    const double scale = play->LocalScale().x;
    largest = std::max(largest, scale);
    // The resting scale is exactly 1, so an exact comparison counts the resting frames. More than
    // 133 of the 200 must be at rest, and the pulse must still exceed 1.03 at its peak.
    still += scale == 1 ? 1 : 0;
  }
  EXPECT_GT(largest, 1.03);
  EXPECT_GT(still, kFrames * 2 / 3);
}

TEST_F(LobbyTest, ALevelWithNoRecordRaisesTheAlarmAndSpendsNothing) {
  StartAtLevel(2);
  OpenLobby();
  // Replaces the loaded levels with a record that is not for level 2, so both ways into that level
  // find nothing.
  Game().LoadLevels(RedRows().Json());
  for (const char* button : {"2", "ButtonStartLevel"}) {
    Tap(button);
    EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupCommonAlarm")) << button;
    Tap("ButtonOK");
    EXPECT_EQ(SceneName(), "Lobby");
  }
  // -1 is the value before any level has been played, so a refused start must not have touched it.
  EXPECT_EQ(Player().lastPlayedLevel, -1);
}

TEST_F(LobbyTest, ALevelThatCannotBeReadRaisesTheAlarmAndStaysInTheLobby) {
  StartAtLevel(2);
  OpenLobby();
  auto noMoves = nlohmann::json::parse(RedRows().Gid(2).Json());
  // A text where a number belongs. The other two records fail on a single board cell each.
  noMoves["game"][0]["move_count"] = "abc";
  for (const std::string& levels :
       {RedRows().Gid(2).Cell(0, 0, "N7").Json(), RedRows().Gid(2).Cell(0, 0, "O11.1.H4").Json(), noMoves.dump()}) {
    Game().LoadLevels(levels);
    Tap("ButtonStartLevel");
    EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupCommonAlarm")) << levels;
    Tap("ButtonOK");
    EXPECT_EQ(SceneName(), "Lobby");
  }
  EXPECT_EQ(Player().lastPlayedLevel, -1);
}

TEST_F(LobbyTest, TheDaysFirstLobbyBringsTheSpinAndLaterOnesTheStarterPackUntilThePlayerPays) {
  StartAtLevel(50);
  Settle();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupEventDailySpinReward"));
  // The spin belongs to the first lobby of the day, and the clock has not reached another day, so
  // the next offer takes its turn.
  Revisit();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupStarterPack"));
  Player().PayCount = 1;
  Revisit();
  EXPECT_THAT(OpenPopupNames(), IsEmpty());
}

TEST_F(LobbyTest, GiftsFromCustomerServiceComeOneAtATimeAndOnlyOnce) {
  UseLocalServer();
  OpenLobby();
  Game().App().Server()->AddNotice({.message = "Sorry!", .itemIndex = 1, .itemCount = 30});
  Game().App().Server()->AddNotice({.message = "Have a hammer", .itemIndex = 7, .itemCount = 2});
  Game().App().Server()->AddNotice({.message = "No such item", .itemIndex = 99, .itemCount = 1});
  Revisit();

  EXPECT_TRUE(Shows("Sorry!"));
  EXPECT_EQ(Player().Coin, 30);
  // The hammers of the second notice are not credited until its own popup opens; the player starts
  // with 1, and 1 + 2 makes 3.
  EXPECT_EQ(Stock(BoosterType::Hammer), 1);
  PressBack();
  EXPECT_TRUE(Shows("Have a hammer"));
  EXPECT_EQ(Stock(BoosterType::Hammer), 3);
  PressBack();
  // The first Back closes the hammer gift and this one whatever the notice with the unknown item
  // brought.
  PressBack();

  Revisit();
  EXPECT_THAT(OpenPopupNames(), IsEmpty());
  EXPECT_EQ(Player().Coin, 30);
}

TEST_F(LobbyTest, AGiftIsCreditedOnceThoughTheServerWentDownBeforeItHeardTheGiftWasRead) {
  UseLocalServer();
  OpenLobby();
  Game().App().Server()->AddNotice({.message = "Sorry!", .itemIndex = 1, .itemCount = 30});
  Game().App().Server()->SetRequestFilter(
      [isDown = std::make_shared<std::atomic<bool>>()](const ServerRequest& request) {
        if (request.Command() == "read_user_notice") *isDown = true;  // From the first read on.
        return *isDown ? std::optional(ServerReply::Dropped()) : std::nullopt;
      });
  Revisit();
  EXPECT_TRUE(Shows("Sorry!"));
  EXPECT_EQ(Player().Coin, 30);

  Restart();  // With the server up again.
  auto reads = std::make_shared<std::atomic<int>>(0);
  Game().App().Server()->SetRequestFilter([reads](const ServerRequest& request) {
    if (request.Command() == "read_user_notice") ++*reads;
    return std::optional<ServerReply>();
  });
  OpenLobby();
  EXPECT_THAT(OpenPopupNames(), IsEmpty());
  EXPECT_EQ(Player().Coin, 30);
  // The server still holds the notice as unread after the restart. The game must report it read
  // again without crediting it, and the next visit must send nothing more.
  EXPECT_EQ(*reads, 1);

  Revisit();
  EXPECT_THAT(OpenPopupNames(), IsEmpty());
  EXPECT_EQ(Player().Coin, 30);
  EXPECT_EQ(*reads, 1);
}

// A full disk, which a folder in the save's place stands for: the server hears that a gift was read only once the
// gift is on the disk, and no later than the first lobby after that.
TEST_F(LobbyTest, TheServerHearsThatAGiftWasReadOnlyOnceTheGiftIsSaved) {
  UseLocalServer();
  OpenLobby();
  Game().App().Server()->AddNotice({.message = "Sorry!", .itemIndex = 1, .itemCount = 30});
  auto reads = std::make_shared<std::atomic<int>>(0);
  Game().App().Server()->SetRequestFilter([reads](const ServerRequest& request) {
    if (request.Command() == "read_user_notice") ++*reads;
    return std::optional<ServerReply>();
  });
  const std::filesystem::path save = GetSettings().dataDir / "preferences.json";
  std::filesystem::remove(save);
  // The inner folder keeps the one in the save's place from being empty, so a plain remove or
  // rename cannot clear it away.
  std::filesystem::create_directories(save / "full");
  Revisit();
  EXPECT_TRUE(Shows("Sorry!"));
  EXPECT_EQ(Player().Coin, 30);
  // The coins are already in memory here, but nothing has reached the disk, so the server must not
  // have been told.
  EXPECT_EQ(*reads, 0);

  std::filesystem::remove_all(save);
  PopupManager::Instance()->CloseAllPopup();
  Revisit();
  EXPECT_EQ(*reads, 1);
  EXPECT_EQ(Player().Coin, 30);
  // Reading the save back proves that the 30 coins were stored, and stored once.
  Restart();
  OpenLobby();
  EXPECT_EQ(Player().Coin, 30);
}

}  // namespace
}  // namespace trellway
