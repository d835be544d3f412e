/*
 * Edits a sub-board in place and keeps the records that belong together in step: a chip with its
 * special and block, a rail cell with its next position. Generators are keyed by cell, and their
 * setters first call the matching Add method, which leaves an existing entry as it is. Moving
 * groups are identified by their start cell and rotating groups by their centre; adding and
 * removing share the same predicates for this.
 */
#include "level/map_board_data.h"

#include <algorithm>

#include "level/format/codes.h"
#include "level/map_data.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

auto StartsAt(int x, int y) {
  return [=](const MapDataMovingSlot& group) { return group.startX == x && group.startY == y; };
}

auto CentredAt(int x, int y) {
  return [=](const MapDataRotationSlot& group) { return group.centerX == x && group.centerY == y; };
}

// Rows grow upward, so Up adds to y: from (2, 3), Up by 3 gives (2, 6).
BoardPosition Moved(BoardPosition start, MovingDirection direction, int distance) {
  switch (direction) {
    case MovingDirection::Right:
      return {start.x + distance, start.y};
    case MovingDirection::Up:
      return {start.x, start.y + distance};
    case MovingDirection::Left:
      return {start.x - distance, start.y};
    case MovingDirection::Down:
      return {start.x, start.y - distance};
  }
  // Reached just for a value outside the four directions; the group then ends where it starts.
  return start;
}

}  // namespace

bool MapDataGeneratorDrop::IsAllRandomValue() const {
  return std::ranges::all_of(dropBlocks, &MapDataDropBlock::IsRandom);
}

void MapBoardData::SetChip(int x, int y, ChipType chipType, int chipID) {
  const Powerup special = MapData::ChipTypeToPowerup(chipType);
  // A coloured kind keeps `chipID` as its colour. A special without a colour, or None, leaves the
  // cell to the first fill, while Empty keeps it without a chip. Any other kind changes neither
  // chip nor special.
  if (IsColoredKind(chipType)) {
    chips(x, y) = chipID;
    powerUps(x, y) = special;
  } else if (special != Powerup::None || chipType == ChipType::None || chipType == ChipType::Empty) {
    chips(x, y) = chipType == ChipType::Empty ? kNoChip : kRandomChip;
    powerUps(x, y) = special;
  }
  // Runs for every kind of chip: a block that cannot share its cell with a chip gives way, while
  // ChocolateJail and GreenSlimeChild stay.
  if (!MapData::IsBlockTypeIncludingChip(blocks(x, y))) blocks(x, y) = IBlockType::None;
}

void MapBoardData::SetRescueBear(int x, int y, int sizeW, int sizeH) {
  rescueGinerManSize(x, y) = Utils::GetRescueGingerManSize(sizeW, sizeH);
}

void MapBoardData::SetRailNextPosition(int x, int y, int nextX, int nextY) {
  // The grid write comes first, so a cell outside the board throws before the map gains an entry
  // for it.
  rail(x, y) = true;
  dicRailNextPosition[{x, y}] = {nextX, nextY};
}

void MapBoardData::RemoveRail(int x, int y) {
  dicRailNextPosition.erase({x, y});
  rail(x, y) = false;
  railImage(x, y) = 0;
}

// try_emplace does nothing when the cell already has a list, so a repeated call does not wipe the
// blocks set earlier.
void MapBoardData::AddGeneratorDropList(BoardPosition pos) { dicGeneratorDropBlock.try_emplace(pos, pos.x, pos.y); }

bool MapBoardData::RemoveGeneratorDropList(BoardPosition pos) { return dicGeneratorDropBlock.erase(pos) > 0; }

void MapBoardData::AddGeneratorSpecialDropList(BoardPosition pos) {
  dicGeneratorSpecialDropBlock.try_emplace(pos, pos.x, pos.y);
}

bool MapBoardData::RemoveGeneratorSpecialDropList(BoardPosition pos) {
  return dicGeneratorSpecialDropBlock.erase(pos) > 0;
}

void MapBoardData::SetGeneratorDropBlock(BoardPosition pos, int index, std::string_view blockName) {
  AddGeneratorDropList(pos);
  // The lookup by `pos` cannot fail after the call above, but a bad `index` throws, and by then
  // the generator has been added.
  dicGeneratorDropBlock.at(pos).dropBlocks.at(index) = {MapData::GetChipTypeFromString(blockName),
                                                        MapData::GetChipColorFromString(blockName)};
}

void MapBoardData::SetGeneratorSpecialDropBlock(BoardPosition pos, int index, std::string_view blockName, int prob) {
  AddGeneratorSpecialDropList(pos);
  dicGeneratorSpecialDropBlock.at(pos).dropBlocks.at(index) = {MapData::GetChipTypeFromString(blockName),
                                                               MapData::GetChipColorFromString(blockName), prob};
}

void MapBoardData::AddRotationSlot(bool isGrid, int cx, int cy, int size, bool isClockwork) {
  // A second group with the same centre is ignored, even if its size or other settings differ;
  // remove the old one first to change it.
  if (std::ranges::any_of(listRotationSlot, CentredAt(cx, cy))) return;
  listRotationSlot.emplace_back(isGrid, cx, cy, size, isClockwork);
}

bool MapBoardData::RemoveRotationSlot(int cx, int cy) { return std::erase_if(listRotationSlot, CentredAt(cx, cy)) > 0; }

void MapBoardData::AddMovingSlot(int sx, int sy, MovingDirection movingDirection, int sizeWidth, int sizeHeight,
                                 int moveCount) {
  if (std::ranges::any_of(listMovingSlot, StartsAt(sx, sy))) return;
  const BoardPosition target = Moved({sx, sy}, movingDirection, moveCount);
  listMovingSlot.emplace_back(sx, sy, target.x, target.y, sizeWidth, sizeHeight);
}

bool MapBoardData::RemoveMovingSlot(int sx, int sy) { return std::erase_if(listMovingSlot, StartsAt(sx, sy)) > 0; }

}  // namespace trellway
