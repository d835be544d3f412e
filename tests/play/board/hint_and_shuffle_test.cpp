// Finding moves, pointing one out, and shuffling when there is none.
#include "board_test.h"
#include "chips/chip.h"

namespace trellway {
namespace {

// Reads the hint off the board itself: a chip in the shown move swells above its rest scale, so
// the tests need nothing from the code that picks the move.
class HintTest : public BoardTest {
 protected:
  // The cells whose chips are larger than at rest.
  static std::vector<BoardPosition> Wobbling() {
    std::vector<BoardPosition> cells;
    // The result keeps the order of Cells(), and the tests compare it with ordered lists, so an
    // expectation has to go column by column.
    for (const Slot* cell : BoardManager::main->Cells()) {
      const Chip* chip = cell->GetChip();
      if (chip && chip->Owner()->LocalScale().x > Chip::baseScale.x + 0.01) cells.push_back(cell->Cell());
    }
    return cells;
  }
};

TEST_F(HintTest, AfterSevenAndAHalfIdleSecondsTheBestMoveWobblesOnce) {
  PlayCorner(
      LevelBuilder({"# # B # # # # #", "B B G B # # # #", "# # # # # # # #", "# # R # # # # #", "R R G R R # # #"}));
  Game().Swap({6, 8}, {7, 8});  // Fails, and starts the idle time again.
  ASSERT_TRUE(Game().WaitUntil([] { return GameMain::main->CanIWait(); }, 1));
  Wait(7.4);
  EXPECT_THAT(Wobbling(), testing::IsEmpty());
  Wait(0.6);
  // Moving the red at (2, 1) down makes five across, which beats the four blues that (2, 3)
  // offers. The mover is listed where it still stands, and the green chip it would change places
  // with stays at rest.
  EXPECT_EQ(Wobbling(), (std::vector<BoardPosition>{{0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, 0}}));
  Wait(4);
  EXPECT_FALSE(Game().WaitUntil([] { return !Wobbling().empty(); }, 20));
}

TEST_F(HintTest, TheTutorialsMoveIsShownBeforeAnyBetterOne) {
  PlayCorner(LevelBuilder({"##R##", "RRGRR"}).Tutorial({8, 8}, {7, 8}));
  ASSERT_TRUE(Game().WaitUntil([] { return !Wobbling().empty(); }, 9));
  EXPECT_EQ(Wobbling(), (std::vector<BoardPosition>{{5, 8}, {6, 8}, {8, 8}}));
}

TEST_F(HintTest, MovesAreExactlyTheSwapsThatWouldStand) {
  // Each count is for the corner alone. The wall and the TN1 mark take away the move of the first
  // row. In "RH GV # B W" the two specials give one move and the rainbow with its neighbour the
  // other, while a special beside a plain chip gives none.
  const std::pair<Rows, int> cases[] = {
      {{"R R G R"}, 1},   {{"R R G:WV R"}, 0},  {{"R R G R:TN1"}, 0},
      {{"Y Y N0D Y"}, 1}, {{"RH GV # B W"}, 2}, {{"RH G"}, 0},
  };
  for (const auto& [rows, count] : cases) {
    SCOPED_TRACE(rows.front());
    PlayCorner(LevelBuilder(rows));
    EXPECT_EQ(GameMain::main->FindMoves().size(), count + 1);  // And the spare one.
  }
}

class ShuffleTest : public BoardTest {
 protected:
  // Diagonal stripes leave no move.
  static LevelBuilder Stripes(std::string_view colors) {
    LevelBuilder level(Rows(9, "........."));
    for (const BoardPosition cell : kAllPositions) {
      level.Cell(cell.x, cell.y, colors.substr((cell.x + cell.y) % colors.size(), 1));
    }
    return level;
  }
  static int CountOf(std::string_view chip) {
    return static_cast<int>(
        std::ranges::count_if(kAllPositions, [&](BoardPosition cell) { return Cell(cell.x, cell.y).chip == chip; }));
  }
  void UseBooster() {
    const RoutineHandle shuffle = GameMain::main->StartRoutine(GameMain::main->ShuffleBooster());
    ASSERT_TRUE(Game().WaitUntil([&] { return !shuffle.IsRunning(); }, 5));
    Settle();
  }
};

TEST_F(ShuffleTest, ADeadBoardBecomesPlayableForEverySeed) {
  // The expected reds are the cells where x + y is a multiple of the number of colours. For "RGBY"
  // these are 1 + 5 + 9 + 5 + 1 = 21, less the one at (4, 4) that the special replaces, hence 20.
  for (const auto& [colors, reds] : {std::pair("RGB", 27), std::pair("RGBY", 20), std::pair("RGBYOP", 13)}) {
    for (int seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(testing::Message() << colors << ", seed " << seed);
      Game();
      Random::Seed(seed);
      Play(Stripes(colors).Cell(4, 4, "PH"));
      Wait(3);
      Settle();
      ASSERT_EQ(CurrentResult(), PlayResult::None);
      EXPECT_EQ(GameMain::main->shuffleOccurredCount, 1);
      EXPECT_THAT(GameMain::main->FindMoves(), testing::Not(testing::IsEmpty()));
      EXPECT_EQ(Score(), 0);
      EXPECT_EQ(Cell(4, 4).chip, "N6H");
      EXPECT_EQ(CountOf("N1"), reds);
    }
  }
}

TEST_F(ShuffleTest, ABoardThatNoArrangementHelpsIsLost) {
  // No colour occurs three times here, so no order of the chips can hold a match. PlayCorner would
  // add its spare move and keep the board alive.
  Play(LevelBuilder({"RGB", "GRY"}));
  Game().WaitUntil([] { return GameMain::main->failReason != GameFailResultReason::None; }, 20);
  EXPECT_EQ(GameMain::main->failReason, GameFailResultReason::ShuffleLimit);
}

TEST_F(ShuffleTest, TheBoosterRearrangesAThreeColorBoard) {
  Play(Stripes("RGB"));
  Wait(3);
  Settle();
  // The striped board is dead and shuffles by itself first, so the state to compare with is taken
  // only after that has ended.
  const auto before = Board();
  UseBooster();
  EXPECT_TRUE(GameMain::main->didBoosterShuffle);
  EXPECT_NE(Board(), before);
  EXPECT_EQ(Score(), 0);
  EXPECT_TRUE(IsBoardReady());
}

TEST_F(ShuffleTest, TheBoosterPutsBackABoardThatItCannotImprove) {
  Play(LevelBuilder({"C R G B Y O P"}));  // Only the candy can move.
  UseBooster();
  EXPECT_FALSE(GameMain::main->didBoosterShuffle);
  EXPECT_THAT(Board(), testing::ElementsAre("C R G B Y O P"));
  EXPECT_TRUE(IsBoardReady());
}

}  // namespace
}  // namespace trellway
