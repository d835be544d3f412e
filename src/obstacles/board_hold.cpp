#include "obstacles/board_hold.h"

#include "board/cells/slot_gravity.h"
#include "session/game_main.h"

namespace trellway {

BoardHold::BoardHold(Kind kind) : game(GameMain::main) {
  ++game->boardHoldCount;
  if (kind == Kind::Moving) moving = BusyHold(&GameMain::animate, "board move");
  game->isPlaying = false;
  game->isLockDrop = true;
}

void BoardHold::Release() {
  SlotGravity::Reshading();
  Drop();
}

void BoardHold::Drop() {
  GameMain* held = std::exchange(game, nullptr);
  if (!held) return;
  moving.Release();
  if (--held->boardHoldCount > 0) return;
  held->isLockDrop = false;
  if (!held->isGameResult) held->isPlaying = true;
}

}  // namespace trellway
