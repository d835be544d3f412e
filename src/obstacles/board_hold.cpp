/*
 * Counts overlapping holds in GameMain and gives play back when the last one drops, unless the
 * level already has its result.
 */
#include "obstacles/board_hold.h"

#include "board/cells/slot_gravity.h"
#include "session/game_main.h"

namespace trellway {

BoardHold::BoardHold(Kind kind, std::string_view name) : game(GameMain::main) {
  if (!game) return;
  ++game->boardHoldCount;
  if (kind == Kind::Moving) moving = BusyHold(&GameMain::animate, name);
  drops = BusyHold(&GameMain::lockedDrops, name);
  game->isPlaying = false;
}

void BoardHold::Release() {
  SlotGravity::Reshading();
  Drop();
}

void BoardHold::Drop() {
  // Clearing the reference makes a second drop, as by the destructor after Release, lower the
  // count no further.
  GameMain* held = std::exchange(game, nullptr);
  if (!held) return;
  moving.Release();
  drops.Release();
  if (--held->boardHoldCount > 0) return;
  if (!held->isGameResult) held->isPlaying = true;
}

}  // namespace trellway
