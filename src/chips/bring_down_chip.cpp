/*
 * Collects a delivered chip in place of crushing it. DeliveredChip::Update asks HasArrived in each
 * frame and starts Collect once; BringDownChip's version hides the chip, plays the swallow effect
 * in its cell, then throws that effect to the goal's icon. The chip itself goes back to the pool
 * when the flight time is over.
 */
#include "chips/bring_down_chip.h"

#include "board/cells/slot.h"
#include "board/moves/animation_assistant.h"
#include "chips/pools/pool_manager.h"
#include "chips/pools/spawn_string_effect.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {
constexpr double kSwallowSeconds = 0.5;
}  // namespace

void DeliveredChip::Update() {
  Chip::Update();
  if (destroing || !HasArrived()) return;
  // HasArrived can stay true while Collect waits, so without the flag the goal would be counted
  // down again every frame.
  destroing = true;
  --GameMain::main->targetBringDownRemainCount;
  StartRoutine(Collect());
}

bool DeliveredChip::HasArrived() const {
  const Slot* cell = Cell();
  // A swap under way may still be refused and take the chip out of the end cell again.
  return cell && cell->bringDownEndSlot && GameMain::main->isPlaying && !AnimationAssistant::main->Swaping();
}

Routine BringDownChip::Collect() {
  GameMain::main->PrevThrowCollectItem(CollectBlockType::BringDown);
  BeginCrush();
  Utils::DisableAllSpriteRenderer(Owner());

  // Read while the chip still has its cell, before ParentRemove.
  const Vec3 exit = Cell()->Position();
  SpawnStringEffect::Play(SpawnStringEffectType::BringDownEffectLight, exit, kSwallowSeconds);
  const Ref<Object> swallow = SpawnStringEffect::SpawnAt(SpawnStringEffectType::BringDownEffectSwallowBag, exit);
  swallow->SetLocalScale(baseScale);
  swallow->SetLayer(Owner()->GetLayer());
  swallow->GetInChildren<SpriteRenderer>()->color = kWhite;
  co_await Seconds(kSwallowSeconds);
  ParentRemove();
  co_await NextFrame();
  if (!swallow.SameLife()) co_return;  // The level was left, and the pools emptied.

  Object* trail = SpawnStringEffect::SpawnUnder(SpawnStringEffectType::BringDownEffectTrail, swallow);
  const Vec3 icon = CPanelGameUI::Instance()->GetCollectObjectGameCameraPosition(CollectBlockType::BringDown);
  const double flight = GameMain::CalculateThrowingTime(trail->Position(), icon);
  ReturnToPool(trail, flight);
  swallow->SetLayer(trail->GetLayer());
  GameMain::main->ThrowCollectItem(swallow, CollectBlockType::BringDown, 0, PoolManager::PoolGameEffect());
  ReturnToPool(Owner(), flight);
}

}  // namespace trellway
