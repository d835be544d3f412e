// The milk that floods a Trellway board from its entrance, and the change of sub-board once it reaches the exit.
#include <algorithm>
#include <span>

#include "board/cells/connection_obj.h"
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "level/map_data.h"
#include "obstacles/blocks/rescue_friend.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "session/hud/in_game_ui_orientation_portrait.h"
#include "shell/util/utils.h"

namespace trellway {

namespace {

constexpr double kFloodDelay = 0.6;

bool TakesMilk(const Slot* slot) { return slot && !slot->IsExistRockCandy() && !slot->isRailRoad; }

bool IsDryBesideMilk(const Slot* slot, std::span<const Side> sides) {
  if (!TakesMilk(slot) || slot->IsFilledSweet) return false;
  return std::ranges::any_of(sides, [slot](Side side) {
    const Slot* neighbour = (*slot)[side];
    return neighbour && neighbour->IsFilledSweet && slot->LetsMilkPass(side);
  });
}

void RescueFromMilk(const Slot* slot) {
  if (auto* rescued = slot->block.As<RescueFriend>()) rescued->Rescue();
  if (auto* connector = slot->block.As<ConnectionObj>()) connector->Rescue();
}

bool HasPassedLastBoard() { return BoardManager::main->CurrentMapIndex >= MapData::main->SubMapCount(); }

}  // namespace

Routine GameMain::TrellwayRoutine() {
  co_await Seconds(kFloodDelay);
  while (true) {
    isChecked = {};
    if (isConnectedTrellway && isTurnResultEnd) co_await waitConnectedTrellway();

    if (!isConnectedTrellway) {
      const MapBoardData& board = *BoardManager::main->boardData;
      const bool reachesExit = CheckTrellway(board.gateEnterX, board.gateEnterY) || RemainCheckTrellway();
      // A connected board takes no moves, so the last one connects only once and leaves open goals to be played for.
      isConnectedTrellway = reachesExit && !HasPassedLastBoard();
    }
    CheckRemainSlotHaveToFillMilk();
    co_await NextFrame();
  }
}

bool GameMain::CheckTrellway(int x, int y) {
  if (!isPlaying || !MapBoardData::Contains(x, y)) return false;
  isChecked[CellKey(x, y)] = true;

  const BoardManager& board = *BoardManager::main;
  Slot* slot = board.GetSlot(x, y);
  if (!TakesMilk(slot)) return false;
  slot->FillMilk();
  RescueFromMilk(slot);

  // Going on only once this cell has begun to fill is what makes the milk creep from cell to cell.
  if (slot->IsEnableContinuousDiagonalFill()) {
    for (const Side side : Utils::allSides) {
      const BoardPosition next = BoardPosition(x, y) + Utils::SideOffset(side);
      if (!(*slot)[side] || !board.GetSlot(next) || isChecked[CellKey(next.x, next.y)]) continue;
      if (slot->LetsMilkPass(side) && CheckTrellway(next.x, next.y)) return true;
    }
  }

  if (!board.boardData->IsExitPosition(x, y)) return false;
  isConnectedOnlyTrellway = true;
  return board.remainRescueFriendInBoard == 0;
}

bool GameMain::RemainCheckTrellway() {
  return std::ranges::any_of(kAllPositions, [this](BoardPosition cell) {
    const Slot* slot = BoardManager::main->GetSlot(cell);
    return !isChecked[CellKey(cell.x, cell.y)] && slot && slot->IsFilledSweet && CheckTrellway(cell.x, cell.y);
  });
}

bool GameMain::CheckRemainSlotHaveToFillMilk() {
  const BoardManager& board = *BoardManager::main;
  for (Slot* slot : board.Cells()) {
    if (IsDryBesideMilk(slot, Utils::allSides)) slot->FillMilk();
  }
  return std::ranges::none_of(board.Cells(), [](Slot* slot) { return IsDryBesideMilk(slot, Utils::straightSides); });
}

Routine GameMain::waitConnectedTrellway() {
  if (MapData::main->target != GoalTarget::Trellway) co_return;
  co_await WaitFor(&GameMain::CanIWait);
  while (!(CheckRemainSlotHaveToFillMilk() && IsCompletedThrowCollectItem() && completeBombCandyFactory)) {
    co_await NextFrame();
  }
  // A level that is won keeps its board for the end bonus.
  if (!isConnectedTrellway || IsGameSuccess(true)) co_return;

  co_await BoardManager::main->GoNextMapOrClear();
  isConnectedOnlyTrellway = false;
  isConnectedTrellway = false;

  // The friend counter shows the friends of one sub-board, so it starts again with the new one's.
  if (countOfEachTargetCount[CollectBlockType::RescueFriend] > 0 && !IsTestPlay()) {
    CPanelGameUI::Instance()->varPortrait->ResetCollect(CollectBlockType::RescueFriend);
  }
}

}  // namespace trellway
