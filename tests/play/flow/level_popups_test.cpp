/*
 * Brings a level to its goal message, its lost popup or its won popup and checks what that popup
 * shows, offers, charges and gives. Begin, Lose and Win do the bringing, and the tests then tap
 * widgets by name. The outcome is read from the session's move count and from the shared player
 * record, into which the tests also write coins, payments and failures directly. What an offer
 * depends on is written before the popup that makes it opens.
 */
#include <numeric>

#include "engine/time.h"
#include "play/flow/flow_test.h"
#include "session/popups/goal_icons.h"
#include "session/popups/popup_game_clear_new.h"
#include "session/popups/popup_game_message_start.h"
#include "session/scene_game.h"

namespace trellway {
namespace {

// At this level a player who has never paid is offered ads on both the lost and the won popup.
constexpr int kLevelWithAds = 200;

class StartMessageTest : public FlowTest {
 protected:
  // Returns as the message opens.
  Ref<PopupGameMessageStart> Begin(const LevelBuilder& level) {
    Game().LoadLevels(level.Json());
    // Begin also runs in a loop, so popups left by the case before are closed before the next
    // level starts.
    PopupManager::Instance()->CloseAllPopup();
    SceneGame::PlayLevel(level.LevelRecord().gid);
    RunUntil([] { return FindComponent<PopupGameMessageStart>() != nullptr; });
    return FindComponent<PopupGameMessageStart>();
  }
};

TEST_F(StartMessageTest, ItListsTheGoalsAndATapSendsItAwayOnlyOnceItIsIn) {
  const auto message = Begin(RedRows().Goal("N1", 9).Goal("N5", 4));
  Wait(1.5);
  EXPECT_EQ(message->Owner()->GetAllInChildren<CollectBlockOnlyIcon>().size(), 2);
  // This click comes before isShowing is set and must not count.
  Game().Click({360, 640});
  RunUntil([&] { return message->isShowing; });

  const double shown = Time::Now();
  Game().Click({360, 640});
  // The reference turns false once the message is gone, which ends the wait. From the click that
  // counts, that takes 1.2 to 1.6 seconds.
  RunUntil([&] { return !message; });
  EXPECT_NEAR(Time::Now() - shown, 1.4, 0.2);
  Settle();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupLiteTutorial"));
  EXPECT_TRUE(Shows("Match 3"));
}

TEST_F(StartMessageTest, MovesForAnAdAreOfferedOnlyToAStrugglingNonPayerFromLevel300) {
  // The first row meets all the conditions. Each row after it breaks one: the level is too low,
  // the player is already past it, there is no failure streak, or there has been a payment.
  const struct {
    int level, current, streak, payments;
    bool offered;
  } cases[] = {{300, 300, 1, 0, true},
               {299, 299, 1, 0, false},
               {300, 301, 1, 0, false},
               {300, 300, 0, 0, false},
               {300, 300, 1, 1, false}};
  OpenLobby();
  for (const auto& each : cases) {
    Player().CurrentLevelNo = each.current;
    Player().lastLevelStreakFailCount = each.streak;
    Player().PayCount = each.payments;
    const auto message = Begin(RedRows().Gid(each.level).Goal("N1", 9));
    Wait(6);
    // A message without an offer may have closed itself by now, so a missing one counts as not
    // offered. The pointer difference prints the index of the failing row.
    EXPECT_EQ(message && Game().CanTap("ButtonAdMoves"), each.offered) << &each - cases;
    Settle();
  }
}

TEST_F(StartMessageTest, ThatAdBringsThreeMovesToThisPlayOnly) {
  StartAtLevel(300);
  OpenLobby();
  Player().lastLevelStreakFailCount = 1;
  const LevelBuilder level = RedRows().Gid(300).Goal("N1", 9);
  Begin(level);
  Wait(4);
  WatchAd("ButtonAdMoves");
  // The level gives 20 moves and the ad adds 3. Playing the same record again below must start
  // from 20.
  EXPECT_EQ(Session().MoveCount(), 23);

  Play(level);
  EXPECT_EQ(Session().MoveCount(), 20);
}

class GameOverTest : public FlowTest {
 protected:
  // Leaves one move and spends it on the match of row 0, which collects three reds. The goals
  // passed in decide by how much the level is missed.
  void Lose(LevelBuilder level) {
    Play(level.Moves(1));
    Match(0);
    Wait(2);
  }
};

TEST_F(GameOverTest, ANearMissListsOnlyWhatIsMissingAndAWideOneEveryGoal) {
  Lose(RedRows().Goal("N1", 3).Goal("N5", 1));
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameOver"));
  // The match meets the N1 goal of 3, so a single N5 is missing and it alone is listed.
  EXPECT_THAT(TextsOf("TextMissed"), ElementsAre("<color=#ff0000ff>1 </color>/1"));

  // Seven missing is a wide miss. The goal already met is then listed too, with 0 left of 3, while
  // the goal with a count of 0 gets no line.
  Lose(RedRows().Goal("N1", 3).Goal("XX", 0).Goal("N5", 7));
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameOverCollectInfo"));
  EXPECT_THAT(TextsOf("TextMissed"), ElementsAre("<color=#ff0000ff>0 </color>/3", "<color=#ff0000ff>7 </color>/7"));
}

TEST_F(GameOverTest, TooFewCoinsCostNothingAndTheOfferStands) {
  Lose(RedRows().Goal("N1", 9));
  Player().SetCoin(8);
  Tap("ButtonOK");
  // Just the first name is compared, which leaves room for a popup that the refused purchase may
  // open over this one.
  EXPECT_EQ(OpenPopupNames().at(0), "PopupGameOverCollectInfo");
  EXPECT_EQ(Player().Coin, 8);
  EXPECT_EQ(Session().MoveCount(), 0);
}

TEST_F(GameOverTest, AnAdWatchedToTheEndContinuesOnceAPlay) {
  Lose(RedRows().Gid(kLevelWithAds).Goal("N1", 15));
  // A video left early must bring nothing, and the ad must still be there for the second try.
  WatchAd("ButtonAD", /*toTheEnd=*/false);
  EXPECT_EQ(CurrentResult(), PlayResult::Lost);

  WatchAd("ButtonAD");
  EXPECT_EQ(Session().MoveCount(), 3);
  // With the match in Lose these make four times three reds, 12 of the 15 wanted, so the level is
  // lost again and the spent offer can be checked.
  for (const int row : {1, 2, 3}) Match(row);
  Wait(2);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameOverCollectInfo"));
  EXPECT_FALSE(Game().CanTap("ButtonAD"));
}

TEST_F(GameOverTest, ThereIsNoAdOnEarlyLevelsOrForAPayer) {
  Lose(RedRows().Goal("N1", 15));
  EXPECT_FALSE(Game().CanTap("ButtonAD"));
  // Set before the second loss, so that the popup opens for a player who has paid.
  Player().PayCount = 1;
  Lose(RedRows().Gid(kLevelWithAds).Goal("N1", 15));
  EXPECT_FALSE(Game().CanTap("ButtonAD"));
}

TEST_F(GameOverTest, ABoardThatNoShuffleCanMendIsLostWithNoContinueOnSale) {
  for (const char* goals : {"N1", "N1 N2"}) {
    SCOPED_TRACE(goals);
    LevelBuilder level({"RGB", "GRY"});  // No arrangement of it has a move.
    level.Gid(kLevelWithAds).Goal("N1", 9);
    if (std::string_view(goals) == "N1 N2") level.Goal("N2", 9);
    Play(level);
    Player().SetCoin(10);
    Settle();
    // A search from position 0 is a test of the prefix, so it accepts both popups: the plain one
    // and the one that lists the goals.
    ASSERT_EQ(OpenPopupNames().back().rfind("PopupGameOver", 0), 0U);
    EXPECT_TRUE(Shows("No moves possible!"));
    EXPECT_FALSE(Shows("Out of moves!"));
    EXPECT_FALSE(Game().CanTap("ButtonOK"));
    EXPECT_FALSE(Game().CanTap("ButtonAD"));
    Tap("ButtonClose");
    EXPECT_EQ(SceneName(), "Lobby");
    EXPECT_EQ(Player().Coin, 10);
  }
}

class ResultTest : public FlowTest {
 protected:
  // StartAtLevel comes first because it adds to the options the game starts with. The single move
  // meets the goal, and the third star at 1,000,000 points stays out of reach.
  void Win(int level) {
    StartAtLevel(level);
    Play(RedRows().Gid(level).Goal("N1", 3).Moves(1).Stars(100, 200, 1000000));
    Match(0);
  }

