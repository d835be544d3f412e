/*
 * Checks how the text fields of a board record become a MapBoardData and are written back. Fixed
 * records cover exact copies, defaults and malformed fields, while randomly drawn boards go
 * through a write and a read to show that no layer is lost. The last tests edit boards directly:
 * placing chips, adding and removing moving or rotating groups, and asking which cells trigger a
 * group. A board has 81 cells in rows of nine, so cell (x, y) has index x + 9 * y.
 */
#include <nlohmann/json.hpp>

#include "level/level_test.h"

namespace trellway {
namespace {

using Record = PacketGameMapData;
using BoardRecord = LevelTest;

// Fills a board text up to 81 cells with "R", because the writer puts out every cell and an exact
// comparison needs them all. The commas plus one give the cells already there: "R:G,R:G,R:GS,R:GS"
// has three commas, so 77 cells are added.
std::string Cells(std::string first) {
  for (auto count = std::ranges::count(first, ',') + 1; count < 81; ++count) first += ",R";
  return first;
}

TEST_F(BoardRecord, AFullRecordIsReadAndWrittenBackExactly) {
  const nlohmann::json json = {{"gid", 3},
                               {"mid", 2},
                               {"board_data", Cells("R:G,R:G,R:GS,R:GS")},
                               {"drop", "10=N1:0:0:N2B:0:0:N0W,,GS|30=N1-50:N0R-100"},
                               {"drop_block_prob", "10,0,30,0,-5,60"},
                               {"map_param", "Tutorial:3,4,5,6"},
                               {"moving", "2522:31,8171:23"},
                               {"road", "04:85"},
                               {"rotation", "44:3C,76:2R"}};
  const MapBoardData board(json.get<Record>());
  EXPECT_EQ(nlohmann::json(Record(3, 2, GoalTarget::Score, board)), json);

  // A plain drop list is indexed by place in the text: N2B is the fourth entry of cell (1, 0),
  // hence 3.
  EXPECT_EQ(board.dicGeneratorDropBlock.at({1, 0}).dropBlocks[3], MapDataDropBlock(ChipType::SimpleBomb, 2));
  // A special drop table is indexed by kind instead: N0R sits at 26 although it is the second
  // entry in the text.
  EXPECT_EQ(board.dicGeneratorSpecialDropBlock.at({3, 0}).dropBlocks[26],
            MapDataDropProbBlock(ChipType::ChamelonChip, 0, 100));
  // In "04:85" the digits before the colon are the x and y of the entry, here (0, 4), and those
  // after it are the exit (8, 5).
  EXPECT_THAT((std::array{board.gateEnterX, board.gateEnterY, board.tutorial1X, board.tutorial2Y}),
              testing::ElementsAre(0, 4, 3, 6));
  EXPECT_TRUE(board.IsExitPosition(8, 5));
  EXPECT_TRUE(board.listRotationSlot[0].isClockwork && !board.listRotationSlot[0].isGrid &&
              board.listRotationSlot[1].isGrid);
}

TEST_F(BoardRecord, DropTextKeepsItsOddCommasAndComesInCellOrder) {
  // Each case has the cells, the drop text and the text written back. Short lists are filled with
  // zeros to seven entries, an entry whose chance is no number ("N1-x") is dropped, and special
  // entries come out in order of kind. Cell (1, 0) is written before (0, 1), as rows go first. In
  // the last case no list fits a generator of its own sort, so nothing is kept, and even the
  // nonsense for cell (5, 5) raises no error.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"R:G", "00=N1", "00=N1:0:0:0:0:0:0,"},
      {"R:GS,R:GS", "GS|10=N0W-5:N1-x:N2-7", ",GS|10=N2-7:N0W-5"},
      {"R,R:G,R,R,R,R,R,R,R,R:G", "01=N2,10=N1", "10=N1:0:0:0:0:0:0,01=N2:0:0:0:0:0:0,"},
      {"R:G,R:GS", "10=N1,GS|00=N1-5,55=a:b:c:d:e:f:g:h,00=", ""},
  };
  for (const auto& [cells, drop, written] : cases) {
    Record record;
    record.board_data = cells;
    record.drop = drop;
    EXPECT_EQ(Record(1, 1, GoalTarget::Score, MapBoardData(record)).drop, written) << drop;
  }
}

TEST_F(BoardRecord, AbsentFieldsLeaveTheDefaults) {
  // Null, "NULL" and an empty text all count as absent, and so does a Tutorial entry with three
  // numbers instead of four. The road "-1-1:-1-1" is how a board without a road is written. The
  // gid may come as text.
  const auto record =
      nlohmann::json::parse(
          R"({"gid":"4","mid":1,"drop":null,"moving":"NULL","rotation":"","road":"-1-1:-1-1","map_param":"Other/Tutorial:3,4,4"})")
          .get<Record>();
  const Record written(record.gid, record.mid, GoalTarget::Score, MapBoardData(record));
  EXPECT_EQ(written, Record(4, 1, GoalTarget::Score, MapBoardData()));
  EXPECT_EQ(written.road, "-1-1:-1-1");
  // A number that cannot be read becomes 0, and places the text does not reach keep their
  // defaults: "5,1x" sets only the first two.
  EXPECT_THAT(BoardWith(&Record::drop_block_prob, "5,1x").dropBlockProb, testing::ElementsAre(5, 0, 25, 25, 0, 0));
}

TEST_F(BoardRecord, AMalformedFieldIsReportedByName) {
  // Every text here must be refused. Coordinates run from 0 to 8, so "04:94" leaves the board.
  // "-5,0,0,0" fails because the two weights left out default to 0 and no positive weight remains,
  // while the two largest ints have a sum that overflows an int.
  const std::map<std::string, std::vector<std::string>> cases = {
      {"board_data", {Cells("R") + ",R"}},
      {"road", {"04", "0:84", "04:", "04:94"}},
      {"moving", {"252:31", "2522", "2522:3", "2922:11", "2592:11"}},
      {"rotation", {"4:3C", "44:3", "94:1C"}},
      {"drop_block_prob", {"1,1,1,1,1,1,1", "0,0,0,0,0,0", "-5,0,0,0", "2147483647,2147483647"}},
      {"drop",
       {"00=0:0:0:0:0:0:0:0", "00N1", "GS|1", "GS|10=N7-5", "GS|10=N1", "GS|10=N1-2147483647", "GS|10=N1-99999999999",
        "00=N7", "00=0:N9", "00=N7H", "00=N"}},
      {"map_param", {"Tutorial:3,4,4,9", "Tutorial:-2,4,4,4"}},
  };
  for (const auto& [field, texts] : cases) {
    for (const std::string& text : texts) {
      // Cell (0, 0) has a plain generator and (1, 0) a special one, so the faulty drop texts reach
      // a generator that reads them. A list for any other cell would be ignored.
      nlohmann::json json = {{"gid", 7}, {"mid", 2}, {"board_data", "R:G,R:GS"}};
      json[field] = text;
      EXPECT_THAT([&] { MapBoardData{json.get<Record>()}; },
                  testing::ThrowsMessage<LevelFormatError>(testing::StartsWith("Level 7, board 2, " + field + ": ")))
          << text;
    }
  }
}

bool Sometimes() { return Random::Range(0, 4) == 0; }

// The callers count on Range leaving out its upper bound, so last + 1 lets last itself be drawn.
// Zero stands for a layer that is left unset.
int SometimesUpTo(int last) { return Sometimes() ? Random::Range(1, last + 1) : 0; }

void DrawContent(MapBoardData& board, int x, int y) {
  const auto block = static_cast<IBlockType>(SometimesUpTo(static_cast<int>(IBlockType::NumberChocolate_6)));
  // Blocks without a code cannot survive a write, so a chip is drawn in their place. The jail also
  // comes this way because it lies over a chip instead of replacing it.
  if (block == IBlockType::ChocolateJail || MapData::GetBlockJsonFormat(block).empty()) {
    board.SetChip(x, y, static_cast<ChipType>(Random::Range(0, 16)), Random::Range(1, 7));
    if (Sometimes()) board.SetBlock(x, y, IBlockType::ChocolateJail);
    return;
  }
  board.SetBlock(x, y, block);
  // The reader refuses an order of 0, so a number chocolate must be given one from 1 up.
  if (MapData::IsNumberChocolate(block)) board.inOrder(x, y) = Random::Range(1, MapData::MaxChocolateOrder + 1);
  if (block == IBlockType::PastryBag) board.param1(x, y) = SometimesUpTo(20), board.param2(x, y) = SometimesUpTo(20);
}

void DrawGenerator(MapBoardData& board, BoardPosition cell) {
  const int code = Random::Range(0, MapData::MaxDropProbList);
  const std::string_view name = MapDataGeneratorSpecialDrop::blockListNames[code];
  // Only four of the twelve draws do something, so about two cells in three get no generator.
  switch (Random::Range(0, 12)) {
    case 0:
      return board.AddGeneratorDropList(cell);
    case 1:
      return board.AddGeneratorSpecialDropList(cell);
    case 2:
      return board.SetGeneratorDropBlock(cell, Random::Range(0, MapData::MaxDropList), name);
    case 3:
      // The code and the name must belong together, since the table is indexed by kind. In the
      // plain list above, the index is just a place and may be drawn freely.
      return board.SetGeneratorSpecialDropBlock(cell, code, name, Random::Range(1, 100));
  }
}

using Board = MapBoardData;
// Members that hold a yes or no for each cell, as pointers, so that the same list serves to draw
// them and to compare them.
constexpr std::array kFlags = {&Board::jellyTile, &Board::milkTile, &Board::dropLock, &Board::safeObsSlot,
                               &Board::wallsH,    &Board::wallsV,   &Board::yarn,     &Board::bringDownGenerator};

void DrawCell(MapBoardData& board, int x, int y) {
  DrawContent(board, x, y);
  DrawGenerator(board, {x, y});
  for (auto flag : kFlags) (board.*flag)(x, y) = Sometimes();
  // A cell's text keeps only one of the two bring-down marks: "R:BDE:BDS" reads as "R:BDS".
  // Drawing both would make the comparison fail.
  board.bringDownGoal(x, y) = !board.bringDownGenerator(x, y) && Sometimes();
  board.dropDirection(x, y) = static_cast<DropDirection>(SometimesUpTo(3));
  board.rescueGinerManSize(x, y) = static_cast<RescueGingerManSize>(SometimesUpTo(8));
  board.rockCandyTile(x, y) = SometimesUpTo(2);
  board.tunnel(x, y) = SometimesUpTo(9);
  board.ribbon(x, y) = SometimesUpTo(99);
  // A knot is written inside the ribbon's token, as in RBN07.3, so one without a ribbon would be
  // lost. The same holds for the cloth button with the yarn and for the rail image with the rail.
  if (board.ribbon(x, y) > 0) board.knot(x, y) = SometimesUpTo(9);
  if (board.yarn(x, y)) board.clothButton(x, y) = SometimesUpTo(MapData::MaxClothButtonLevel);
  if (Sometimes()) board.SetRailNextPosition(x, y, Random::Range(0, 9), Random::Range(0, 9));
  if (board.rail(x, y)) board.railImage(x, y) = SometimesUpTo(99);
}

// The layers that a write must carry, apart from those in kFlags. The tuple holds references, so
// the board has to outlive it.
auto CarriedLayers(const Board& b) {
  return std::tie(b.slots, b.chips, b.powerUps, b.blocks, b.inOrder, b.param1, b.param2, b.bringDownGoal,
                  b.dropDirection, b.rescueGinerManSize, b.rockCandyTile, b.tunnel, b.ribbon, b.knot, b.clothButton,
                  b.rail, b.railImage, b.dicRailNextPosition, b.dicGeneratorDropBlock, b.dicGeneratorSpecialDropBlock);
}

TEST_F(BoardRecord, GeneratedBoardsSurviveAWriteAndARead) {
  for (int round = 0; round < 200; ++round) {
    MapBoardData board;
    for (int index = 0; index < 81; ++index) {
      board.slots(index % 9, index / 9) = !Sometimes();
      // Holes keep their defaults, because a hole is written as a bare "0" and loses any layers it
      // has.
      if (board.slots(index % 9, index / 9)) DrawCell(board, index % 9, index / 9);
    }
    // The mode matters: in Score the bring-down goals are not written and would be missing from
    // the board that is read.
    const Record record(1, 1, GoalTarget::BringDown, board);
    const MapBoardData read(record);
    ASSERT_TRUE(CarriedLayers(read) == CarriedLayers(board)) << record.board_data << '\n' << record.drop;
    for (auto flag : kFlags) ASSERT_TRUE(read.*flag == board.*flag) << record.board_data;
  }
}

TEST_F(BoardRecord, PlacingAChipRemovesOnlyAStandaloneBlock) {
  // A block that fills its cell, such as O2.1, gives way to the chip, while the jail O1 stays on
  // top of it. The kinds None and Empty are written without the colour 3 that is passed in.
  const std::tuple<const char*, ChipType, const char*> cases[] = {
      {"O2.1", ChipType::HBomb, "N3H"},      {"N1:O1", ChipType::SimpleChip, "N3:O1"},
      {"N1V", ChipType::None, "R"},          {"N1V", ChipType::Empty, "E"},
      {"N1V", ChipType::OreoCracker, "N0O"}, {"N1V:O4", ChipType::CrossBomb, "N1V"}};
  for (const auto& [before, chip, after] : cases) {
    MapBoardData board = BoardOfCells(before);
    board.SetChip(0, 0, chip, 3);
    EXPECT_EQ(board.GetSlotInfoJsonFormat(0, 0, GoalTarget::Score), after) << before;
  }
}

TEST_F(BoardRecord, ACellStartsAtMostOneGroupOfEachKind) {
  MapBoardData board;
  board.AddMovingSlot(2, 5, MovingDirection::Down, 2, 1, 3);
  // Cell (2, 5) already starts a moving group, so this one is ignored; the second rotation at (4,
  // 4) is ignored likewise. The text gives start, end and size: going down 3 from (2, 5) ends at
  // (2, 2), hence "2522:21".
  board.AddMovingSlot(2, 5, MovingDirection::Up, 1, 1, 1);
  board.AddMovingSlot(6, 1, MovingDirection::Left, 1, 1, 2);
  board.AddRotationSlot(false, 4, 4, 3, true);
  board.AddRotationSlot(true, 4, 4, 2, false);
  EXPECT_EQ(board.GetMovingJsonFormat(), "2522:21,6141:11");
  EXPECT_EQ(board.GetRotaitonJsonFormat(), "44:3C");

  // A group is found by the cell it starts from, and (2, 2) is only where the first one ends.
  EXPECT_FALSE(board.RemoveMovingSlot(2, 2));
  EXPECT_TRUE(board.RemoveMovingSlot(2, 5) && board.RemoveRotationSlot(4, 4));
  EXPECT_EQ(board.GetMovingJsonFormat() + board.GetRotaitonJsonFormat(), "6141:11");
}

// The cells whose crush triggers the group, as "xy" texts.
std::string TriggeringCells(MapDataSlotGroup& group) {
  std::string cells;
  for (int index = 0; index < 81; ++index) {
    group.TurnStartGamePlay();
    group.CheckTriggerCrushSlot(index / 9, index % 9);
    // A later crush outside the group must not take back a trigger that has already been set.
    group.CheckTriggerCrushSlot(-1, -1);
    if (group.IsTriggerOnGamePlay()) cells += fmt::format("{}{} ", index / 9, index % 9);
  }
  return cells;
}

TEST_F(BoardRecord, AGroupIsTriggeredInsideItsCurrentArea) {
  // The group is 2 by 2 and moves from (2, 5) to (2, 2). Its area extends right and down from its
  // current cell: x 2 to 3 with y 1 to 2 at the end, and y 4 to 5 at the start. InitForGamePlay
  // puts it back at the start.
  MapDataMovingSlot moving(2, 5, 2, 2, 2, 2);
  moving.MoveEndGamePlay();
  EXPECT_EQ(TriggeringCells(moving), "21 22 31 32 ");
  moving.InitForGamePlay();
  EXPECT_EQ(TriggeringCells(moving), "24 25 34 35 ");

  MapBoardData board = BoardWith(&Record::rotation, "44:3C,44:2R");
  // Size 3 reaches one cell to each side of (4, 4). Size 2 has no middle cell and covers 3 to 4
  // both ways.
  EXPECT_EQ(TriggeringCells(board.listRotationSlot[0]), "33 34 35 43 44 45 53 54 55 ");
  EXPECT_EQ(TriggeringCells(board.listRotationSlot[1]), "33 34 43 44 ");
}

}  // namespace
}  // namespace trellway
