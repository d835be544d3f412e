/*
 * Lets the bot play whole levels that mix random candies with blocks, to check that they reach an
 * end. The first test gives it several modes and expects wins. The second crowds rails, a turning
 * square, a sliding group and many blocks onto one board, expects a loss, and then restarts the
 * level at different moments.
 */
#include "play/obstacles/obstacle_test.h"

namespace trellway {
namespace {

using FullBoardTest = ObstacleTest;

LevelBuilder WithRow(LevelBuilder level, int y, std::string_view cell, int step = 1) {
  // The level came in by value, so the caller's builder stays as it was. On a board nine cells
  // wide, a step of 4 fills x = 0, 4 and 8, the three O4 cells that the crows level asks for.
  for (int x = 0; x < BoardManager::width; x += step) level.Cell(x, y, cell);
  return level;
}

TEST_F(FullBoardTest, TheBotWinsEveryModeThatRestsOnBlocks) {
  const LevelBuilder open = LevelBuilder::RandomBoard().Moves(60);
  const std::pair<const char*, LevelBuilder> levels[] = {
      {"milk",
       WithRow(open, 4, "?:B2").Cell(2, 1, "O5").Mode(GoalTarget::Trellway).Gates({4, 8}, {4, 0}).Goal("O5", 1)},
      {"gingerbread", LevelBuilder(open)
                          .Cell(3, 3, "?:B2:RB12")
                          .Cell(3, 2, "?:O1:B1")
                          .Mode(GoalTarget::RescueGingerMan)
                          .Goal("RB", 1)},
      {"digging", WithRow(WithRow(open, 1, "O8.H2"), 0, "O8.H1.C1").Mode(GoalTarget::Digging).Goal("O8", 6)},
      {"crackers", WithRow(WithRow(open, 8, "?:G:BDS"), 2, "?:BDE")
                       .Cell(0, 4, "O10")
                       .Cell(8, 5, "O10")
                       .Mode(GoalTarget::CollectCracker, "KeepShow:2,Prob:100/0/0")
                       .Goal("N0O", 2)},
      {"crows", WithRow(open, 3, "O4", 4).Cell(2, 5, "O7").Goal("O4", 3).Goal("O7", 1)},
      {"drinks", WithRow(open, 2, "O11.1.H2", 4).Goal("O11", 3)},
  };
  for (const auto& [name, level] : levels) {
    SCOPED_TRACE(name);
    Play(level);
    Game().Bot();
    EXPECT_EQ(CurrentResult(), PlayResult::Won);
  }
}

// The fixture checks the board whenever it is still.
TEST_F(FullBoardTest, EverythingAtOncePlaysToItsEndAndCanBeLeftAtAnyMoment) {
  const LevelBuilder level =
      LevelBuilder({"?^ ?^ ?^ ?^ ?^ ?^ ?^ ?^ ?^", "? ? ? N0R ? ? ? O7 ?",
                    "?:RAIL1601 ?:O1:RAIL2601 O4:RAIL7601 ? ? ? ? ?:RAIL8601 ?:RAIL0601", "? ? ? ? ? ? ? ? ?",
                    "? O6 ? ? ? ? O3.2 ? ?", "? ? O9 ? ? ? ? ? ?", "? O4 ? ? O13.1:1 ? O13.3:2 ? ?",
                    "E:YARN.2 E:YARN E:YARN.1 ? ? ? O8.H2.B1 ? O11.1.H2", "O12 ? O2.3 ?:B2 O9 ? ? # #"})
          .Rotating({1, 3}, 3)
          .Moving({4, 0}, {6, 0}, 3, 1)
          .Goal("N1", 999)
          .Moves(15);
  Play(level);
  Game().Bot();
  // With 999 asked for and 15 moves, the level is meant to run out of moves, so a loss shows that
  // it was played to its end.
  EXPECT_EQ(CurrentResult(), PlayResult::Lost);

  for (const double seconds : {0.5, 1.2, 2.0, 3.0}) {
    // Each round starts the level over whatever the previous wait left in progress.
    Game().StartLevel(1);
    Wait(seconds);
  }
  Play(level);
  EXPECT_TRUE(IsBoardReady());
}

}  // namespace
}  // namespace trellway
