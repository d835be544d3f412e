/*
 * Runs the ordinary candy through its pooled life: shown, perhaps made a chameleon, crushed and
 * reset for the next use. The chameleon state is the subtype, the idle animation type and a
 * spawned idle effect, which SetPowerupChameleon sets together and OnDespawned clears together.
 */
#include "chips/simple_chip.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/pools/pool_manager.h"
#include "chips/pools/spawn_string_effect.h"
#include "engine/motion/animator.h"
#include "session/game_main.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr int kPlusMoves = 5;
constexpr double kCrushEffectSeconds = 1;
constexpr double chameleonChangeDelay = 1;
constexpr double kChangeAfterglow = 0.4;  // The effect outlasts the change by this much.
constexpr Vec3 kChangeEffectOffset{0, -22, 0};

}  // namespace

// A pooled chip is used again without its constructor running, so the chameleon state has to be
// undone here.
void SimpleChip::OnDespawned() {
  Chip::OnDespawned();
  subType = SimpleChipSubType::None;
  aniType = IdleAnimationType::None;
  // The idle effect is pooled too, so it is given back only while the reference still stands for
  // the same life of that object.
  if (ObjChameleonIdle.SameLife()) ReturnToPool(ObjChameleonIdle);
  ObjChameleonIdle = nullptr;
}

// No make effect stands in for it, so it stays visible.
void SimpleChip::ShowCreateEffect() { Owner()->SetLocalScale(baseScale); }

Routine SimpleChip::DestroyChipFunction() {
  BeginCrush();
  if (increaseMoveCount) GameMain::main->IncreaseMoveCount(kPlusMoves);
  // The chip disappears at once but stays in place until the delay is over, while the crush effect
  // plays where it was.
  Utils::DisableAllSpriteRenderer(Owner());
  SpawnStringEffect::Play(OfColor(SpawnStringEffectType::SimpleChipCrushRed, id), Owner()->Position(),
                          kCrushEffectSeconds);
  co_await Seconds(GameMain::BlockDropDelayTime);
  ReturnToPool(Owner());
}

void SimpleChip::SetPowerupChameleon() {
  subType = SimpleChipSubType::Chameleon;
  aniType = IdleAnimationType::Chameleon;
  ObjChameleonIdle = SpawnStringEffect::SpawnUnder(SpawnStringEffectType::ChameleonChipIdle, Owner());
  Utils::EnableAllSpriteRenderer(ObjChameleonIdle);  // Its last chip may have hidden it along with itself.
  if (auto* idle = ObjChameleonIdle->GetInChildren<Animator>()) idle->SetEnabled(!IsStilled());
}

void SimpleChip::DoDynamic() {
  if (subType == SimpleChipSubType::Chameleon) StartRoutine(ChangeColor());
}

Routine SimpleChip::ChangeColor() {
  ++GameMain::main->chameleonColorChanged;
  SpawnStringEffect::Play(SpawnStringEffectType::ChameleonChipAction, Owner()->Position() + kChangeEffectOffset,
                          chameleonChangeDelay);
  SoundSFX::PlayCap(SFXIndex::ChameleonChangeColor);
  // Waits 1 - 0.4 = 0.6 seconds, so the new colour comes in while the effect is still playing.
  co_await Seconds(chameleonChangeDelay - kChangeAfterglow);

  const int color = BoardManager::main->boardData->GetRandomChipExceptOneColor(id);
  // The cell is looked up after the wait, since the chip may have moved, lost its cell or begun to
  // be destroyed in the meantime; in the last two cases the colour stays as it is.
  const Slot* cell = Cell();
  if (cell && !destroing) BoardManager::main->AddPowerup(cell->x, cell->y, Powerup::Chameleon, color);
}

}  // namespace trellway
