// Building boards, faulty ones too, moving their cells and going on to the next.
#include "board/cells/wall.h"
#include "board_test.h"
#include "engine/draw/camera.h"
#include "engine/screen.h"
#include "level/level_limits.h"

namespace trellway {
namespace {

class LayoutTest : public BoardTest {
 protected:
  static void ExpectEveryCellOnScreen() {
    // Half a cell is measured between the first two columns, so positions without a cell must have
    // a place on the screen too. Such positions are then left out of the check, which looks at the
    // width only.
    const double halfCell = (CellOnScreen({1, 0}).x - CellOnScreen({0, 0}).x) / 2;
    for (const BoardPosition cell : kAllPositions) {
      if (!ViewOfCell(cell)) continue;
      const double x = CellOnScreen(cell).x;
      EXPECT_TRUE(x - halfCell >= 0 && x + halfCell <= Screen::kPortrait.x) << cell.x << ", " << cell.y << ": " << x;
    }
  }
};

TEST_F(LayoutTest, TheFrameFollowsHolesAndLoneCells) {
  using enum BoardOutlineType;
  PlayCorner(LevelBuilder({"###R#", "RGB#G", "G#R##", "BRG##"}));
  // Corner (x, y) is the point where cells (x - 1, y - 1), (x, y - 1), (x - 1, y) and (x, y) meet,
  // so (3, 0) is the lower right corner of cell (2, 0). One cell around it gives a Round type,
  // three give an inner corner, and two that touch only there, as at (3, 3), a double one.
  const std::pair<BoardPosition, BoardOutlineType> corners[] = {
      {{0, 0}, RoundLB}, {{3, 0}, RoundRB}, {{0, 3}, RoundLT}, {{5, 3}, RoundRT}, {{1, 1}, LB},
      {{2, 1}, RB},      {{1, 2}, LT},      {{2, 2}, RT},      {{1, 0}, HB},      {{1, 3}, HT},
      {{0, 1}, VL},      {{3, 1}, VR},      {{3, 3}, LT_RB},   {{4, 3}, RT_LB},   {{7, 4}, Null},
  };
  for (const auto& [corner, type] : corners) {
    EXPECT_EQ(BoardManager::main->GetOutlineType(corner.x, corner.y), type) << corner.x << ", " << corner.y;
  }
}

TEST_F(LayoutTest, AJellyLevelIsPlayableWithOrWithoutOpeningJelly) {
  PlayCorner(LevelBuilder({"R R G R"}).Mode(GoalTarget::Jelly).Goal("J", 4));
  Swap({3, 0}, {2, 0});
  EXPECT_EQ(MovesLeft(), 19);
  EXPECT_FALSE(Cell(1, 0).jelly);

  PlayCorner(LevelBuilder({"R:J R G R"}).Mode(GoalTarget::Jelly).Goal("J", 4));
  Swap({3, 0}, {2, 0});
  EXPECT_TRUE(Cell(2, 0).jelly);
  EXPECT_FALSE(Cell(3, 0).jelly);
  // The match covers cells 0 to 2. Cell 0 had its jelly from the start, so only the two newly
  // covered cells count toward the goal.
  EXPECT_EQ(GameMain::main->countOfEachTargetCount[CollectBlockType::Jelly], 2);
}

TEST_F(LayoutTest, ARailEndsAtAMissingOrAnAlreadyWalkedCell) {
  // The lower rail runs into a loop that does not lead back to its start; the upper one runs into a hole.
  PlayCorner(LevelBuilder({"Y:RAIL12 # #", "# # #", "R:RAIL10 G:RAIL20 B:RAIL10"}));
  // The lower rail goes (0, 0), (1, 0), (2, 0) and back to (1, 0). That last link is kept, but a
  // walk along the rail has to stop there or it would never end.
  EXPECT_EQ(SlotAt(2, 0)->railNextSlot, SlotAt(1, 0));
  EXPECT_EQ(SlotAt(0, 2)->railNextSlot, nullptr);
  EXPECT_EQ(BoardManager::main->listRailStartSlot.size(), 2);
}

TEST_F(LayoutTest, MarksThatLieOffTheCellsAreSkipped) {
  // Both walls lack a cell on their far side, and the tutorial's second cell (3, 0) does not
  // exist. The RB piece in the same row is still made.
  PlayCorner(LevelBuilder({"R:WH G:RB24:B1 B:WV"}).Goal("RB", 1).Tutorial({2, 0}, {3, 0}).Rotating({0, 8}, 3));
  EXPECT_FALSE(BoardManager::main->enabledTutorialOutlineEffect);
  EXPECT_THAT(BoardManager::main->listWall, testing::IsEmpty());
  EXPECT_EQ(BoardManager::main->ObjRescueGingerMan.size(), 1);
}

TEST_F(LayoutTest, YarnPassesOverAnotherBlockAndLeavesItAlone) {
  PlayCorner(LevelBuilder({".:YARN.1 O2.1:YARN .:YARN.1"}));
  EXPECT_EQ(Cell(0, 0).block, "Yarn");
  EXPECT_EQ(Cell(1, 0).block, "Crunky_HP1");
  EXPECT_EQ(Cell(2, 0).block, "Yarn");
}

TEST_F(LayoutTest, AWallStaysBehindWhenItsCellMovesAndIsDroppedWithNoCellBesideIt) {
  PlayCorner(LevelBuilder({"R R G:WV R"}));
  BoardManager& board = *BoardManager::main;
  // A Ref can be asked whether its object still exists, which a plain pointer could not answer
  // once the wall is gone.
  const Ref<Object> wall = board.listWall.front()->Owner();
  const Vec3 wallPosition = wall->Position();
  EXPECT_DOUBLE_EQ(board.MoveSlot(2, 0, 2, 8, 0.2, Ease::Linear), 0.4);
  Wait(0.5);
  EXPECT_EQ(wall->Position(), wallPosition);
  // The wall goes only when the neighbours are worked out again; until this call it stands at its
  // old place.
  board.RefreshNearSlots();
  EXPECT_FALSE(wall);

  board.MoveSlot(2, 8, 2, 0, 0.2, Ease::Linear);
  Wait(0.5);
  board.RefreshNearSlots();
  Settle();
  // With the wall gone, the red at (3, 0) can move left again.
  EXPECT_EQ(GameMain::main->FindMoves().size(), 2);  // With the spare one.
}

TEST_F(LayoutTest, TheViewFollowsTheMilkToTheNextBoardWhichCanBePlayed) {
  LevelBuilder level = WithSpareMove(LevelBuilder({"RGBYRGBYR"}).Gates({0, 0}, {8, 0}));
  PlayCorner(level.NextBoard({"RRGR#B"}).Gates({5, 0}, {8, 8}).Mode(GoalTarget::Trellway).Goal("N2", 9));
  // The row already joins both gates, so the first board is passed without a swap.
  ASSERT_TRUE(Game().WaitUntil([] { return BoardManager::main->CurrentMapIndex == 1 && IsBoardReady(); }, 30));

  EXPECT_EQ(Vec2(Camera::Main()->Owner()->Position()), Vec2(0, -680));
  EXPECT_EQ(Vec2(GameMain::main->GameEffectCamera->Owner()->Position()), Vec2(0, -680));
  Swap({3, 0}, {2, 0});
  ExpectCorner({". . . G"});
}

TEST_F(LayoutTest, EveryCellOfABoardThatLeansToOneSideIsOnTheScreen) {
  // Both boards have an odd number of empty columns more on one side, so they stand half a cell off the middle.
  const std::vector<LevelBuilder::Rows> boards = {
      {"#####RRGR", "#########", "#########", "#BY######", "#YB######", "#########", "#########", "#########",
       "#########"},
      {"RRGR#####", "#########", "#########", "######BY#", "######YB#", "#########", "#########", "#########",
       "#########"},
  };
  for (const auto& rows : boards) {
    // The cells span columns 1 to 8 on the first board and 0 to 7 on the second. RRGR holds a move
    // of its own, so neither needs the spare one.
    Play(LevelBuilder(rows).Goal("N1", 9));
    ExpectEveryCellOnScreen();
  }
}

TEST_F(LayoutTest, EachSubBoardIsFramedForItsOwnShape) {
  // The first board leans to the right, and stands half a cell to the left; the next fills the whole grid.
  const std::string randomRow(LevelLimits::MaxWidth, '?');
  const LevelBuilder::Rows full(LevelLimits::MaxHeight, randomRow);
  Play(LevelBuilder({"#RGBYRGBY"}).Gates({1, 0}, {8, 0}).NextBoard(full).Mode(GoalTarget::Trellway).Goal("N4", 9));
  ASSERT_TRUE(Game().WaitUntil([] { return BoardManager::main->CurrentMapIndex == 1 && IsBoardReady(); }, 30));
  const Vec2 firstColumn = CellOnScreen({0, 4});
  ExpectEveryCellOnScreen();

  Play(LevelBuilder(full).Goal("N4", 9));
  // The same full board is played second and then first. If the half-cell shift of the leaning
  // board stayed on, the two places would differ by that much.
  EXPECT_LT(glm::distance(firstColumn, CellOnScreen({0, 4})), 1e-6) << "where it would stand as the first board";
}

}  // namespace
}  // namespace trellway
