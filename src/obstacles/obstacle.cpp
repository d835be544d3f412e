/*
 * Gives blocks their shared behaviour: starting out, counting hits, showing effects and leaving
 * the board. Initialize and TakeHit share eventCountBorn, the last event that the block has dealt
 * with, which limits it to one hit per event. ChipCover adds a hold on its cell's gravity, taken
 * in Initialize and given back by LetGo.
 */
#include "obstacles/obstacle.h"

#include "board/cells/slot.h"
#include "board/cells/slot_gravity.h"
#include "chips/idle/animation_controller.h"
#include "chips/pools/pool_manager.h"
#include "engine/diagnostics/log.h"
#include "engine/motion/animator.h"
#include "engine/time.h"
#include "session/boosters/booster_magic_hammer.h"
#include "session/game_main.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr Vec3 kInFront{0, 0, -1};
constexpr Vec3 kSpout{0, 30, -1};
constexpr double kLobSeconds = 1;
constexpr double kLobHeight = 300;
constexpr double kTrailSeconds = 0.5;

}  // namespace

void Obstacle::Initialize() {
  slot->gravity = false;
  eventCountBorn = GameMain::main->eventCount;
}

void Obstacle::PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty* prop) {
  if (!animator) return;
  const auto play = [this] { SetTrigger(AnimationController::IdleAnimationName); };
  if (prop->numOfAniObj == AnimationProperty::kAllObjects) {
    play();
  } else {
    StartRoutine(PlayStaggered(prop, play));
  }
}

bool Obstacle::TakeHit() {
  const int event = GameMain::main->eventCount;
  // Born in event 7, a block refuses hits in 7, takes the first in 8, which stores 8, and refuses
  // the next in 8.
  return !destroying && std::exchange(eventCountBorn, event) != event;
}

bool Obstacle::IsHammerAtWork() { return BoosterMagicHammer::isMagicHammerUsing; }

void Obstacle::SetTrigger(std::string_view trigger) const {
  if (auto* own = Owner()->Get<Animator>()) own->SetTrigger(trigger);
}

void Obstacle::PlayCrushEffect(double seconds) const {
  Object* effect = GetCrushPoolObject();
  if (!effect) return;
  effect->SetPosition(Position() + kInFront);
  DespawnCrushPoolObject(effect, seconds);
}

void Obstacle::Vanish() {
  LeaveSlot();
  Destroy(Owner());
}

Routine Obstacle::Lob(Ref<Object> drop, Vec3 target) const {
  const Vec3 origin = Position();
  const Vec3 control{(origin.x + target.x) / 2, std::max(origin.y, target.y) + kLobHeight, 0};
  for (double t = 0; t < 1 && drop.SameLife(); t += Time::DeltaTime() / kLobSeconds) {
    drop->SetPosition(Utils::Bezier(t, origin + kSpout, control, target));
    co_await NextFrame();
  }
  if (!drop.SameLife()) co_return;
  // The loop ends without drawing t = 1, so the drop is put exactly on the target here.
  drop->SetPosition(target);
  ReturnToPool(drop, kTrailSeconds);
}

void ChipCover::Initialize() {
  Obstacle::Initialize();
  Hold();
}

void ChipCover::Hold() {
  gravity = slot->slotGravity;
  if (gravity) gravity->SetEnabled(false);
}

// Clearing the reference makes a second call do nothing, as when OnDestroy follows an earlier
// release.
void ChipCover::LetGo() {
  if (gravity) gravity->SetEnabled(true);
  gravity = nullptr;
}

void ChipCover::Uncover() {
  // Read first, because Vanish takes the block out of its slot.
  const BoardPosition cell = slot->Cell();
  Vanish();
  GameMain::main->CheckRescueGingerMan(cell.x, cell.y);
}

}  // namespace trellway
