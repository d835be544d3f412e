/*
 * Plays small fixed boards to a win and checks what follows: the bonus that turns unused moves
 * into bombs, the skip that pays for them at once, the saved score and stars, and the popup or
 * scene that comes next. BeginMatch is paired with RunUntil so that a test can stop in the middle
 * of the bonus. Match and Settle carry on to the end result. Expected scores build on one winning
 * match plus a fixed sum per move.
 */
#include "data/server_data_table.h"
#include "platform/preferences.h"
#include "play/session/session_test.h"

namespace trellway {
namespace {

using testing::ElementsAre;

class WinTest : public SessionTest {
 protected:
  static constexpr int kWinningMatchPoints = kMatchPoints + 3 * kGoalItemPoints;

  void Win(const LevelBuilder& level) {
    // The builder is copied, so the caller's level keeps its own goal and moves. One match of
    // three meets the goal with the only move, which leaves none for a bonus.
    Play(LevelBuilder(level).Goal("N1", 3).Moves(1));
    Match(0);
  }
};

TEST_F(WinTest, TheLastMovesCascadeWinsOnABoardWithNoMoveLeft) {
  // The reds go, and the green above them falls in line with the other two.
  Play(LevelBuilder({"##G##", "RRGRG"}).Goal("N4", 3).Moves(1));
  // Row 0 is the bottom one: RRGRG becomes RRRGG, and the green falling into column 2 makes GGG.
  Swap({3, 0}, {2, 0});

  EXPECT_EQ(CurrentResult(), PlayResult::Won);
  EXPECT_EQ(Session().shuffleOccurredCount, 0);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameClearNew"));
}

TEST_F(WinTest, MovesLeftBecomeBombsAndTheResultOutlivesARestart) {
  options.prefs = {{"lastLevelStreakFailCount", 2}, {"CountFailStreak", 4}};
  Play(RedRows().Goal("N1", 3).Moves(5).Stars(1000, 20000, 900000));
  BeginMatch(0);

  RunUntil([] { return Session().isBonusTime && Session().MoveCount() == 0; });
  // The match used one of five moves. The other four paid 3000 each, 12000 in all, as they became
  // two H, one V and one B.
  EXPECT_EQ(Session().Score(), kWinningMatchPoints + 4 * 3000);
  EXPECT_THAT((std::array{CountChips("H"), CountChips("V"), CountChips("B")}), ElementsAre(2, 1, 1));

  Settle();
  EXPECT_EQ(CountChips("H") + CountChips("V") + CountChips("B"), 0);
  EXPECT_FALSE(Session().isBonusTime);
  EXPECT_FALSE(Shows("Tap to skip"));
  const int score = Session().Score();

  Restart();
  OpenLobby();
  EXPECT_EQ(Player().CurrentLevelNo, 2);
  EXPECT_EQ(Player().dicPlayedLevelScore[1], score);
  // Two stars mean that the score ended between 20000 and 900000.
  EXPECT_EQ(Player().dicPlayedLevelStarPoint[1], 2);
  EXPECT_EQ(Player().lastLevelStreakFailCount, 0);
  EXPECT_EQ(Prefs().GetInt("CountFailStreak"), 0);
}

TEST_F(WinTest, ASkipPaysForEveryMoveAndNothingScoresAfterIt) {
  for (const int movesLeftAtSkip : {4, 0}) {  // While moves are converted; while the bombs go off.
    SCOPED_TRACE(movesLeftAtSkip);
    Play(RedRows().Goal("N1", 3).Moves(8).Stars(1000, 2000, 80000));
    BeginMatch(0);
    RunUntil([=] { return Session().isBonusTime && Session().MoveCount() == movesLeftAtSkip; });
    if (movesLeftAtSkip == 0) Wait(0.3);
    const int before = Session().Score();
    Session().SkipGameEndBonus();
    Settle();

    EXPECT_EQ(Session().MoveCount(), movesLeftAtSkip);
    // Eight moves less the match leave seven, and all seven are paid again at 10000, even those
    // already converted for 3000.
    EXPECT_EQ(Session().Score(), before + 7 * 10000);
    EXPECT_EQ(Player().dicPlayedLevelScore[1], Session().Score());
    EXPECT_EQ(Player().dicPlayedLevelStarPoint[1], 3);
    EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameClearNew"));
  }
}

TEST_F(WinTest, ABonusWithMovesLeftAndNothingToConvertGoesOnUntilTheSkipArea) {
  Play(LevelBuilder({"RRGR"}).Goal("N1", 3).Moves(5));
  BeginMatch(0);
  RunUntil([] { return Shows("Tap to skip"); });
  Wait(10);
  EXPECT_EQ(Session().MoveCount(), 3) << "there was one chip to convert";
  EXPECT_TRUE(Session().isBonusTime);
  EXPECT_THAT(OpenPopupNames(), ElementsAre());

  Settle();  // The game waits for the player's tap.
  const int before = Session().Score();
  Tap("ButtonSkip");
  // Clearing RRR leaves one green chip, so only one of the four moves could be converted. The skip
  // still pays for all four.
  EXPECT_EQ(Session().Score(), before + 4 * 10000);
  EXPECT_FALSE(Session().isBonusTime);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameClearNew"));
}

TEST_F(WinTest, NextLeadsToTheNextLevelWithOneRatingPromptAndAfterTheLastToTheLobby) {
  OpenLobby();
  // Set once the lobby is open, and low enough for level 40 to count as the last.
  ServerDataTable::MAX_LEVEL = 40;
  Win(RedRows().Gid(30));
  Tap("ButtonOK");
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameStart"));
  EXPECT_TRUE(Shows("31"));

  Win(RedRows().Gid(31));
  Tap("ButtonOK");
  // The rating prompt comes after level 31 only, not after 30 or 32, and the start popup waits
  // until it is dismissed.
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupCommonYesNo"));
  Game().PressKey(Key::Escape);
  Settle();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameStart"));

  Win(RedRows().Gid(32));
  Tap("ButtonOK");
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameStart"));
  Tap("ButtonClose");
  EXPECT_EQ(SceneName(), "Lobby");

  Win(RedRows().Gid(40));
  Tap("ButtonOK");
  EXPECT_EQ(SceneName(), "Lobby");
}

}  // namespace
}  // namespace trellway
