#include "board/cells/wall.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"

namespace trellway {

void Wall::Initialize() {
  const BoardManager& board = *BoardManager::main;
  const Side across = h ? Side::Top : Side::Right;
  if (!board.GetSlot(x, y) || !board.GetNearSlot(x, y, across)) return Destroy(Owner());

  const auto cut = [&](int column, int row, Side side) {
    if (Slot* cell = board.GetSlot(column, row)) cell->SetWall(side);
  };
  cut(x, y, across);
  // And the two diagonals that lead round the wall's ends, into the cell below it or to its right.
  if (h) {
    cut(x, y + 1, Side::Bottom);
    cut(x - 1, y + 1, Side::BottomRight);
    cut(x + 1, y + 1, Side::BottomLeft);
  } else {
    cut(x + 1, y, Side::Left);
    cut(x, y + 1, Side::BottomRight);
    cut(x, y - 1, Side::TopRight);
  }
}

}  // namespace trellway