  static int Wealth() {
    return std::accumulate(Player().BoosterCount.begin(), Player().BoosterCount.end(), Player().Coin);
  }

  // Returns what the player gained, counting a coin and a booster alike, less what it cost.
  int Open(std::string_view button) {
    const int before = Wealth();
    Tap(button);
    Wait(1.5);
    return Wealth() - before;
  }

  static int RewardsShown() {
    int sum = 0;
    // The first character of a reward text is a sign before the number and is skipped.
    for (const std::string& text : TextsOf("TextReward")) sum += std::stoi(text.substr(1));
    return sum;
  }
};

TEST_F(ResultTest, ItCountsUpToTheScoreAndLightsTheStarsEarned) {
  Win(1);
  Wait(3);
  const auto* result = FindComponent<PopupGameClearNew>();
  EXPECT_EQ(TextOf("TextScore"), "12,060");
  EXPECT_TRUE(result->ObjsStar[0]->IsActive() && result->ObjsStar[1]->IsActive());
  EXPECT_FALSE(result->ObjsStar[2]->IsActive());
}

TEST_F(ResultTest, NextByAnAdStartsTheNextLevelWithThreeMoreMoves) {
  Win(11);
  Game().LoadLevels(RedRows().Gid(12).Goal("N1", 9).Json());
  WatchAd("ButtonNextByAD", /*toTheEnd=*/false);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameClearNew"));
  WatchAd("ButtonNextByAD");
  Tap("ButtonPlay");
  EXPECT_EQ(Session().MoveCount(), 23);
}

TEST_F(ResultTest, AMissingNextLevelLeadsToTheLobbyWithAnAlarm) {
  Win(1);
  // Win loaded a record for level 1 alone, so level 2 cannot be started.
  Tap("ButtonOK");
  Tap("ButtonPlay");
  EXPECT_EQ(SceneName(), "Lobby");
  EXPECT_THAT(OpenPopupNames(), testing::Contains("PopupCommonAlarm"));
}

TEST_F(ResultTest, TheTenthLevelGivesOneBoxAndSellsTheOtherTwoTogether) {
  Win(10);
  Player().SetCoin(5);
  PressBack();
  ASSERT_THAT(OpenPopupNames(), ElementsAre("PopupBonusLevelClearReward")) << "dismissed before the free box";

  const int before = Wealth();
  // These follow one another without a wait, so the second box and the Escape arrive while the
  // first box opens. One reward must come of it.
  Game().Tap("1");
  Game().Tap("0");
  Game().PressKey(Key::Escape);
  Wait(2.5);
  EXPECT_EQ(TextsOf("TextReward").size(), 1);
  EXPECT_EQ(Wealth() - before, RewardsShown());

  Open("ButtonOpenAll");
  EXPECT_EQ(TextsOf("TextReward").size(), 3);
  // Both remaining boxes together cost 5 coins, so the gain is the sum of all three rewards less
  // 5.
  EXPECT_EQ(Wealth() - before, RewardsShown() - 5);

  Tap("ButtonClose");
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameClearNew"));
}

TEST_F(ResultTest, AFurtherBoxCostsThreeCoinsAndStaysShutWithoutThem) {
  Win(10);
  const int free = Open("0");
  Player().SetCoin(3);
  const int second = Open("2");
  // The shown sum still includes the free box. With rewards of 2 and 4, for example, 6 - 2 - 3
  // gives a gain of 1.
  EXPECT_EQ(second, RewardsShown() - free - 3);
  EXPECT_FALSE(Game().CanTap("ButtonOpenAll"));

  Player().SetCoin(2);
  EXPECT_EQ(Open("1"), 0);
}

TEST_F(ResultTest, ABoxPaidForKeepsItsRewardThroughAQuitWhileItOpens) {
  Win(10);
  Open("0");
  Player().SetCoin(3);
  const int before = Wealth();
  Game().Tap("2");
  // Half a second is too short for the box to finish opening, so the restart falls between payment
  // and reward.
  Wait(0.5);
  Restart();
  Game().Step();
  EXPECT_GT(Wealth(), before - 3) << "the price was taken and the reward lost";
}

TEST_F(ResultTest, ASeasonedNonPayerOpensFurtherBoxesWithAds) {
  Win(kLevelWithAds);
  const int before = Wealth();
  Open("0");
  EXPECT_FALSE(Game().CanTap("ButtonOpenAll"));
  WatchAd("1", /*toTheEnd=*/false);
  WatchAd("2");
  Wait(2);
  // The free box and the one whose video was watched to the end; the video left early opened
  // nothing.
  EXPECT_EQ(TextsOf("TextReward").size(), 2);
  EXPECT_EQ(Wealth() - before, RewardsShown());
}

}  // namespace
}  // namespace trellway
