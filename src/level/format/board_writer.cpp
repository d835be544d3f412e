// Writes a sub-board, its generators and its groups in the text forms of its record.
#include <fmt/format.h>

#include "level/format/codes.h"
#include "level/format/field_text.h"
#include "level/map_data.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

// Calls through std::invoke, so `write` may be a lambda or a pointer to a member function. An item
// that gives an empty text still gets its separator.
template <typename Items, typename Write>
std::string JoinEach(const Items& items, std::string_view separator, Write write) {
  std::vector<std::string> texts;
  for (const auto& item : items) texts.push_back(std::invoke(write, item));
  return fmt::to_string(fmt::join(texts, separator));
}

// Builds the text of one cell: a base code, then tokens that each start with a colon. It refers to
// the board without copying it, so the board must outlive it.
class CellWriter {
 public:
  CellWriter(const MapBoardData& board, BoardPosition cell) : board(board), cell(cell) {}

  std::string Write(GoalTarget mode) {
    const bool hasSlot = board.slots[cell];
    // The base replaces the whole text, so it has to come before any token. A cell without a slot
    // is "0" but can still carry tiles and walls, as in "0:WH".
    text = hasSlot ? Base() : "0";
    if (hasSlot) {
      WriteGenerator();
      WriteDropDirection();
      WriteCovers();
    }
    WriteTiles();
    if (hasSlot) {
      if (BringsDown(mode)) WriteBringDownMark();
      WriteRail();
      WriteMarks();
    }
    if (board.wallsH[cell]) Add("WH");
    if (board.wallsV[cell]) Add("WV");
    return text;
  }

 private:
  // Chooses the one code that opens the cell. A number chocolate adds its order after a colon; a
  // block that includes a chip, or has no code of its own, is written as the chip.
  std::string Base() const {
    const IBlockType block = board.blocks[cell];
    if (block == IBlockType::DiggingBlock) return "O8.H0";
    const std::string code = MapData::GetBlockJsonFormat(block);
    if (MapData::IsNumberChocolate(block)) return fmt::format("{}:{}", code, board.inOrder[cell]);
    return code.empty() || MapData::IsBlockTypeIncludingChip(block) ? ChipBase() : code;
  }

  // R and E stand for a random and a missing chip, but only without a powerup. A powerup is
  // written together with the chip value, whatever that is.
  std::string ChipBase() const {
    const int chip = board.chips[cell];
    const Powerup special = board.powerUps[cell];
    if (special == Powerup::None && chip == MapBoardData::kRandomChip) return "R";
    if (special == Powerup::None && chip == MapBoardData::kNoChip) return "E";
    return MapData::GetChipJsonFormat(MapData::GetChipTypeFromPower(special), chip);
  }

  // Only marks that a generator is here; its contents go into the drop field. A special table
  // takes precedence if the cell has both kinds.
  void WriteGenerator() {
    if (board.dicGeneratorSpecialDropBlock.contains(cell)) {
      Add("GS");
    } else if (board.dicGeneratorDropBlock.contains(cell)) {
      Add("G");
    }
  }

  void WriteDropDirection() {
    const DropDirection direction = board.dropDirection[cell];
    // Plain downward is the default and is left out, but a locked cell needs its token in any
    // direction.
    if (direction == DropDirection::Down && !board.dropLock[cell]) return;
    Add(fmt::format("D{}", kDropDirectionLetters.at(static_cast<std::size_t>(direction))));
    // Appended directly, as the lock belongs to the direction's token and must not start a new
    // one.
    if (board.dropLock[cell]) text += 'L';
  }

  void WriteCovers() {
    const IBlockType block = board.blocks[cell];
    if (block == IBlockType::ChocolateJail) Add(MapData::GetBlockJsonFormat(block));
    // The reader takes a pastry bag's parameters only from a later token.
    if (block == IBlockType::PastryBag && (board.param1[cell] != 0 || board.param2[cell] != 0)) {
      Add(fmt::format("O6.{}.{}", board.param1[cell], board.param2[cell]));
    }
    if (const RescueGingerManSize size = board.rescueGinerManSize[cell]; size != RescueGingerManSize::Null) {
      Add(fmt::format("RB{}{}", Utils::GetRescueGingerManSizeWidth(size), Utils::GetRescueGingerManSizeHeight(size)));
    }
  }

  void WriteTiles() {
    if (board.rockCandyTile[cell] > 0) Add(fmt::format("B{}", board.rockCandyTile[cell]));
    if (board.jellyTile[cell]) Add("J");
    if (board.milkTile[cell]) Add("MK");
  }

  void WriteBringDownMark() {
    // At most one mark is written, and the generator wins over the goal.
    if (board.bringDownGenerator[cell]) {
      Add("BDS");
    } else if (board.bringDownGoal[cell]) {
      Add("BDE");
    }
  }

  void WriteRail() {
    const auto next = board.dicRailNextPosition.find(cell);
    if (next == board.dicRailNextPosition.end()) return;
    // The next cell's column and row, then the image in two digits if there is one: (3, 4) with
    // image 7 gives "RAIL3407".
    Add(fmt::format("RAIL{}{}", next->second.x, next->second.y));
    if (board.railImage[cell] > 0) text += fmt::format("{:02}", board.railImage[cell]);
  }

