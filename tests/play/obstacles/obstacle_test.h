// ObstacleTest: plays a small drawing in the board's corner, with a row apart on which turns can be passed.
#pragma once

#include <algorithm>

#include "board/cells/block_interface.h"
#include "data/player_data_manager.h"
#include "play/board/board_test.h"

namespace trellway {

class ObstacleTest : public BoardTest {
 protected:
  // The spare move comes back seven times.
  void Begin(const LevelBuilder& level) {
    Play(WithSpareMove(level)
             .DropList(5, 8, "B P B P B P B")
             .DropList(6, 8, "B P B P B P B")
             .DropList(7, 8, "P B P B P B P"));
  }

  void StartPassingTurn() { Game().Swap({7, 8}, {8, 8}); }
  void PassTurn() {
    StartPassingTurn();
    Settle();
  }

  void StartBooster(std::string_view kind, BoardPosition cell) {
    PlayerDataManager::Instance()->BoosterCount.fill(9);
    Game().TapBooster(kind);
    Game().TapCell(cell);
  }
  void UseBooster(std::string_view kind, BoardPosition cell) {
    StartBooster(kind, cell);
    Settle();
  }
  void Hammer(int x, int y) { UseBooster("Hammer", {x, y}); }

  static int GoalLeft(CollectBlockType goal) { return GameMain::main->countOfEachTargetCount[goal]; }
  static int CountBlocks(IBlockType type) {
    return static_cast<int>(std::ranges::count_if(BoardManager::main->Cells(), [type](const Slot* cell) {
      return cell->GetBlock() && cell->GetBlock()->blockType == type;
    }));
  }
  template <class Kind>
  static Kind* BlockAt(int x, int y) {
    return SlotAt(x, y)->block.As<Kind>();
  }
};

}  // namespace trellway
