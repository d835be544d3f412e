// Which presses and drags swap two chips.
#include "board_test.h"

namespace trellway {
namespace {

class InputTest : public BoardTest {
 protected:
  // The green chip makes a match by moving right and by moving up.
  void PlayCross() { PlayCorner(LevelBuilder({"G:DDL Y:DDL G:DDL # #", "B G O G G"})); }
  static bool WentRight() { return Cell(3, 0).chip.empty(); }
  static Vec2 Start() { return CellOnScreen({1, 0}); }
};

TEST_F(InputTest, ADragOfThirtyUnitsSwapsTowardTheNearestSide) {
  struct Case {
    Vec2 drag;
    int moves;
    bool right;
  };
  for (const Case& each :
       {Case{{29, 0}, 0, false}, Case{{30, 0}, 1, true}, Case{{25, 24}, 1, true}, Case{{24, 24}, 1, false}}) {
    SCOPED_TRACE(testing::Message() << each.drag.x << ", " << each.drag.y);
    PlayCross();
    Game().Drag(Start(), Start() + each.drag);
    Settle();
    EXPECT_EQ(20 - MovesLeft(), each.moves);
    EXPECT_EQ(WentRight(), each.right);
  }
}

TEST_F(InputTest, ASecondTapWithinASecondSwapsWithTheCellThatWasTapped) {
  PlayCross();
  Game().Click(Start());
  Wait(1.1);
  Game().Click(CellOnScreen({2, 0}));
  Settle();
  EXPECT_EQ(MovesLeft(), 20);

  // From one tap to the other is more up than right.
  Game().Click(Start() + Vec2{30, -30});
  Wait(0.8);
  Game().Click(CellOnScreen({2, 0}) + Vec2{-30, 30});
  Settle();
  EXPECT_TRUE(WentRight());
}

TEST_F(InputTest, NoSwapCrossesAWallOrStartsWhileAnotherRuns) {
  PlayCorner(LevelBuilder({"R R G:WV R", "# # # #", "B B Y B"}));
  Swap({3, 2}, {2, 2});
  EXPECT_EQ(MovesLeft(), 20);

  Game().Swap({3, 0}, {2, 0});
  Game().Swap({8, 8}, {7, 8});
  Settle();
  EXPECT_EQ(MovesLeft(), 19);
  EXPECT_EQ(Cell(8, 8).chip, "N6");
}

TEST_F(InputTest, TheNextSwapNeedNotWaitForGoalItemsToLand) {
  for (const char* goal : {"N1", "N5"}) {  // The first match's colour, whose items fly to the goal, and another.
    SCOPED_TRACE(goal);
    PlayCorner(LevelBuilder({"R R G R"}).Goal(goal, 50));
    Game().Swap({3, 0}, {2, 0});
    ASSERT_TRUE(
        Game().WaitUntil([] { return Score() > 0 && GameMain::main->CanIWait() && GameMain::main->isTurnResultEnd; }));
    EXPECT_EQ(GameMain::main->IsCompletedThrowCollectItem(), goal != std::string("N1"));
    Game().Swap({7, 8}, {8, 8});
    EXPECT_TRUE(Game().WaitUntil([] { return MovesLeft() == 18; }, 1));
    Settle();
  }
}

TEST_F(InputTest, ASwipedCandyRollsForOneMove) {
  PlayCorner(LevelBuilder({"C R G B"}));
  Swap({0, 0}, {1, 0});
  EXPECT_EQ(Cell(1, 0).chip, "");
  EXPECT_EQ(MovesLeft(), 19);
}

}  // namespace
}  // namespace trellway
