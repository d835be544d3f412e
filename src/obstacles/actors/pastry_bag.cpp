/*
 * Counts turns and, when enough have passed, puts a jail over a random simple chip that may be
 * jailed. ShotChocolate is one turn: a stun uses it up, a resting turn only ends the stunned look,
 * and a shooting turn runs DoShotChocolate under a BoardHold. A blast or the hammer can arrive in
 * the middle of a shot, and isShooting then keeps their clips from mixing with the squeeze.
 */
#include "obstacles/actors/pastry_bag.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/idle/animation_controller.h"
#include "chips/pools/spawn_string_effect.h"
#include "chips/simple_chip.h"
#include "obstacles/board_hold.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

using Effect = SpawnStringEffectType;

constexpr Stunnable::Looks kLooks{.stunStart = {Effect::PastryBagStunStart, 0.583},
                                  .stunLoop = Effect::PastryBagStunLoop,
                                  .stunEnd = {Effect::PastryBagStunEnd, 0.15},
                                  .crushStart = {Effect::PastryBagDamaged, 0.833},
                                  .crushLoop = Effect::PastryBagCrushed};

constexpr double kSqueezeSeconds = 1.667;
constexpr double kSqueezeSoundDelay = 0.416;
constexpr double kUntilDropLeaves = 0.567;
constexpr double kJailSeconds = 1.083;
constexpr double kJailSoundDelay = 0.333;
constexpr Vec3 kJailFoot{0, -kHalfCell, -1};

// A jail must not block the way by which chips come in or travel.
bool CanBeJailed(const Slot* cell) {
  const MapBoardData& data = *BoardManager::main->boardData;
  const auto* chip = dynamic_cast<const SimpleChip*>(cell->GetChip());
  return chip && !chip->destroing && !cell->GetBlock() && !cell->generator && !data.rail[cell->Cell()] &&
         data.tunnel[cell->Cell()] == 0;
}

Slot* PickTarget() {
  std::vector<Slot*> cells;
  std::ranges::copy_if(BoardManager::main->Cells(), std::back_inserter(cells), CanBeJailed);
  Utils::Shuffle(cells);
  return cells.empty() ? nullptr : cells.front();
}

}  // namespace

PastryBag::PastryBag() : Stunnable(kLooks) { aniType = IdleAnimationType::PastryBag; }

void PastryBag::Initialize() {
  Stunnable::Initialize();
  // The body, not the block, which a rail would put back on the centre of its cell.
  ObjHide->SetLocalPosition(PosOffset);
}

void PastryBag::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  Crush();
  if (IsHammerAtWork() || isStunned || isCrushed) return;
  // Marked even during a shot, when no stun effect is shown, so the hit still costs the next turn.
  isStunned = true;
  if (isShooting || LooksStunned()) return;
  SoundSFX::PlayCap(SFXIndex::PastryBagStun);
  StartRoutine(ShowStun());
}

void PastryBag::PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty* /*prop*/) {
  SetTrigger(AnimationController::IdleAnimationName);
}

Routine PastryBag::ShotChocolate() {
  // A stunned turn clears the mark but neither counts nor recovers, so the stunned look lasts
  // until the following turn.
  if (isCrushed || std::exchange(isStunned, false)) co_return;
  // The count is compared before it grows. With makeTurnCount 1 the turns see 0, 1, 0, 1 and so
  // rest, shoot, rest, shoot.
  const bool shoots = currentTurnCount++ >= makeTurnCount;
  if (!shoots) {
    co_await ShowRecovery();
    co_return;
  }

  currentTurnCount = 0;
  BoardHold hold(BoardHold::Kind::Acting, "pastry bag shot");
  isShooting = true;
  co_await ShowRecovery();
  co_await DoShotChocolate();
  isShooting = false;
  hold.Release();
  // A hammer blow during the shot only set isCrushed; its effects can start now that isShooting is
  // clear.
  if (isCrushed) StartRoutine(CrushByMagicHammer());
}

Routine PastryBag::DoShotChocolate() {
  const Ref<Slot> target = PickTarget();
  if (!target) co_return;
  // It is there from the start, unseen, so that no other attacker picks the same candy.
  const Ref<ChipCover> jail = BlockInterface::Place<ChipCover>("ChocolateJail", "ChocolateJail_", target);
  jail->Initialize();
  jail->ShowBody(false);

  SoundSFX::PlayCapDelay(this, kSqueezeSoundDelay, SFXIndex::PastryBagAction);
  // The drop flies by itself from 0.567 s, while the squeeze goes on to 1.667 s.
  CallLater(kUntilDropLeaves, [this, target] { StartRoutine(ThrowChocolateDrop(target->Position())); });
  co_await ShowInstead({Effect::PastryBagAction, kSqueezeSeconds});
  ShowBody(true);

  SpawnStringEffect::Play(Effect::ChocolateJailMake, target->Position() + kJailFoot, kJailSeconds);
  SoundSFX::PlayCapDelay(this, kJailSoundDelay, SFXIndex::PastryBagChocolateJailCreate);
  co_await Seconds(kJailSeconds);
  // The jail has been in place, unseen, for 1.667 + 1.083 = 2.75 s, so it may have been hit or be
  // gone.
  if (jail) jail->ShowBody(!jail->destroying);
}

Routine PastryBag::ThrowChocolateDrop(Vec3 target) const {
  return Lob(SpawnStringEffect::SpawnAt(Effect::ThrowingChocolateDrop, Position()), target);
}

Routine PastryBag::CrushByMagicHammer() {
  isCrushed = true;
  if (isShooting) co_return;  // The end of the shot starts this again.
  co_await ShowRecovery();
  co_await ShowCrush();
}

}  // namespace trellway
