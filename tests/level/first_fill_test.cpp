/*
 * Tests how a board is made ready for play: weights become pick lists, open cells get their first
 * chips, and later boards are laid out for digging. InitForGamePlay has to run before any draw,
 * since it builds the lists that are drawn from. Colours count from 1 in a stored board but from 0
 * in play, so N5 ends up as 4, and -1 marks a cell without a chip.
 */
#include "level/level_test.h"

namespace trellway {
namespace {

using FirstFill = LevelTest;

MapBoardData Filled(MapBoardData board) {
  board.InitForGamePlay();
  board.FirstChipGeneration();
  return board;
}

// Finds three equal chips in a line or four in a square. Looking only right and down is enough,
// because every such group has a leftmost or lowest-index cell from which the rest is reached.
bool HasMatch(const MapBoardData& board) {
  for (int index = 0; index < 81; ++index) {
    const int x = index % 9;
    const int y = index / 9;
    const auto same = [&](int dx, int dy) {
      return board.Contains(x + dx, y + dy) && board.chips(x + dx, y + dy) == board.chips(x, y);
    };
    if ((same(1, 0) && same(2, 0)) || (same(0, 1) && same(0, 2)) || (same(1, 0) && same(0, 1) && same(1, 1)))
      return true;
  }
  return false;
}

TEST_F(FirstFill, DrawsOnlyColoursInPlayAndFormsNoMatchWithFixedChips) {
  for (int round = 0; round < 100; ++round) {
    MapBoardData board;
    // Colour 2 has a negative weight and so is out of play, which leaves five colours.
    board.dropBlockProb = {10, 10, -3, 10, 10, 10};
    // The fixed chips nearly form matches: (4, 4), (5, 4) and (4, 5) lack only (5, 5) for a
    // square, and (7, 1) with (7, 2) lacks one chip at either end. The fill must avoid colour 0
    // there, since a stored 1 becomes 0.
    for (BoardPosition fixed : {BoardPosition(4, 4), {5, 4}, {4, 5}, {7, 1}, {7, 2}, {1, 7}, {2, 7}, {2, 6}})
      board.chips[fixed] = 1;
    board = Filled(board);
    ASSERT_FALSE(HasMatch(board));
    ASSERT_EQ(board.chipCount, 5);
    for (int index = 0; index < 81; ++index)
      ASSERT_THAT(board.chips(index % 9, index / 9), testing::AnyOf(0, 1, 3, 4, 5));
  }
}

TEST_F(FirstFill, EndsWithOneColourAndGivesEachKindOfCellItsChip) {
  MapBoardData board = BoardOfCells("0,E,N3:O2.1,E:O1,N6:O1,O13.4:1,O13.4:2,O13.0:1,N5");
  // With a single colour in play each random draw gives 2, so the row can be predicted. Matches
  // cannot be avoided either, and the fill must still come to an end.
  board.dropBlockProb = {0, 0, 1, 0, 0, 0};
  board = Filled(board);
  std::vector<int> row;
  for (int x = 0; x < 9; ++x) row.push_back(board.chips(x, 0));
  // Holes, empty cells and filled-up cells have -1, but a jail over an empty cell gets a drawn
  // chip. O13.4 shows its own colour, 3 in play, only at order 1; at order 2 it has none yet.
  // O13.0 has no colour of its own and draws one.
  EXPECT_THAT(row, testing::ElementsAre(-1, -1, -1, 2, 5, 3, -1, 2, 4));
  EXPECT_EQ(board.GetRandomChipExceptOneColor(2), 2);
}

TEST_F(FirstFill, PickListsFollowTheWeights) {
  MapData::main->dropBringDownProb = {1, 0, 2};
  MapBoardData board;
  board.dropBlockProb = {3, 0, 0, 0, 1, 0};
  board.InitForGamePlay();
  // Each colour stands in the list as often as its weight says, so an even pick follows the
  // weights: 3 and 1 give three zeros and one 4.
  EXPECT_THAT(board.dropRandomChipColor, testing::ElementsAre(0, 0, 0, 4));
  EXPECT_THAT(MapData::main->dropRandomBringDown, testing::ElementsAre(0, 2, 2));
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(board.GetRandomChipExceptOneColor(0), 4);

  board.dropBlockProb = {};
  // With no weight left there is nothing to draw, and this is reported before play begins.
  EXPECT_THROW(board.InitForGamePlay(), LevelFormatError);
}

TEST_F(FirstFill, TheEndBonusAddsAColourThatIsNotInPlay) {
  MapBoardData board;
  board.dropBlockProb = {1, 1, 1, 0, 1, 1};
  board.InitForGamePlay();
  for (int id : {0, 2, 3}) board.SetGeneratorSpecialDropBlock({0, 8}, id, fmt::format("N{}", id + 1), 5);
  for (int id : {4, 5}) board.SetGeneratorSpecialDropBlock({1, 8}, 6 + id, fmt::format("N{}H", id + 1), 5);
  GeneratorSpecialDropTables tables = board.dicGeneratorSpecialDropBlock;

  // The second pass must change nothing further. Five colours of weight 1 plus twenty entries of
  // the missing colour 3 make 25. Both tables end with a total of 30 that lies wholly on N2,
  // although they began with 15 and 10.
  for (int time = 0; time < 2; ++time) {
    board.AddChipTypeInRandomList(tables);
    EXPECT_EQ(board.dropRandomChipColor.size(), 25u);
    EXPECT_EQ(std::ranges::count(board.dropRandomChipColor, 3), 20);
    for (const auto& [cell, table] : tables) {
      EXPECT_EQ(table.totalProb, 30);
      EXPECT_EQ(table.dropBlocks[1], MapDataDropProbBlock(ChipType::SimpleChip, 2, 30));
    }
  }
}

TEST_F(FirstFill, DiggingScrollsInTheLaterBoardsInOrder) {
  struct Case {
    int direction;
    BoardPosition size;
    BoardPosition entering;  // A cell of the line where new cells come in.
  };
  for (const Case& dig :
       {Case{1, {9, 18}, {2, 0}}, Case{2, {9, 18}, {2, 8}}, Case{3, {18, 9}, {0, 2}}, Case{4, {18, 9}, {8, 2}}}) {
    SCOPED_TRACE(dig.direction);
    MapData& level = *MapData::main;
    level.Reset();
    level.target = GoalTarget::Digging;
    level.diggingScrollDirection = dig.direction;
    level.AddNewSubMap();
    level.AddNewSubMap();
    // A board scrolls in by its far edge first and ends up exactly where the first one was.
    const BoardPosition delta = level.GetDiggingDirectionXYDelta();
    // Eight steps along delta lead from the entering line to the opposite edge: a delta of (0, 1)
    // takes (2, 0) to (2, 8).
    level.listBoardData[1]->chips(dig.entering.x + 8 * delta.x, dig.entering.y + 8 * delta.y) = 5;
    level.listBoardData[2]->slots[dig.entering] = false;
    level.CurrentMapBoardData()->InitForGamePlay();

    // The two later boards bring nine lines each, which makes 18 along the scroll and 9 across.
    EXPECT_EQ(BoardPosition(level.widthDig, level.heightDig), dig.size);
    EXPECT_TRUE(level.DigCheckLastLine(dig.entering.x, dig.entering.y) && !level.DigCheckLastLine(4, 4));
    level.currentLineDataIndex = 1;
    const BoardPosition first = level.TransformXYConsiderCurrentLineDataIndex(dig.entering.x, dig.entering.y);
    EXPECT_EQ(level.CurrentMapBoardData()->GetChipDig(first.x, first.y), 5);
    level.currentLineDataIndex = 18;
    EXPECT_EQ(level.blocksDig[level.TransformXYConsiderCurrentLineDataIndex(dig.entering.x, dig.entering.y)],
              IBlockType::DiggingBlank);
    // A position just past the width is outside the dig area and reads as 0.
    EXPECT_EQ(level.CurrentMapBoardData()->GetChipDig(dig.size.x, 0), 0);
  }
}

}  // namespace
}  // namespace trellway
