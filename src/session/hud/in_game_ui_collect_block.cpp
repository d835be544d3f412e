/*
 * Fills one goal's icon, number and check mark. `SetData` stores the goal and shows it through
 * `UpdateTargetCount`, and `Reset` goes back to the stored count.
 */
#include "session/hud/in_game_ui_collect_block.h"

#include <algorithm>
#include <string>

#include "board/manager/board_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "session/game_main.h"
#include "session/hud/pulse.h"

namespace trellway {

void InGameUICollectBlock::SetData(CollectBlockType type, int count, const Sprite& targetSprite) {
  collectType = type;
  targetCount = count;
  ImageTarget->sprite = targetSprite;
  ObjCheck->SetActive(false);
  UpdateTargetCount(count);
}

void InGameUICollectBlock::UpdateTargetCount(int count) {
  // This goal has no number, only a check mark once the game reports the connection.
  if (collectType == CollectBlockType::TrellwayConnect) {
    TextTargetCount->Owner()->SetActive(false);
    if (GameMain::main->isConnectedOnlyTrellway) ObjCheck->SetActive(true);
    return;
  }
  // A count of -2 shows as 0 and still sets the check mark below.
  ShowCount(std::max(0, count));
  Pulse(TextTargetCount->Owner());
  if (count <= 0) ObjCheck->SetActive(true);
}

void InGameUICollectBlock::Reset() {
  ObjCheck->SetActive(false);
  ShowCount(targetCount);
}

void InGameUICollectBlock::ShowCount(int count) {
  // For this kind the board's own remaining number replaces the count passed in, except in test
  // play.
  const bool countsThisBoard = collectType == CollectBlockType::RescueFriend && !GameMain::IsTestPlay();
  TextTargetCount->SetText(std::to_string(countsThisBoard ? BoardManager::main->remainRescueFriendInBoard : count));
}

}  // namespace trellway
