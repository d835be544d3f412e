// Faults that the soak has found, each cut down to a small board.
#include "session/game_main.h"
#include "support/game_test.h"

namespace trellway {
namespace {

using SoakFindTest = GameTest;

TEST_F(SoakFindTest, AChipInARingOfDropDirectionsComesToRest) {
  for (auto level : {LevelBuilder({"R # B B Y B", ".:DU"}), LevelBuilder({"R G:DL # B B Y B", ".:DR Y:DU"})}) {
    Play(level.Goal("N1", 9));
    EXPECT_TRUE(IsBoardReady());
  }
}

TEST_F(SoakFindTest, ALateFallThatTakesTheLastMoveBringsAShuffle) {
  // The greens have a move only until the treasure under the last of them has been lifted out.
  Play(LevelBuilder({"G Y P B # # # #", "# # # # # # # #", "G G B G # # # #", "# # # O8.G1.T1 R R Y R"}).Goal("N1", 9));
  Game().Swap({7, 0}, {6, 0});
  Wait(8);
  EXPECT_EQ(GameMain::main->shuffleOccurredCount, 1);
}

TEST_F(SoakFindTest, ABoosterDoesNotStrikeWhileTheObstaclesHaveTheirGo) {
  Play(LevelBuilder({"R R G R # B B Y B", "# # # # # # # # #", "N0R # P # # # # # #"}).Goal("N1", 9));
  Game().Swap({3, 2}, {2, 2});
  ASSERT_TRUE(Game().WaitUntil([] { return GameMain::main->Score() > 0 && GameMain::main->CanIWait(); }));
  Game().TapBooster("Hammer");
  ASSERT_TRUE(IsBoosterArmed());
  ASSERT_TRUE(Game().WaitUntil([] { return GameMain::main->boardHoldCount > 0; }, 1));
  TapCell({2, 0});
  EXPECT_EQ(Cell(2, 0).chip, "N6");
}

}  // namespace
}  // namespace trellway
