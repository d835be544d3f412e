/*
 * Fixes the text format of a board cell, in which tokens joined by colons name a chip, a block or
 * a further layer. Most tests read a text with BoardOfCells and compare what GetSlotInfoJsonFormat
 * writes, or look into the layers themselves. Three outcomes are kept apart: a well-formed cell
 * comes back unchanged, an odd one settles into a regular form, and a broken one throws a
 * LevelFormatError that tells where it is.
 */
#include "level/level_test.h"
#include "shell/util/enum_name.h"

namespace trellway {
namespace {

// The mode decides whether BDE is written. BringDown, the default here, keeps it, so a cell with
// BDE can come back whole.
std::string Rewritten(std::string_view cell, GoalTarget mode = GoalTarget::BringDown) {
  return BoardOfCells(cell).GetSlotInfoJsonFormat(0, 0, mode);
}

TEST(CellFormat, WellFormedCellsAreWrittenBackExactly) {
  // The writer has one fixed order of tokens, so these texts must list theirs in that order to
  // match. The long last entry pins the order for most layers at once.
  for (const char* cell : {"0",
                           "R",
                           "E",
                           "N1",
                           "N6B",
                           "N2V",
                           "N0W",
                           "N0L",
                           "N0R",
                           "N0D",
                           "N0O",
                           "N2:O1",
                           "O13.4:2",
                           "O13.0:9",
                           "O6",
                           "O6:O6.3.0",
                           "O8.H0",
                           "R:GS",
                           "R:DL",
                           "R:DU",
                           "R:DDL",
                           "R:DLL",
                           "R:BDS",
                           "R:BDE",
                           "E:MK:WH:WV",
                           "R:RAIL34",
                           "R:RBN12",
                           "R:YARN",
                           "N3H:G:DRL:O1:RB24:B2:J:MK:BDS:RAIL3407:SAFE:TN2:RBN07.3:YARN.3:WH:WV"}) {
    EXPECT_EQ(Rewritten(cell), cell);
  }
}

TEST(CellFormat, OddCellsReadAsTheFormatPromises) {
  // Unknown tokens are skipped, so "X" leaves a plain R. A hole loses its layers, W loses its
  // colour, and a block that fills the cell displaces the chip ("N5:O2.3"). Tokens in another
  // order are sorted on writing: "R:WV:J:G" gives "R:G:J:WV". The two numbers of O6 count only in
  // a token after the first, so "O6.2.1" alone is just "O6".
  const std::pair<const char*, const char*> cases[] = {
      {"0:WH:J", "0"},
      {"X", "R"},
      {"N-1", "R"},
      {"N0", "R"},
      {"N1X", "N1"},
      {"N4W", "N0W"},
      {"N5:O2.3", "O2.3"},
      {"O4:O99", "R"},
      {"O1", "R:O1"},
      {"R:WV:J:G", "R:G:J:WV"},
      {"R:G:GS", "R:GS"},
      {"R:BDE:BDS", "R:BDS"},
      {"R:DD", "R"},
      {"R:DXL", "R:DDL"},
      {"R:DRLL", "R:DR"},
      {"R:RBNxx", "R"},
      {"R:RBN05:RBN-1", "R:RBN05"},
      {"R:RB33", "R"},
      {"R:Jam::GX:B3", "R:J"},
      {"O8.X2", "O8.H2"},
      {"O8.H1.T1", "O8.B1.T1"},
      {"O8.H2.Z", "O8.H2"},
      {"R:O6.2.1", "O6:O6.2.1"},
      {"O6.2.1", "O6"},
  };
  for (const auto& [cell, written] : cases) EXPECT_EQ(Rewritten(cell), written) << cell;
  // The same cell in two modes: Score leaves the goal out, CollectCracker writes it.
  EXPECT_EQ(Rewritten("R:BDE", GoalTarget::Score), "R");
  EXPECT_EQ(Rewritten("R:BDE", GoalTarget::CollectCracker), "R:BDE");
}

TEST(CellFormat, TokensLandInTheirOwnLayersAndCell) {
  // The first nine texts fill row 0, so the last three land in (0, 1), (1, 1) and (2, 1).
  const MapBoardData board =
      BoardOfCells("0,R,R,R,R,R,R,R,R,O13.4:2,N3H:G:DRL:RB24:B2:J:RAIL3407:TN5:RBN07.3:YARN.3:WH,O6:O6.3.2:DU:WV:BDE");
  EXPECT_FALSE(board.GetSlot(0, 0));
  EXPECT_EQ(board.blocks(0, 1), IBlockType::NumberChocolate_4);
  EXPECT_EQ(board.inOrder(0, 1), 2);

  const BoardPosition cell(1, 1);
  EXPECT_EQ(board.powerUps[cell], Powerup::ColorHBomb);
  EXPECT_EQ(board.dropDirection[cell], DropDirection::Right);
  EXPECT_EQ(board.rescueGinerManSize[cell], RescueGingerManSize::Size2x4);
  // The four digits of RAIL3407 are the next cell (3, 4) followed by the two-digit image 07.
  EXPECT_EQ(board.dicRailNextPosition.at(cell), BoardPosition(3, 4));
  // B2, RB24 and RBN07.3 look alike but must reach different layers: rock candy 2, the size 2x4
  // checked above, and ribbon 7 with knot 3.
  EXPECT_THAT((std::array{board.chips[cell], board.rockCandyTile[cell], board.railImage[cell], board.tunnel[cell],
                          board.ribbon[cell], board.knot[cell], board.clothButton[cell]}),
              testing::ElementsAre(3, 2, 7, 5, 7, 3, 3));
  EXPECT_TRUE(board.dropLock[cell] && board.jellyTile[cell] && board.rail[cell] && board.yarn[cell] &&
              board.wallsH[cell]);
  EXPECT_TRUE(board.dicGeneratorDropBlock.contains(cell));

  // O6.3.2 puts 3 in param1 and 2 in param2, in the order of the text.
  EXPECT_EQ(std::pair(board.param1(2, 1), board.param2(2, 1)), std::pair(3, 2));
  EXPECT_EQ(board.dropDirection(2, 1), DropDirection::Up);
  EXPECT_TRUE(board.wallsV(2, 1) && board.bringDownGoal(2, 1));
  EXPECT_TRUE(board.GetSlot(8, 8)) << "cells that the text leaves out stay slots";
}

TEST(CellFormat, BlockCodesNameTheStoredNumbers) {
  // Checked in both directions, so moving an enumerator shows up here. Within a family the numbers
  // follow from the code: O11 has three levels for each colour, starting at 51, so O11.6.H3 is 51
  // + 5 * 3 + 2 = 68.
  const std::pair<const char*, int> cases[] = {
      {"O1", 1},        {"O3.1", 3},      {"O3.6", 8},      {"O2.3", 11},     {"O5", 15},       {"O4", 16},
      {"O7", 17},       {"O6", 18},       {"O8.H3", 23},    {"O8.H1.C1", 24}, {"O8.H2.B1", 28}, {"O8.H1.B2", 30},
      {"O8.H3.B3", 35}, {"O9", 36},       {"O10", 39},      {"O12", 40},      {"O8.G1.T1", 42}, {"O8.S2.T1", 46},
      {"O8.B3.T1", 50}, {"O11.1.H1", 51}, {"O11.6.H3", 68}, {"O13.0", 69},    {"O13.6", 75},
  };
  for (const auto& [code, number] : cases) {
    EXPECT_EQ(static_cast<int>(MapData::GetBlockTypeFromString(code)), number) << code;
    EXPECT_EQ(MapData::GetBlockJsonFormat(static_cast<IBlockType>(number)), code);
  }
}

TEST(CellFormat, EveryBlockWritesACellThatCanBeRead) {
  using enum IBlockType;
  // These kinds have no text form. A cell that holds one is written as though the block were
  // absent, and its chip must still be there after reading.
  const std::set withoutCode = {FruitsBox, Mouse, MouseBlockEnd, Weed, Ribbon, GreenSlimeChild, DiggingBlank, Yarn};
  for (IBlockType block : EnumValues<IBlockType>()) {
    MapBoardData board;
    board.chips(0, 0) = 2;
    board.SetBlock(0, 0, block);
    // Without this the order would stay outside 1 to 9, and the reader would refuse the cell.
    if (MapData::IsNumberChocolate(block)) board.inOrder(0, 0) = 1;
    const MapBoardData read = BoardOfCells(board.GetBoardJsonFormat(GoalTarget::Score));
    EXPECT_EQ(read.blocks(0, 0), withoutCode.contains(block) ? None : block) << EnumName(block);
    if (withoutCode.contains(block)) EXPECT_EQ(read.chips(0, 0), 2) << EnumName(block);
  }
}

TEST(CellFormat, ChipAndGoalCodesMustMatchExactly) {
  EXPECT_EQ(MapData::GetChipTypeFromString("N6V"), ChipType::VBomb);
  EXPECT_EQ(MapData::GetChipTypeFromString("E"), ChipType::Empty);
  // This lookup is stricter than the cell reader, which takes "N1X" as N1 and "N4W" as N0W. Here a
  // bomb needs a colour, W must not have one, and extra letters spoil the code.
  for (const char* code : {"", "N", "N0", "N0B", "N7", "N1X", "N1W", "NxW", "N1HH"}) {
    EXPECT_EQ(MapData::GetChipTypeFromString(code), ChipType::None) << code;
  }
  using enum CollectBlockType;
  // Goals have a vocabulary of their own: "N0B" is no chip but is a valid goal, and "O8" and
  // "O8.1" are different goals. What matches nothing becomes Null and does not throw.
  const std::pair<const char*, CollectBlockType> goals[] = {{"N6", NormalPurple},
                                                            {"B2", RockCandy},
                                                            {"O8", DiggingCandy},
                                                            {"O8.1", DiggingTreasure_G1},
                                                            {"N0B", MakeSimpleBomb},
                                                            {"O11.6", CarbonatedDrink},
                                                            {"O13.0", NumberChocolate},
                                                            {"O2.4", Null},
                                                            {"", Null},
                                                            {"B B1", Null}};
  for (const auto& [code, kind] : goals) EXPECT_EQ(MapDataCollectBlock(code, 1).GetCollectBlockType(), kind) << code;
}

TEST(CellFormat, ABrokenCellIsReportedWithItsLevelFieldAndPlace) {
  // Missing parts and numbers out of range are errors, unlike the unknown tokens above. Ranges
  // matter because block numbers are consecutive: O3.6 is 8, so O3.7 would come out as 9, which
  // belongs to another kind.
  for (const std::string cell :
       {"", ":J", "N", "Nx", "N-1H", "R:D", "R:TN", "R:RBN1", "R:RAIL3", "R:RAIL39", "O2", "O2.x", "O8.", "O11.1",
        "O13.7", "O2.-9", "O11.2147483647.H1", "R:O6", "R:O6.1",
        // Numbers past their kinds, which would otherwise name some other thing.
        "N7", "N8H", "N9", "O2.0", "O2.4", "O3.0", "O3.7", "O8.H4", "O8.H0.C1", "O8.G0.T1", "O11.0.H1", "O11.7.H1",
        "O11.1.H4", "O11.1.H0", "E:YARN.4", "E:YARN.9", "O13.4", "O13.4:0", "O13.4:10", "O13.4:-1", "O13.4:J"}) {
    EXPECT_THAT(
        [&] { BoardOfCells("R,R,R,R,R,R,R,R,R,R,R," + cell); },
        testing::ThrowsMessage<LevelFormatError>(testing::StartsWith("Level 7, board 2, board_data: cell (2, 1): ")))
        << cell;
  }
}

}  // namespace
}  // namespace trellway
