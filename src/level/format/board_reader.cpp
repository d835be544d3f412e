// Reads a sub-board from its record.
#include <algorithm>

#include "level/format/cell_reader.h"
#include "level/format/field_text.h"
#include "level/format/packet_game_map_data.h"
#include "level/map_board_data.h"
#include "level/map_data.h"
#include "level/pick_list.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

// Fewer pieces than the limit are accepted. The limit bounds the indexes that callers derive from
// the pieces.
std::vector<std::string_view> SplitAtMost(std::string_view text, char separator, int limit, std::string_view what) {
  auto pieces = Split(text, separator);
  if (std::ssize(pieces) > limit) Malformed("more than {} {}", limit, what);
  return pieces;
}

// A two-character gate is a column and a row. Longer text leaves x and y as the board had them.
void ReadGate(std::string_view text, int& x, int& y) {
  if (text.size() > 2) return;  // A missing gate is written as "-1-1".
  const BoardPosition gate = OnBoard(CellAt(text, 0));
  x = gate.x;
  y = gate.y;
}

// 04:84
void ReadRoad(MapBoardData& board, std::string_view text) {
  // "04:84" enters at column 0, row 4 and leaves at column 8, row 4. The code below indexes both
  // parts, so it relies on Malformed not returning.
  const auto gates = Split(text, ':');
  if (gates.size() < 2) Malformed("\"{}\" lacks its exit", text);
  ReadGate(gates[0], board.gateEnterX, board.gateEnterY);
  ReadGate(gates[1], board.gateExitX, board.gateExitY);
}

// Cells run row by row from the bottom left: on a board 9 wide, index 20 is column 2, row 2. The
// limit keeps rows below the height, and a shorter list leaves the remaining cells untouched.
void ReadCells(MapBoardData& board, std::string_view text) {
  const auto cells = SplitAtMost(text, ',', board.width * board.height, "cells");
  for (int index = 0; index < std::ssize(cells); ++index) {
    const BoardPosition cell(index % board.width, index / board.width);
    ReadingAt(fmt::format("cell ({}, {})", cell.x, cell.y), [&] { ReadCell(board, cell, cells[index]); });
  }
}

// A group is its place, a colon and two characters about its shape. Only its place must be on the board: the editor
// lets a shape hang over the edge.
std::string_view ShapeOfGroup(std::string_view item, std::size_t placeLength) {
  // The exact lengths checked here are what make the callers' fixed offsets valid, both into the
  // place and into the shape. Further parts are ignored.
  const auto parts = Split(item, ':');
  if (parts.size() < 2 || parts[0].size() != placeLength || parts[1].size() != 2) Malformed("\"{}\" is no group", item);
  return parts[1];
}

// 2522:31
void ReadMovingGroups(MapBoardData& board, std::string_view text) {
  for (std::string_view item : Split(text, ',')) {
    const std::string_view shape = ShapeOfGroup(item, 4);
    const BoardPosition start = OnBoard(CellAt(item, 0));
    const BoardPosition target = OnBoard(CellAt(item, 2));
    // "2522:31" goes from (2, 5) to (2, 2) and is 3 wide and 1 high.
    board.listMovingSlot.emplace_back(start.x, start.y, target.x, target.y, DigitAt(shape, 0), DigitAt(shape, 1));
  }
}

// 44:3C
void ReadRotatingGroups(MapBoardData& board, std::string_view text) {
  for (std::string_view item : Split(text, ',')) {
    const std::string_view shape = ShapeOfGroup(item, 2);
    const BoardPosition center = OnBoard(CellAt(item, 0));
    const int size = DigitAt(shape, 0);
    // "44:3C" is centred on (4, 4) with size 3, so the first argument, true for even sizes, is
    // false. A letter other than C counts as the opposite turn.
    board.listRotationSlot.emplace_back(size % 2 == 0, center.x, center.y, size, shape[1] == 'C');
  }
}

void ReadColorWeights(MapBoardData& board, std::string_view text) {
  // Values are written from the start of dropBlockProb, and the limit bounds how far. Weights left
  // out keep what the board had, and the check then covers the whole set.
  std::ranges::transform(SplitAtMost(text, ',', LevelLimits::MaxBlockColor, "weights"), board.dropBlockProb.begin(),
                         ParseIntOrZero);
  CheckColorWeights(board.dropBlockProb);
}

// Gives what follows the "=", so "40=N1:0" yields "N1:0". The callers read the cell from the front
// of the item themselves.
std::string_view EntriesOfDrop(std::string_view item) {
  const auto parts = Split(item, '=');
  if (parts.size() < 2) Malformed("\"{}\" lacks its \"=\"", item);
  return parts[1];
}

