/*
 * Handles the candy that is seen as an object of its own, apart from the mix that drives it. A
 * roll shows it, moves it one cell at a time and hides it again, while the trampled cells pile up
 * in a list for the derived class to resume. Being pooled, the mix empties that list at each
 * spawn.
 */
#include "chips/mixes/rolling_candy.h"

#include "board/cells/slot.h"
#include "board/cells/slot_gravity.h"
#include "board/manager/board_manager.h"
#include "chips/pools/pool_manager.h"
#include "chips/pools/spawn_string_block.h"
#include "engine/motion/tween.h"
#include "session/game_main.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {
constexpr Vec3 kNearer{0, 0, -1};
}  // namespace

void RollingCandy::OnSpawned() {
  BombMixEffect::OnSpawned();
  listTrampledSlotGravity.clear();
}

void RollingCandy::OnDisable() {
  rollingSound.Stop();
  HideRollingCandy();
  rolling.Release();
}

void RollingCandy::ShowRollingCandy(SpawnStringBlockType kind, Side direction) {
  objRollingCandy = SpawnStringBlock::SpawnAt(kind, Owner()->Position() + kNearer);
  const BoardPosition way = Utils::SideOffset(direction);
  // Unturned, the picture points along (0, 1), which gives atan2(0, 1) = 0 degrees; an offset of
  // (1, 0) gives -90.
  objRollingCandy->GetInChildren<SpriteRenderer>()->Owner()->SetLocalRotation(Degrees(std::atan2(-way.x, way.y)));
}

void RollingCandy::HideRollingCandy() {
  if (objRollingCandy.SameLife()) ReturnToPool(objRollingCandy);
}

Routine RollingCandy::RollTo(BoardPosition position) {
  const Vec3 centre = BoardManager::main->GetSlotPosition(position.x, position.y);
  // Linear easing keeps the speed even where one step joins the next.
  Tween::Move(objRollingCandy, centre + kNearer, RollingMoveDelay).SetEase(Ease::Linear);
  co_await Seconds(RollingMoveDelay);
}

void RollingCandy::Trample(Slot* cell) {
  cell->PauseGravity();
  listTrampledSlotGravity.emplace_back(cell);
}

void RollingCandy::CountRollStart() { rolling = BusyHold(&GameMain::rolling, "candy roll"); }

void RollingCandy::CountRollOver() {
  rolling.Release();
  GameMain::main->EventCounter();
}

}  // namespace trellway
