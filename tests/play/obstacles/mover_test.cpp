/*
 * Checks the parts of a board that move by themselves: rails, sliding groups and turning squares.
 * Groups and squares move once as the level begins, while rails wait for the first turn. Later a
 * turn or a booster advances rails, but a group or square moves when one of its own cells is hit.
 * The tests compare the drawing after each step, so falling and refilling are part of the expected
 * result.
 */
#include <functional>

#include "board/board_geometry.h"
#include "play/obstacles/obstacle_test.h"

namespace trellway {
namespace {

using MoverTest = ObstacleTest;

TEST_F(MoverTest, ARailLoopCarriesCandiesAndBlocksAfterATurnAndABoosterButNotAtTheStart) {
  Begin(LevelBuilder({"R:RAIL1001 O2.2:RAIL2001 G:RAIL3001 E:RAIL0001 # O2.3"}));
  ExpectCorner({"R X G ."});
  PassTurn();
  ExpectCorner({". R X G"});
  // The block hit here lies outside the loop, yet using the booster advances the rail just as a
  // turn does.
  Hammer(5, 0);
  ExpectCorner({"G . R X"});
  EXPECT_EQ(SlotAt(3, 0)->block->Owner()->LocalPosition(), Vec3{});
  EXPECT_TRUE(SlotAt(2, 0)->gravity);

  // The hit lands before the rail moves: the block drops from 2 levels to 1 at x = 3 and is then
  // carried round to x = 0.
  Hammer(3, 0);
  EXPECT_EQ(Cell(0, 0).hp, 1);
}

TEST_F(MoverTest, AJailTakesItsHoldAlongTheRail) {
  Begin(LevelBuilder({"R:O1:RAIL21 # O2.1:RAIL41 # Y:RAIL01", ". # . # #"}));
  // The jailed red goes to x = 2 and hangs there over an empty cell, because the jail came with
  // it. The yellow has none, so it reaches x = 0 and falls.
  PassTurn();
  ExpectCorner({". # R # X", "Y # . # #"});
}

TEST_F(MoverTest, OnlyClosedRailsMove) {
  // An open chain, a rail into a hole, and a spur that feeds a loop.
  Begin(LevelBuilder({"R:RAIL10 G:RAIL20 Y # O:RAIL44 # R:RAIL70 G:RAIL80 Y:RAIL70"}));
  PassTurn();
  // Only the loop between x = 7 and x = 8 has moved, trading its two candies. The red at x = 6
  // feeds that loop but is not part of it, so it stays.
  ExpectCorner({"R G Y # O # R Y G"});
}

TEST_F(MoverTest, AGroupMovesAtTheStartAndThenOnlyWhenCrushedInTakingAllWithIt) {
  Begin(LevelBuilder({"R:B2 O2.3 # # # O2.3"}).DropList(0, 0, "Y G").Moving({0, 0}, {1, 0}, 2, 1));
  ExpectCorner({"# R X"});
  PassTurn();
  Hammer(5, 0);
  ExpectCorner({"# R X"});

  // This hit is inside the group, so it slides back to x = 0. Its drop list has supplied the
  // yellow, and the rock has gone from 2 to 1.
  Hammer(1, 0);
  ExpectCorner({"Y X #"});
  EXPECT_EQ(Cell(0, 0).rock, 1);
  Hammer(0, 0);
  ExpectCorner({"# G X"});
  Hammer(2, 0);
  EXPECT_EQ(Cell(1, 0).hp, 2);
}

TEST_F(MoverTest, AGroupMayFollowAnotherIntoThePlaceItLeaves) {
  Begin(LevelBuilder({"R G # # #"}).Moving({1, 0}, {4, 0}, 1, 1).Moving({0, 0}, {1, 0}, 1, 1));
  ExpectCorner({"# R # # G"});
}

TEST_F(MoverTest, ASquareTurnsItsOwnWayAndIsBackAfterFourTurns) {
  const Rows start{"R G Y", "O O2.3 B", "P R:O1 G"};
  Begin(LevelBuilder(start).Rotating({1, 1}, 3));
  ExpectCorner({"P O R", "R X G", "G B Y"});
  EXPECT_EQ(Cell(0, 1).block, "ChocolateJail");
  EXPECT_EQ(SlotAt(0, 1)->block->Owner()->Rotation(), 0);
  PassTurn();
  ExpectCorner({"P O R", "R X G", "G B Y"});

  Begin(LevelBuilder({"R G Y", "O O12 B", "P R G"}).Rotating({1, 1}, 3, /*clockwise=*/false));
  ExpectCorner({"Y B G", "G X R", "R O P"});
  // The square turned once as the level began, so three hits complete the four turns. The hammer
  // does not remove the pocket in the centre, but the hit still counts as one on the square.
  for (int turn = 0; turn < 3; ++turn) Hammer(1, 1);
  ExpectCorner({"R G Y", "O X B", "P R G"});
}

TEST_F(MoverTest, InATurningSquareGeneratorsStayWhereTheLevelPutThem) {
  Begin(LevelBuilder({"R:G G", "Y O"}).DropList(0, 1, "B").Rotating({1, 1}, 2));
  ExpectCorner({"Y R", "O G"});
  Hammer(1, 1);  // The cell that began as the generator.
  ExpectCorner({"O .", "G Y"});
  // The orange at (0, 1) goes and the generator there drops a blue. The clockwise turn takes the
  // blue to (1, 1), from where it falls to (1, 0), and brings the green up from (0, 0) to (0, 1).
  Hammer(0, 1);
  EXPECT_EQ(Cell(0, 1).chip, "N4");
  EXPECT_EQ(Cell(1, 0).chip, "N5") << "the generator's blue, turned to the right and fallen";
}

TEST_F(MoverTest, TheBoardWaitsForTheLongestSlideOfUnequalGroups) {
  // The first group crosses the board; the second, one cell, is the last to start.
  const LevelBuilder level = WithSpareMove(LevelBuilder({"R # # # # # # # #", "# # # # # G # # #"}))
                                 .Moving({0, 1}, {8, 1}, 1, 1)
                                 .Moving({5, 0}, {6, 0}, 1, 1);
  // The level is started by hand because Begin would let the slides finish before they could be
  // watched.
  Game().LoadLevels(level.Json());
  Game().StartLevel(1);
  const auto isSliding = [] {
    return std::ranges::any_of(BoardManager::main->Cells(), [](const Slot* cell) {
      return glm::distance(cell->Owner()->LocalPosition(), CellOffset(cell->x, cell->y)) > 1e-5;
    });
  };
  bool sawSliding = false;
  bool tookAMoveInFlight = false;
  ASSERT_TRUE(Game().WaitUntil([&] {
    sawSliding = sawSliding || isSliding();
    tookAMoveInFlight = tookAMoveInFlight || (isSliding() && GameMain::main->CanIWait());
    return IsBoardReady();
  }));
  // Without this check, the next one would also pass if no slide had been seen.
  EXPECT_TRUE(sawSliding);
  EXPECT_FALSE(tookAMoveInFlight);
  ExpectCorner({"# # # # # # # # R", "# # # # # # G # #"});
}

TEST_F(MoverTest, ATunnelKeepsItsPlaceInATurningSquareAndGoesWithASlidingCell) {
  const auto expectTunnelAt = [](BoardPosition place) {
    const BoardManager& board = *BoardManager::main;
    for (const Slot* cell : board.Cells()) {
      SCOPED_TRACE(testing::Message() << cell->x << "," << cell->y);
      const bool isTunnel = board.boardData->tunnel[cell->Cell()] != 0;
      EXPECT_EQ(isTunnel, cell->Cell() == place);
      EXPECT_EQ(cell->wallMask[Side::TopLeft], isTunnel);
    }
    std::vector<Vec2> pictures;
    // Held in a std::function so that the lambda can call itself for the children.
    const std::function<void(const Object*)> look = [&](const Object* object) {
      if (object->Name().starts_with("Tunnel")) pictures.emplace_back(object->Position());
      for (const Object* child : object->Children()) look(child);
    };
    look(board.slotGroup.Get());
    EXPECT_THAT(pictures, testing::ElementsAre(Vec2(board.GetSlotPosition(place.x, place.y))));
  };
  // The square has turned once as the level began, and again on a turn.
  Begin(LevelBuilder({"R G Y", "O B P", "P R:TN3 G"}).Rotating({1, 1}, 3));
  expectTunnelAt({1, 0});
  Hammer(1, 1);
  expectTunnelAt({1, 0});

  Begin(LevelBuilder({"R:TN3 G # # #"}).Moving({0, 0}, {3, 0}, 2, 1));
  expectTunnelAt({3, 0});
}

TEST_F(MoverTest, BrokenGroupsStayWhereTheyAre) {
  const LevelBuilder board({"R G Y O", "G Y O R"});
  for (const LevelBuilder& level : {
           LevelBuilder(board).Moving({0, 1}, {0, 0}, 2, 2),  // Off the board.
           LevelBuilder(board).Moving({0, 1}, {0, 1}, 2, 2),
           LevelBuilder(board).Moving({0, 1}, {1, 1}, 2, 2),  // Onto fixed cells.
           LevelBuilder(board).Moving({0, 1}, {0, 4}, 2, 2).Moving({1, 1}, {1, 6}, 2, 2),
           LevelBuilder(board).Rotating({0, 0}, 3),
           LevelBuilder(board).Rotating({1, 1}, 2).Rotating({2, 1}, 2),
       }) {
    Begin(level);
    PassTurn();
    ExpectCorner({"R G Y O", "G Y O R"});
  }
}

TEST_F(MoverTest, TheScalePulseOfTheFirstPassMovesNothing) {
  OpenLobby();
  // The flag has to be set before the level starts, since that is when the square and the group
  // would otherwise make their first move.
  GameMain::onFirstAction = true;
  Begin(LevelBuilder({"R G # Y #", "Y O # G #"}).Rotating({1, 1}, 2).Moving({3, 1}, {4, 1}, 1, 2));
  Wait(1);
  Settle();
  ExpectCorner({"R G # Y #", "Y O # G #"});
}

}  // namespace
}  // namespace trellway
