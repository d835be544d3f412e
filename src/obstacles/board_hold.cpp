#include "obstacles/board_hold.h"

#include "board/cells/slot_gravity.h"
#include "session/game_main.h"

namespace trellway {

BoardHold::BoardHold(Kind kind) : game(GameMain::main), kind(kind) {
  ++game->boardHoldCount;
  if (kind == Kind::Moving) ++game->animate;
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
  if (kind == Kind::Moving) held->animate = std::max(0, held->animate - 1);
  if (--held->boardHoldCount > 0) return;
  held->isLockDrop = false;
  if (!held->isGameResult) held->isPlaying = true;
}

}  // namespace trellway