// 40=N1:0:0:N2B:0:0:0
void ReadDropList(MapBoardData& board, std::string_view item) {
  const BoardPosition cell = CellAt(item, 0);
  // A list for a cell without a generator is passed over, not reported.
  if (!board.dicGeneratorDropBlock.contains(cell)) return;
  const auto codes = SplitAtMost(EntriesOfDrop(item), ':', LevelLimits::MaxDropList, "entries in a drop list");
  for (int index = 0; index < std::ssize(codes); ++index) {
    // A zero leaves its entry as it was but still takes up a position: "N1:0:0:N2B" fills entries
    // 0 and 3.
    if (codes[index] == "0") continue;
    if (MapData::GetChipTypeFromString(codes[index]) == ChipType::None)
      Malformed("\"{}\" names no candy to drop", codes[index]);
    board.SetGeneratorDropBlock(cell, index, codes[index]);
  }
}

// 48=N1-50:N0W-50
void ReadSpecialTable(MapBoardData& board, std::string_view item) {
  const auto& codes = MapDataGeneratorSpecialDrop::blockListNames;
  const BoardPosition cell = CellAt(item, 0);
  if (!board.dicGeneratorSpecialDropBlock.contains(cell)) return;
  for (std::string_view entry : Split(EntriesOfDrop(item), ':')) {
    const auto parts = Split(entry, '-');
    // The code must match a name in the list exactly, because its index there selects the entry to
    // set.
    const auto code = std::ranges::find(codes, parts[0]);
    // Tested before the iterator is dereferenced or the second part read below.
    if (code == codes.end() || parts.size() < 2) Malformed("\"{}\" is no entry of a special table", entry);
    int weight = 0;
    ReadingAt(fmt::format("\"{}\"", entry), [&] { weight = NumberOrZero(parts[1]); });
    if (weight > LevelLimits::kMaxWeightSum) Malformed("the weight of \"{}\" is too large", entry);
    board.SetGeneratorSpecialDropBlock(cell, static_cast<int>(code - codes.begin()), *code, weight);
  }
}

void ReadDrops(MapBoardData& board, std::string_view text) {
  constexpr std::string_view kSpecialMark = "GS|";
  for (std::string_view item : Split(text, ',')) {
    // Even the shortest list, such as "40=0", has four characters and gets through, while a bare
    // "GS|" does not.
    if (item.size() <= kSpecialMark.size()) continue;  // The writer leaves empty items.
    if (item.starts_with(kSpecialMark)) {
      ReadSpecialTable(board, item.substr(kSpecialMark.size()));
    } else {
      ReadDropList(board, item);
    }
  }
}

// Tutorial:3,4,4,4
void ReadTutorialMark(MapBoardData& board, std::string_view item) {
  const auto parts = Split(item, ':');
  if (parts.size() != 2) return;
  const auto numbers = Split(parts[1], ',');
  // Four times -1 means no mark. A wrong count of numbers is ignored too, whereas the cells below
  // must be on the board.
  if (numbers.size() != 4 || parts[1] == "-1,-1,-1,-1") return;
  // Both cells are checked before either is stored, so a bad second one cannot leave half a mark.
  const BoardPosition first = OnBoard({ParseIntOrZero(numbers[0]), ParseIntOrZero(numbers[1])});
  const BoardPosition second = OnBoard({ParseIntOrZero(numbers[2]), ParseIntOrZero(numbers[3])});
  board.tutorial1X = first.x;
  board.tutorial1Y = first.y;
  board.tutorial2X = second.x;
  board.tutorial2Y = second.y;
}

void ReadParameters(MapBoardData& board, std::string_view text) {
  // Parameters are separated by slashes, and those that are not a tutorial mark are skipped.
  for (std::string_view item : Split(text, '/')) {
    if (item.starts_with("Tutorial")) ReadTutorialMark(board, item);
  }
}

// One part of the record: its name for messages, the packet member that holds its text, and the
// function that reads it into the board.
struct Field {
  std::string_view name;
  std::string PacketGameMapData::* text;
  void (*read)(MapBoardData&, std::string_view);
};

// The cells come before the drops, which only fill generators that a cell has announced.
constexpr Field kFields[] = {
    {"road", &PacketGameMapData::road, ReadRoad},
    {"board_data", &PacketGameMapData::board_data, ReadCells},
    {"moving", &PacketGameMapData::moving, ReadMovingGroups},
    {"rotation", &PacketGameMapData::rotation, ReadRotatingGroups},
    {"drop_block_prob", &PacketGameMapData::drop_block_prob, ReadColorWeights},
    {"drop", &PacketGameMapData::drop, ReadDrops},
    {"map_param", &PacketGameMapData::map_param, ReadParameters},
};

}  // namespace

// Goes through the table in its order. A field that is empty or "NULL" is not read, so the board
// keeps its initial values for it.
MapBoardData::MapBoardData(const PacketGameMapData& packetData) {
  for (const Field& field : kFields) {
    const std::string& text = packetData.*field.text;
    if (text.empty() || text == "NULL") continue;
    ReadingAt(fmt::format("Level {}, board {}, {}", packetData.gid, packetData.mid, field.name),
              [&] { field.read(*this, text); });
  }
}

}  // namespace trellway
