// The fixture of the session's scenarios: a board of separate rows, each with one move that matches three reds.
#pragma once

#include "board/board_geometry.h"
#include "data/player_data_manager.h"
#include "session/game_main.h"
#include "support/game_test.h"

namespace trellway {

class SessionTest : public GameTest {
 protected:
  static constexpr int kMatchPoints = 60;
  static constexpr int kGoalItemPoints = 4000;

  // Nothing falls or refills, and the blues at the right keep a move on the board.
  static LevelBuilder RedRows() {
    constexpr std::string_view kRow = "RRGR#BBYB";
    constexpr std::string_view kGap = "#########";
    return LevelBuilder({kRow, kGap, kRow, kGap, kRow, kGap, kRow, kGap, kRow});
  }

  // Rows count from 0 at the bottom.
  void BeginMatch(int row) { Game().Swap({3, row * 2}, {2, row * 2}); }
  void Match(int row) {
    BeginMatch(row);
    Settle();
  }
  void RunUntil(const std::function<bool()>& condition) { ASSERT_TRUE(Game().WaitUntil(condition, 60)); }

  static GameMain& Session() { return *GameMain::main; }
  static PlayerDataManager& Player() { return *PlayerDataManager::Instance(); }
  static int RedsOpen() { return Session().countOfEachTargetCount[CollectBlockType::NormalRed]; }

  // How many chips on the board have a code that ends like this: "B" for area bombs.
  static int CountChips(std::string_view suffix) {
    int count = 0;
    for (const BoardPosition cell : kAllPositions) {
      const auto view = ViewOfCell(cell);
      if (view && view->chip.ends_with(suffix)) ++count;
    }
    return count;
  }
};

}  // namespace trellway