  void WriteMarks() {
    if (board.safeObsSlot[cell]) Add("SAFE");
    if (board.tunnel[cell] > 0) Add(fmt::format("TN{}", board.tunnel[cell]));
    // Ribbon 3 with knot 2 gives "RBN03.2", and without a knot "RBN03".
    if (board.ribbon[cell] > 0) AddNumbered(fmt::format("RBN{:02}", board.ribbon[cell]), board.knot[cell]);
    if (board.yarn[cell]) AddNumbered("YARN", board.clothButton[cell]);
  }

  void Add(std::string_view token) { text.append(":").append(token); }

  void AddNumbered(std::string_view token, int number) {
    Add(token);
    if (number > 0) text += fmt::format(".{}", number);
  }

  const MapBoardData& board;
  BoardPosition cell;
  std::string text;
};

}  // namespace

// A list that is random throughout gives an empty text. Otherwise random entries are written as
// "0", so that the later ones keep their positions.
std::string MapDataGeneratorDrop::GetJsonFormat() const {
  if (IsAllRandomValue()) return "";
  const std::string entries = JoinEach(dropBlocks, ":", [](const MapDataDropBlock& entry) {
    return entry.IsRandom() ? "0" : MapData::GetChipJsonFormat(entry.chipType, entry.chipColor);
  });
  return fmt::format("{}{}={}", generatorParseX, generatorParseY, entries);
}

std::string MapDataGeneratorSpecialDrop::GetJsonFormat() const {
  std::vector<std::string> entries;
  for (const MapDataDropProbBlock& entry : dropBlocks) {
    // Entries without a positive weight are dropped, and a table left with none gives an empty
    // text.
    if (entry.prob <= 0) continue;
    entries.push_back(fmt::format("{}-{}", MapData::GetChipJsonFormat(entry.chipType, entry.chipColor), entry.prob));
  }
  return entries.empty() ? "" : fmt::format("GS|{}{}={}", generatorParseX, generatorParseY, fmt::join(entries, ":"));
}

// No separators stand between the numbers, and the reader takes one character for each: from (2,
// 5) to (2, 2), 3 wide and 1 high, is "2522:31".
std::string MapDataMovingSlot::GetJsonFormat() const {
  return fmt::format("{}{}{}{}:{}{}", startX, startY, targetX, targetY, width, height);
}

std::string MapDataRotationSlot::GetJsonFormat() const {
  return fmt::format("{}{}:{}{}", centerX, centerY, size, isClockwork ? "C" : "R");
}

std::string MapBoardData::GetSlotInfoJsonFormat(int x, int y, GoalTarget goalTarget) const {
  return CellWriter(*this, {x, y}).Write(goalTarget);
}

std::string MapBoardData::GetBoardJsonFormat(GoalTarget goalTarget) const {
  std::vector<std::string> cells;
  // Bottom row first and left to right, the order in which ReadCells turns an index back into a
  // cell.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) cells.push_back(GetSlotInfoJsonFormat(x, y, goalTarget));
  }
  return fmt::to_string(fmt::join(cells, ","));
}

// A gate at -1, -1 comes out as "-1-1", which ReadGate recognises by its length.
std::string MapBoardData::GetRoadJsonFormat() const {
  return fmt::format("{}{}:{}{}", gateEnterX, gateEnterY, gateExitX, gateExitY);
}

std::string MapBoardData::GetDropBlockProbJsonFormat() const { return fmt::to_string(fmt::join(dropBlockProb, ",")); }

std::string MapBoardData::GetMovingJsonFormat() const {
  return JoinEach(listMovingSlot, ",", &MapDataMovingSlot::GetJsonFormat);
}

std::string MapBoardData::GetRotaitonJsonFormat() const {
  return JoinEach(listRotationSlot, ",", &MapDataRotationSlot::GetJsonFormat);
}

std::string MapBoardData::GetGeneratorDropJsonFormat() const {
  std::vector<std::string> items;
  for (const auto& [cell, list] : dicGeneratorDropBlock) {
    // Skipped here, so that no empty item ends up between the commas.
    if (!list.IsAllRandomValue()) items.push_back(list.GetJsonFormat());
  }
  return fmt::to_string(fmt::join(items, ","));
}

// Tables without a positive weight are not filtered out and leave empty items, which ReadDrops
// passes over.
std::string MapBoardData::GetGeneratorSpecialDropJsonFormat() const {
  return JoinEach(dicGeneratorSpecialDropBlock, ",", [](const auto& entry) { return entry.second.GetJsonFormat(); });
}

std::string MapBoardData::GetMapParamJsonFormat() const {
  const std::array mark = {tutorial1X, tutorial1Y, tutorial2X, tutorial2Y};
  // A single -1 among the four is enough to leave the mark out, since it needs both cells.
  return std::ranges::count(mark, -1) > 0 ? "" : fmt::format("Tutorial:{}", fmt::join(mark, ","));
}

}  // namespace trellway
