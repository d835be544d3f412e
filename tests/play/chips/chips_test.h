// The fixture of the chip scenarios, and ways to name sets of cells.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "session/game_main.h"
#include "support/game_test.h"

namespace trellway {

using Cells = std::set<BoardPosition>;
using Placements = std::vector<std::pair<BoardPosition, std::string>>;

inline Cells CellsWhere(const std::function<bool(int x, int y)>& test) {
  Cells cells;
  for (const BoardPosition cell : kAllPositions) {
    if (test(cell.x, cell.y)) cells.insert(cell);
  }
  return cells;
}

inline Cells operator+(Cells cells, const Cells& more) {
  cells.insert(more.begin(), more.end());
  return cells;
}

inline Cells Box(int left, int bottom, int right, int top) {
  return CellsWhere([=](int x, int y) { return x >= left && x <= right && y >= bottom && y <= top; });
}
inline Cells Row(int y) { return Box(0, y, 8, y); }
inline Cells Column(int x) { return Box(x, 0, x, 8); }
inline Cells Diamond(int centreX, int centreY) {
  return CellsWhere([=](int x, int y) { return std::abs(x - centreX) + std::abs(y - centreY) <= 2; });
}

// So that a failure shows two boards.
inline std::string Picture(const Cells& cells) {
  std::string picture;
  for (int y = 8; y >= 0; --y) {
    picture += '\n';
    for (int x = 0; x <= 8; ++x) picture += cells.contains({x, y}) ? 'x' : '.';
  }
  return picture;
}

class ChipsTest : public GameTest {
 protected:
  // The full board, with no red and no two neighbours alike.
  static char Backdrop(int x, int y) { return std::string_view("OYGBP")[(x + 2 * y) % 5]; }

  static LevelBuilder BackdropWith(const Placements& placements) {
    LevelBuilder level({"R"});
    for (const auto& [x, y] : kAllPositions) level.Cell(x, y, std::string(1, Backdrop(x, y)));
    for (const auto& [cell, text] : placements) level.Cell(cell.x, cell.y, text);
    return level;
  }

  // Nothing falls on this board, so its gaps show exactly what was crushed.
  void PlayFrozen(const LevelBuilder& level) {
    Play(level);
    for (Slot* slot : BoardManager::main->Cells()) slot->gravity = false;
  }

  static Cells Gaps() {
    return CellsWhere([](int x, int y) { return BoardManager::main->GetSlot(x, y) && Cell(x, y).chip.empty(); });
  }
  static int Score() { return GameMain::main->Score(); }
};

}  // namespace trellway
