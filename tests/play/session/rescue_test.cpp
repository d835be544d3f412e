/*
 * Plays the two rescue modes: milk that runs from an entrance to an exit once rock is broken, and
 * gingerbread men held under rock or in a jail. The milk tests share one row in which swapping
 * cells 3 and 2 matches the reds at 0 to 2 and breaks the rock at 1. Match(0) makes that swap on
 * whichever sub-board is current, and Match(1) lines up the three blues above.
 */
#include "board/manager/board_manager.h"
#include "engine/time.h"
#include "play/session/session_test.h"

namespace trellway {
namespace {

class RescueTest : public SessionTest {
 protected:
  // The milk comes in at the left and is stopped by rock candy under the second red. The blues keep a move.
  static inline const LevelBuilder::Rows kDammedRow = {"B B Y B", "# # # #", "R R:B1 G R Y B Y B Y"};

  static LevelBuilder DammedLevel() {
    return LevelBuilder(kDammedRow).Mode(GoalTarget::Trellway).Gates({0, 0}, {8, 0});
  }
  static int SubBoard() { return BoardManager::main->CurrentMapIndex; }
};

// Cell and Gates calls after NextBoard apply to the second board. The goal is three friends in
// all, but the counter shows those of the current board: 1, then 2.
TEST_F(RescueTest, MilkFreesTheFriendsOfTwoSubBoardsInTurn) {
  Play(DammedLevel()
           .Cell(6, 0, "O5")
           .NextBoard(kDammedRow)
           .Gates({0, 0}, {8, 0})
           .Cell(5, 0, "O5")
           .Cell(7, 0, "O5")
           .Goal("O5", 3)
           .Moves(2));
  EXPECT_TRUE(Cell(0, 0).milk);
  EXPECT_FALSE(Cell(2, 0).milk);
  EXPECT_EQ(TextOf("TextTargetCount"), "1");

  Match(0);
  EXPECT_EQ(SubBoard(), 1);
  EXPECT_TRUE(Cell(0, 0).milk);
  EXPECT_FALSE(Cell(2, 0).milk);
  EXPECT_EQ(TextOf("TextTargetCount"), "2");
  EXPECT_EQ(Session().MoveCount(), 1);
  EXPECT_GT(Session().Score(), kGoalItemPoints);

  Match(0);
  EXPECT_EQ(CurrentResult(), PlayResult::Won);
}

TEST_F(RescueTest, MilkCrossesAFreeRowAtOneCellInEachStepOfItsFill) {
  Play(DammedLevel().Goal("N5", 3));
  // Swapped without settling, because the clock has to be read while the milk is still running.
  Game().Swap({3, 0}, {2, 0});
  ASSERT_TRUE(Game().WaitUntil([] { return Cell(1, 0).milk; }));
  const double reached = Time::Now();
  ASSERT_TRUE(Game().WaitUntil([] { return Cell(8, 0).milk; }));
  // Seven cells further on, each starts 0.12 s after the one before it.
  EXPECT_NEAR(Time::Now() - reached, 7 * 0.12, 0.01);
}

TEST_F(RescueTest, AFriendThatTheMilkCannotReachKeepsTheBoard) {
  // The friend sits in the upper row, cut off from the milk by the row of gaps. The exit is
  // reached, yet the game must not move on to the next board.
  Play(DammedLevel().Cell(8, 2, "O5").NextBoard(kDammedRow).Goal("O5", 1));
  Match(0);
  EXPECT_TRUE(Cell(8, 0).milk);
  EXPECT_EQ(SubBoard(), 0);
  EXPECT_TRUE(IsBoardReady());
}

TEST_F(RescueTest, AGoalStillOpenAfterTheLastExitCanBePlayedFor) {
  Play(DammedLevel().Goal("N5", 3).Moves(2));
  Match(0);
  EXPECT_TRUE(Cell(8, 0).milk);
  // The three blues of the upper row meet the goal after the milk has run its course.
  Match(1);
  EXPECT_EQ(CurrentResult(), PlayResult::Won);
}

TEST_F(RescueTest, ASubBoardWithNoEntranceStaysDry) {
  Play(LevelBuilder(kDammedRow).Mode(GoalTarget::Trellway).Goal("N5", 3));
  Match(0);
  EXPECT_FALSE(Cell(0, 0).milk);
}

TEST_F(RescueTest, AGingerbreadManIsFreedWithTheLastRockOverHim) {
  Play(LevelBuilder({"B B Y B # # # #",  //
                     "# # # # # # # #",  //
                     "R G R R:RB21:B1 B:B1 B Y B"})
           .Mode(GoalTarget::RescueGingerMan)
           .Goal("RB", 1)
           .Moves(2));
  // The red moves to cell 1 and matches 1 to 3, which clears the rock on 3. The one on 4 still
  // holds him, so the count stays at 1.
  Swap({0, 0}, {1, 0});
  EXPECT_EQ(Cell(3, 0).rock, 0);
  EXPECT_EQ(TextOf("TextTargetCount"), "1");

  // The blue moves to cell 6 and matches 4 to 6, breaking the second rock with the last move.
  Swap({7, 0}, {6, 0});
  EXPECT_EQ(CurrentResult(), PlayResult::Won);
}

TEST_F(RescueTest, AJailThatTheLastMoveBreaksFreesItsGingerbreadManInTime) {
  Play(LevelBuilder({"R G R R:RB21:O1 B B Y B"}).Mode(GoalTarget::RescueGingerMan).Goal("RB", 1).Moves(1));
  // The match at 1 to 3 breaks the jail as the moves run out, and the rescue has to count before
  // the loss is decided.
  Swap({0, 0}, {1, 0});
  EXPECT_EQ(CurrentResult(), PlayResult::Won);
}

}  // namespace
}  // namespace trellway
