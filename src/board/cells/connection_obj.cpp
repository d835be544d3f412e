/*
 * Keeps falling chips out of its cell until the rescue sends it off for collection and reopens the
 * cell.
 */
#include "board/cells/connection_obj.h"

#include "board/cells/slot.h"
#include "session/game_main.h"

namespace trellway {
namespace {

constexpr double kThrowDelay = 0.1;

}  // namespace

void ConnectionObj::Initialize() {
  slot->gravity = false;
  slot->RockCandyRemove();
}

void ConnectionObj::Rescue() {
  // The flag is set at once, so a repeated rescue collects nothing more.
  if (std::exchange(destroying, true)) return;
  Owner()->SetLayer("GameEffect");
  GameMain::main->ThrowCollectItem(Owner(), CollectBlockType::TrellwayConnect, kThrowDelay, /*pool=*/nullptr);
  LeaveSlot();
}

}  // namespace trellway
