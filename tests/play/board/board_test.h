// BoardTest: plays small drawings in the board's bottom left corner, kept from being shuffled by a spare move.
#pragma once

#include <string>
#include <vector>

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "session/game_main.h"
#include "shell/util/text.h"
#include "support/game_test.h"

namespace trellway {

class BoardTest : public GameTest {
 protected:
  using Rows = LevelBuilder::Rows;

  // The spare move lies apart, at the right end of the top row.
  static LevelBuilder WithSpareMove(LevelBuilder level) {
    return level.Cell(5, 8, "P").Cell(6, 8, "P").Cell(7, 8, "B").Cell(8, 8, "P");
  }
  void PlayCorner(const LevelBuilder& level) { Play(WithSpareMove(level)); }

  // Compares as much of the corner as `expected` draws.
  static void ExpectCorner(const Rows& expected) {
    const std::size_t columns = Split(expected.front(), ' ').size();
    const std::vector<std::string> board = Board();
    std::vector<std::string> corner;
    for (std::size_t row = board.size() - expected.size(); row < board.size(); ++row) {
      const auto cells = Split(board[row], ' ');
      std::string& text = corner.emplace_back();
      for (std::size_t x = 0; x < columns; ++x) text.append(x == 0 ? "" : " ").append(cells.at(x));
    }
    EXPECT_THAT(corner, testing::ElementsAreArray(expected));
  }

  static Slot* SlotAt(int x, int y) { return BoardManager::main->GetSlot(x, y); }
  static int Score() { return GameMain::main->Score(); }
  static int MovesLeft() { return GameMain::main->MoveCount(); }
};

}  // namespace trellway
