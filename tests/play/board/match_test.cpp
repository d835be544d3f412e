// What each shape of match crushes, makes and scores.
#include "board_test.h"
#include "chips/chip.h"

namespace trellway {
namespace {

using MatchTest = BoardTest;

TEST_F(MatchTest, EachShapeLeavesItsSpecialWhereTheChipWasMovedTo) {
  struct Case {
    const char* shape;
    Rows rows;
    BoardPosition from;
    BoardPosition to;
    std::string special;
    int score;
  };
  // Four chips give 180, five give 280 whether in a line, an L or a T, and each further chip of a
  // crossing adds 20, so seven give 320.
  const Case cases[] = {
      {"four across", {"##R#", "RRGR"}, {2, 1}, {2, 0}, "N1V", 180},
      {"four down", {"R#", "GR", "R#", "R#"}, {1, 2}, {0, 2}, "N1H", 180},
      {"L", {"R##", "R##", "GRR", "R##"}, {0, 0}, {0, 1}, "N1B", 280},
      {"T", {"#R#", "RGR", "#R#", "#R#"}, {1, 3}, {1, 2}, "N1B", 280},
      {"four crossing three", {"#R##", "RGRR", "#R##", "#R##"}, {1, 3}, {1, 2}, "N1B", 300},
      {"five", {"##R##", "RRGRR"}, {2, 1}, {2, 0}, "N0W", 280},
      {"five crossing three", {"##R##", "RRGRR", "##R##", "##R##"}, {2, 3}, {2, 2}, "N0W", 320},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.shape);
    PlayCorner(LevelBuilder(each.rows));
    Game().Swap(each.from, each.to);
    // Looks as soon as the score rises, since the special may fall once the board goes on: in
    // "four down" it is made at (0, 2), above two emptied cells.
    ASSERT_TRUE(Game().WaitUntil([] { return Score() > 0; }, 1));
    EXPECT_EQ(Cell(each.to.x, each.to.y).chip, each.special);

    Settle();
    std::vector<std::string> left;
    for (const Slot* cell : BoardManager::main->Cells()) {
      // Row 8 holds the spare move and is left out. Below it only the special and the green chip
      // that changed places may remain.
      if (cell->y < 8 && cell->GetChip()) left.push_back(Cell(cell->x, cell->y).chip);
    }
    EXPECT_THAT(left, testing::UnorderedElementsAre(each.special, "N4"));
    EXPECT_EQ(Score(), each.score);
    EXPECT_EQ(MovesLeft(), 19);
  }
}

TEST_F(MatchTest, ThreeAreCrushedEvenThroughAWall) {
  PlayCorner(LevelBuilder({"R:WV R G R"}));
  Swap({3, 0}, {2, 0});
  ExpectCorner({". . . G"});
  EXPECT_EQ(Score(), 60);
}

TEST_F(MatchTest, TheStrongerOfTwoMatchesComesFirstAndTheSecondScoresDouble) {
  // The green three is found first, in the leftmost column.
  PlayCorner(LevelBuilder({"GGR##", "#RGRR"}));
  Game().Swap({2, 1}, {2, 0});
  ASSERT_TRUE(Game().WaitUntil([] { return Score() > 0; }, 1));
  EXPECT_EQ(Score(), 180);
  // The swap makes four reds in row 0 and three greens in row 1. One step is enough for the second
  // match, worth 60 doubled.
  Game().Step();
  EXPECT_EQ(Score(), 180 + 2 * 60);
}

TEST_F(MatchTest, ACascadeRaisesTheComboAndTheNextTurnStartsItAgain) {
  // The red moved to (0, 1) completes the left column. The blue above then falls from (0, 3) to
  // (0, 0) and lines up with the two blues there, for twice the points.
  PlayCorner(LevelBuilder({"B###", "R###", "GR##", "RBBY"}));
  Swap({1, 1}, {0, 1});
  EXPECT_EQ(Score(), 60 + 2 * 60);
  Swap({8, 8}, {7, 8});
  EXPECT_EQ(Score(), 60 + 2 * 60 + 60);
}

TEST_F(MatchTest, ASpecialInAMatchGoesOffInsteadOfMerging) {
  PlayCorner(LevelBuilder({"# # R # # #", "RH R G R B Y"}));
  Swap({2, 1}, {2, 0});
  // Neither of these chips belongs to the match, so it is the row bomb that clears them.
  EXPECT_EQ(Cell(4, 0).chip, "");
  EXPECT_EQ(Cell(5, 0).chip, "");
}

TEST_F(MatchTest, AJailTakesTheHitForItsChipAndShieldsTheBlockBesideIt) {
  // Reds line up from (1, 0) to (4, 0). The jail at (1, 0) is spent and its chip stays, so the
  // block at (0, 0) is not hit, while the one at (5, 0) is broken by the free red beside it.
  PlayCorner(LevelBuilder({"# # # R # #", "O2.1 R:O1 R G R O2.1"}));
  Swap({3, 1}, {3, 0});
  EXPECT_EQ(Cell(1, 0).chip, "N1");
  EXPECT_EQ(Cell(1, 0).block, "");
  EXPECT_NE(Cell(0, 0).block, "");
  EXPECT_EQ(Cell(5, 0).block, "");
}

TEST_F(MatchTest, AFailedSwapGoesBackAndCostsNoMove) {
  PlayCorner(LevelBuilder({"RR#", "RGR"}));  // A square is no match.
  const int events = GameMain::main->eventCount;
  Swap({2, 0}, {1, 0});
  ExpectCorner({"R R #", "R G R"});
  EXPECT_EQ(MovesLeft(), 20);
  EXPECT_GT(GameMain::main->eventCount, events);
}

TEST_F(MatchTest, APowerupThatCannotBeMadeLeavesTheChipAlone) {
  PlayCorner(LevelBuilder({"R # W"}));
  BoardManager& board = *BoardManager::main;
  const Chip* red = board.GetChip(0, 0);
  const Chip* rainbow = board.GetChip(2, 0);
  // On refusal AddPowerup hands back the chip that is already in the cell, not null, so comparing
  // pointers shows that nothing was replaced.
  EXPECT_EQ(board.AddPowerup(0, 0, Powerup::CrossBomb), red);
  EXPECT_EQ(board.AddPowerup(2, 0, Powerup::ColorHBomb), rainbow);  // It has no colour to pass on.
  Settle();
  ExpectCorner({"R # W"});
}

}  // namespace
}  // namespace trellway
