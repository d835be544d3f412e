/*
 * Prefers the image stored for the cell, and derives one from the link to the next cell only when
 * that image is out of range.
 */
#include "level/rail_image.h"

#include "level/map_board_data.h"

namespace trellway {

int RailImageAt(const MapBoardData& board, BoardPosition cell) {
  enum Straight { kRightward = 1, kLeftward, kDownward, kUpward };
  if (IsRailImage(board.railImage[cell])) return board.railImage[cell];
  const auto link = board.dicRailNextPosition.find(cell);
  if (link == board.dicRailNextPosition.end()) return kRightward;
  const BoardPosition next = link->second;
  // A difference in x decides first.
  if (next.x != cell.x) return next.x > cell.x ? kRightward : kLeftward;
  return next.y > cell.y ? kUpward : kDownward;
}

}  // namespace trellway
